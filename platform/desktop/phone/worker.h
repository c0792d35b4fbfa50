// A thread that runs tasks one at a time, in the order in which they come due.
// Any thread may post. Tasks that have not started when the worker is destroyed never run.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>

namespace platform {

class Worker {
 public:
  using Clock = std::chrono::system_clock;

  Worker();

  void Post(std::function<void()> task);
  void PostAt(Clock::time_point due, std::function<void()> task);

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::multimap<Clock::time_point, std::function<void()>> tasks_;
  // Last, so that it is joined before the rest goes.
  std::jthread thread_;
};

}  // namespace platform
