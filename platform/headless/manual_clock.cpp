/*
 * Keeps a list of schedules, one for each live ticker, and moves time from one due tick to the
 * next, calling the ticks on the way. Destroying a ticker takes its schedule out of the list.
 */
#include "platform/headless/manual_clock.h"

#include <algorithm>

namespace platform {

class ManualClock::Subscription : public engine::Ticker {
 public:
  Subscription(std::list<Schedule>& schedules, Schedule schedule)
      : schedules_(schedules), place_(schedules.insert(schedules.end(), std::move(schedule))) {}
  ~Subscription() override { schedules_.erase(place_); }

 private:
  std::list<Schedule>& schedules_;
  std::list<Schedule>::iterator place_;
};

std::unique_ptr<engine::Ticker> ManualClock::StartTicker(int milliseconds, std::function<void()> tick) {
  const double interval = milliseconds / 1000.0;
  return std::make_unique<Subscription>(schedules_, Schedule{interval, interval, std::move(tick)});
}

void ManualClock::Advance(double seconds) {
  constexpr double kRounding = 1e-9;
  const double end = now_ + seconds;
  while (seconds > 0) {
    // A step ends at the nearest due tick. With a 0.1 second ticker, advancing by 0.25 takes steps
    // of 0.1, 0.1 and 0.05, and ticks twice.
    double step = seconds;
    for (const Schedule& schedule : schedules_) step = std::min(step, schedule.UntilNext);
    seconds -= step;
    now_ = end - seconds;
    for (Schedule& schedule : schedules_) {
      schedule.UntilNext -= step;
      // Repeated subtraction can leave a tiny remainder in place of zero, which still counts as
      // due.
      if (schedule.UntilNext > kRounding) continue;
      schedule.UntilNext += schedule.Interval;
      schedule.Tick();
    }
  }
}

}  // namespace platform
