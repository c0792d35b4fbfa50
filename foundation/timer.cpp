#include "foundation/timer.h"

namespace velmora {

T_Timer::T_Timer(engine::Clock& clock, int milliseconds) : clock_(clock), milliseconds_(milliseconds) {
  Start();
}

void T_Timer::SetHandle(HandOff task_handle) {
  const std::scoped_lock lock(lock_time_);
  task_handle_ = std::move(task_handle);
}

void T_Timer::Start() {
  if (!sys_timer_) sys_timer_ = clock_.StartTicker(milliseconds_, [this] { TimeUpdate(); });
}

void T_Timer::Add(Task task) {
  const std::scoped_lock lock(lock_time_);
  task->DestTime = ReadClock() + task->Delay;
  add_task_list_.push_back(std::move(task));
}

void T_Timer::Remove(const Task& task) {
  const std::scoped_lock lock(lock_time_);
  std::erase(add_task_list_, task);
  del_task_list_.push_back(task);
}

void T_Timer::Reset() {
  const std::scoped_lock lock(lock_time_);
  cur_task_list_.clear();
  add_task_list_.clear();
  del_task_list_.clear();
}

int T_Timer::TaskCount() {
  const std::scoped_lock lock(lock_time_);
  return static_cast<int>(cur_task_list_.size() + add_task_list_.size());
}

// A clock that was set back takes the due times with it, or a jump between stars would last until it caught
// up.
double T_Timer::ReadClock() {
  const double now = clock_.UtcSeconds();
  if (now < last_reading_) {
    for (const Task& task : cur_task_list_) task->DestTime -= last_reading_ - now;
    for (const Task& task : add_task_list_) task->DestTime -= last_reading_ - now;
  }
  return last_reading_ = now;
}

void T_Timer::TimeUpdate() {
  const std::scoped_lock lock(lock_time_);
  CheckTimeTask();
  DelTimeTask();
  AddTimeTask();
}

void T_Timer::CheckTimeTask() {
  const double now = ReadClock();
  for (const Task& task : cur_task_list_) {
    if (now < task->DestTime) continue;
    task_handle_({task, &task->OnFuncCall});
    if (task->Count == 1) {
      del_task_list_.push_back(task);
      if (task->OnOverCall) task_handle_({task, &task->OnOverCall});
      continue;
    }
    if (task->Count > 1) --task->Count;
    // From the due time, not from now: a task that fell behind catches up, one run per tick.
    task->DestTime += task->Delay;
  }
}

void T_Timer::DelTimeTask() {
  for (const Task& task : del_task_list_) std::erase(cur_task_list_, task);
  del_task_list_.clear();
}

void T_Timer::AddTimeTask() {
  cur_task_list_.insert(cur_task_list_.end(), add_task_list_.begin(), add_task_list_.end());
  add_task_list_.clear();
}

}  // namespace velmora
