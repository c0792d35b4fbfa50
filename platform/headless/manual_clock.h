// A clock that moves only when it is told to, and runs its tickers on the caller's thread as it does.
#pragma once

#include <list>

#include "engine/platform/clock.h"

namespace platform {

// Local time is UTC here. The clock must outlive its tickers.
class ManualClock : public engine::Clock {
 public:
  double UtcSeconds() const override { return now_; }
  engine::DateTime LocalNow() const override { return {now_}; }
  std::unique_ptr<engine::Ticker> StartTicker(int milliseconds, std::function<void()> tick) override;

  // Lets time pass, with every tick that falls into it.
  void Advance(double seconds);
  // Moves the hands without a tick, as when the device sleeps or its clock is set.
  void Jump(double seconds) { now_ += seconds; }
  void Set(engine::DateTime time) { now_ = time.Seconds; }

 private:
  struct Schedule {
    double Interval, UntilNext;
    std::function<void()> Tick;
  };
  class Subscription;

  double now_ = 1'900'000'000;  // A Sunday afternoon in 2030.
  std::list<Schedule> schedules_;
};

}  // namespace platform
