/*
 * Passes due callbacks from the timer's tick to whoever calls TimerUpdata. The tick queues them
 * under queue_lock_, and TimerUpdata takes them out in order and runs them. Init must come before
 * other use of the timer.
 */
#include "foundation/timer_manager.h"

#include <stdexcept>

namespace velmora {

void TimerManager::Init(int delay_milliseconds) {
  timer_ = std::make_unique<T_Timer>(engine::Machine().Time, delay_milliseconds);
  timer_->SetHandle([this](std::shared_ptr<const Action> callback) {
    const std::scoped_lock lock(queue_lock_);
    call_back_list_.push_back(std::move(callback));
  });
  IsInit = true;
}

// The lock is free while a callback runs, so the tick can go on queueing; what arrives meanwhile
// runs in this same call.
void TimerManager::TimerUpdata() {
  while (const auto callback = TakeCallback()) (*callback)();
}

void TimerManager::ReStartTimer() {
  if (!destroyed_) Timer().Start();
}

void TimerManager::DestroyTimer() {
  StopTimer();
  // From here on ReStartTimer does nothing.
  destroyed_ = true;
}

T_Timer& TimerManager::Timer() {
  if (!timer_) throw std::logic_error("the timer service is used before its Init");
  return *timer_;
}

std::shared_ptr<const Action> TimerManager::TakeCallback() {
  const std::scoped_lock lock(queue_lock_);
  if (call_back_list_.empty()) return nullptr;
  auto callback = std::move(call_back_list_.front());
  call_back_list_.pop_front();
  return callback;
}

std::shared_ptr<TimeTask> After(double seconds, Action action) {
  auto task = std::make_shared<TimeTask>(seconds, std::move(action));
  TimerManager::Instance().RegistTimeTask(task);
  return task;
}

// The owner is tested when the action runs, not when it is wrapped; if the handle is empty by
// then, the action is skipped.
Action OwnedBy(const engine::Object* owner, Action action) {
  return [owner = engine::Handle(owner), action = std::move(action)] {
    if (owner) action();
  };
}

}  // namespace velmora
