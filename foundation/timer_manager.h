// Runs callbacks after a delay of real time, always on the main thread at the start of a frame, and
// answers questions about the device's clock. A task first runs at the second tick after its registration
// at the earliest. Callbacks that were already handed over still run after a cancellation or a reset.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/core/date_time.h"
#include "foundation/singleton.h"
#include "foundation/timer.h"

namespace velmora {

class TimerManager : public T_SingleTonBase<TimerManager> {
 public:
  // Nothing may be registered before this.
  void Init(int delay_milliseconds);
  // Runs the callbacks that came due. One that throws leaves the rest for the next frame.
  void TimerUpdata();

  void RegistTimeTask(std::shared_ptr<TimeTask> task) { Timer().Add(std::move(task)); }
  // A task that is due at the next tick still runs that once.
  void LogoutTimeTask(const std::shared_ptr<TimeTask>& task) { Timer().Remove(task); }
  void ResetTimer() { Timer().Reset(); }
  int TaskCount() { return Timer().TaskCount(); }

  // Tasks keep their due times while the ticking stands still.
  void StopTimer() { Timer().Stop(); }
  void ReStartTimer();
  void DestroyTimer();

  static engine::DateTime GetLocalTime() { return engine::Machine().Time.LocalNow(); }
  // Seconds from a local time to now; negative while it lies ahead.
  static double GetOffTime(engine::DateTime last_time) { return GetLocalTime() - last_time; }
  static double GetDelayTime(engine::DateTime check_time) { return GetOffTime(check_time); }
  // Whether the local time of day is this "HH:mm:ss" right now.
  static bool GetTimingBack(std::string_view set_time) { return GetLocalTime().TimeText() == set_time; }

  bool IsInit = false;

 private:
  T_Timer& Timer();
  std::shared_ptr<const Action> TakeCallback();

  std::mutex queue_lock_;
  std::deque<std::shared_ptr<const Action>> call_back_list_;
  std::unique_ptr<T_Timer> timer_;  // After the queue, which its thread writes to.
  bool destroyed_ = false;
};

// Registers a task that runs once.
std::shared_ptr<TimeTask> After(double seconds, Action action);

// An action that does nothing once `owner` is gone: After(2, OwnedBy(this, [this] { ... })).
Action OwnedBy(const engine::Object* owner, Action action);

}  // namespace velmora
