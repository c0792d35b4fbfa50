/*
 * Converts between text and a count of seconds, leaving leap years and month lengths to chrono's
 * calendar types.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

namespace engine {

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    // A 0 in the shape stands for any digit and the rest must match exactly, so the digit
    // arithmetic below can rely on its input.
    const bool fits = kShape[i] == '0' ? text[i] >= '0' && text[i] <= '9' : text[i] == kShape[i];
    if (!fits) return std::nullopt;
  }
  const auto pair = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
  // For 2024-02-29 this combines 20 * 100 + 24, 2 and 29, which ok() accepts; it refuses
  // 2023-02-29.
  const auto date = std::chrono::year(pair(0) * 100 + pair(2)) / pair(5) / pair(8);
  if (!date.ok() || pair(11) > 23 || pair(14) > 59 || pair(17) > 59) return std::nullopt;
  const auto days = static_cast<double>(std::chrono::sys_days(date).time_since_epoch().count());
  return DateTime{days * kSecondsPerDay + pair(11) * 3600 + pair(14) * 60 + pair(17)};
}

std::string DateTime::ToString() const {
  // Rounding down rather than towards zero keeps times before 1970 right: -0.5 becomes -1, which
  // is 23:59:59 on 1969-12-31.
  const std::chrono::sys_seconds moment{std::chrono::seconds(std::llround(std::floor(Seconds)))};
  const auto midnight = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss time(moment - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

}  // namespace engine
