#include "platform/desktop/phone/worker.h"

#include <utility>

namespace platform {

Worker::Worker() : thread_([this](std::stop_token stop) { Run(stop); }) {}

// Equal keys keep the order of insertion, so these run in the order of posting whatever the clock does.
void Worker::Post(std::function<void()> task) { PostAt(Clock::time_point{}, std::move(task)); }

void Worker::PostAt(Clock::time_point due, std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  tasks_.emplace(due, std::move(task));
  changed_.notify_one();
}

void Worker::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !tasks_.empty(); }) && !stop.stop_requested()) {
    const Clock::time_point due = tasks_.begin()->first;
    if (due > Clock::now()) {
      changed_.wait_until(lock, stop, due, [&] { return tasks_.begin()->first < due; });
      continue;
    }
    auto next = tasks_.extract(tasks_.begin());
    lock.unlock();
    next.mapped()();
    next = {};
    lock.lock();
  }
}

}  // namespace platform
