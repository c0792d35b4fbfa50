// A reading of a wall clock and its calendar. It has no time zone: two readings differ by what the
// clock's face says.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
  static constexpr double kSecondsPerDay = 86400;

  double Seconds = 0;  // Since 1970-01-01 00:00:00 on the same clock.

  // Reads what ToString writes; nothing for any other text or for a day that does not exist.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;  // "YYYY-MM-DD HH:MM:SS"
  std::string DateText() const { return ToString().substr(0, 10); }
  std::string TimeText() const { return ToString().substr(11); }

  DateTime operator+(double seconds) const { return {Seconds + seconds}; }
  double operator-(const DateTime& earlier) const { return Seconds - earlier.Seconds; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
