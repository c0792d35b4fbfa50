/*
 * Turns the local clock into text and measures stored texts against it, reading the clock anew on
 * each call.
 */
#include "state/time_text.h"

#include "foundation/timer_manager.h"

namespace velmora {

std::string NowText() { return TimerManager::GetLocalTime().ToString(); }

std::string TomorrowText(std::string_view time_of_day) {
  const engine::DateTime tomorrow = TimerManager::GetLocalTime() + engine::DateTime::kSecondsPerDay;
  return tomorrow.DateText() + " " + std::string(time_of_day);
}

double SecondsSince(std::string_view moment) {
  const auto time = engine::DateTime::Parse(moment);
  return time ? TimerManager::GetOffTime(*time) : 0;
}

void MendTimeText(std::string& moment, double slack) {
  constexpr double kOldest = 1e9;
  const double age = SecondsSince(moment);
  if (!engine::DateTime::Parse(moment) || age < -slack) moment = NowText();
  // With the limit at 1e9 seconds, an age of 3e9 becomes about 1e9, which fits an int of 32 bits.
  if (age > kOldest) moment = (TimerManager::GetLocalTime() + -kOldest).ToString();
}

}  // namespace velmora
