#include "services/sdk/sdk_callback_dispatcher.h"

#include "engine/core/log.h"

namespace velmora {

void SdkCallbackDispatcher::Queue::PostTask(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  post_tasks_.push_back(std::move(task));
}

SdkCallbackDispatcher::Tasks SdkCallbackDispatcher::Queue::TakeAll() {
  const std::lock_guard lock(mutex_);
  return std::exchange(post_tasks_, {});
}

// The tasks run outside the lock, so they may post more; those wait for the next frame.
void SdkCallbackDispatcher::OnUpdate() {
  const Tasks executing = queue_->TakeAll();
  for (const auto& task : executing) engine::Guarded(task);
}

}  // namespace velmora
