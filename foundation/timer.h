// The worker behind the timer service. Its tick, which may run on another thread, only decides which
// tasks are due and hands their callbacks over; it never runs one.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/platform/clock.h"
#include "foundation/action.h"

namespace velmora {

// Once registered, a task belongs to the service: keep the pointer only to cancel it.
struct TimeTask {
  TimeTask(double delay, Action on_func_call, int count = 1, Action on_over_call = nullptr)
      : Delay(delay),
        Count(count),
        OnFuncCall(std::move(on_func_call)),
        OnOverCall(std::move(on_over_call)) {}

  double DestTime = 0;  // The next due time, in seconds since 1970 UTC.
  double Delay;         // Before the first run, and between runs.
  int Count;            // Runs left; 0 or less runs until cancelled.
  Action OnFuncCall;
  Action OnOverCall;  // After the last run of a counted task.
};

class T_Timer {
 public:
  using Task = std::shared_ptr<TimeTask>;
  using HandOff = std::function<void(std::shared_ptr<const Action>)>;

  // Begins to tick at once. It needs its hand-off before its first task.
  T_Timer(engine::Clock& clock, int milliseconds);

  void SetHandle(HandOff task_handle);
  engine::DateTime GetLoaclTime() const { return clock_.LocalNow(); }

  void Add(Task task);
  void Remove(const Task& task);
  void Reset();
  int TaskCount();
  void Start();
  void Stop() { sys_timer_.reset(); }

 private:
  double ReadClock();
  void TimeUpdate();
  void CheckTimeTask();
  void DelTimeTask();
  void AddTimeTask();

  engine::Clock& clock_;
  int milliseconds_;
  HandOff task_handle_;
  std::mutex lock_time_;  // Guards the hand-off, the last reading, the lists and the tasks in them.
  double last_reading_ = 0;
  std::vector<Task> cur_task_list_, add_task_list_, del_task_list_;
  std::unique_ptr<engine::Ticker> sys_timer_;  // Last, so that it stops before the rest goes.
};

}  // namespace velmora
