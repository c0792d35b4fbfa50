// Carries the SDK layer's answers to the main thread. They run in the next frame, in the order of
// posting, and one that throws does not stop the rest.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "foundation/singleton.h"

namespace velmora {

class SdkCallbackDispatcher : public SingletonMono<SdkCallbackDispatcher> {
 public:
  // Called on the main thread. Any thread may call the function that comes back, at any time: it has
  // `handler` run on the main thread with the same arguments, or not at all once the game is closed.
  template <class Handler>
  static auto OnMainThread(Handler handler) {
    return [queue = std::weak_ptr(Instance().queue_), handler = std::move(handler)](auto... arguments) {
      if (const auto open = queue.lock()) open->PostTask([=] { handler(arguments...); });
    };
  }

 private:
  using Tasks = std::vector<std::function<void()>>;

  class Queue {
   public:
    void PostTask(std::function<void()> task);
    Tasks TakeAll();

   private:
    std::mutex mutex_;
    Tasks post_tasks_;
  };

  void OnUpdate() override;

  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace velmora
