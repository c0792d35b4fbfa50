/*
 * Fills the numbered places of a pattern in one pass from left to right. Styled numbers are
 * rounded as scaled whole values, and the separators then go into the digits as text.
 */
#include "engine/core/format.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

std::optional<std::size_t> SmallNumber(std::string_view digits) {
  // Eight bits cap widths and indexes at 255; a larger number fails just as empty or non-digit
  // text does.
  std::uint8_t number = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  if (error != std::errc() || end != digits.end()) return std::nullopt;
  return number;
}

// A long double holds every 64-bit integer exactly.
std::string Styled(long double number, std::string_view style) {
  const char kind = style.front();
  const auto width = SmallNumber(style.substr(1));
  const std::size_t decimals = kind == 'D' ? 0 : width.value_or(2);
  // 1234.5 in N2 scales to 123450, which becomes 1234.50 and then 1,234.50.
  const long double scaled = std::round(std::abs(number) * std::pow(10.L, static_cast<int>(decimals)));
  // One digit more than the decimals leaves a zero before the point: 0.05 in F scales to 5, is
  // padded to 005 and becomes 0.05.
  const std::size_t least_digits = kind == 'D' ? width.value_or(1) : decimals + 1;

  std::string text = fmt::format("{:0{}.0f}", static_cast<long double>(scaled), least_digits);
  std::size_t whole = text.size() - decimals;
  if (decimals > 0) text.insert(whole, 1, '.');
  for (; kind == 'N' && whole > 3; whole -= 3) text.insert(whole - 3, 1, ',');
  // The sign comes last, out of the grouping's way, and a value that rounds to zero gets none:
  // -0.001 in N2 is 0.00.
  if (number < 0 && scaled > 0) text.insert(0, 1, '-');
  return text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view style) const {
  return std::visit(
      [&]<class T>(T value) {
        if constexpr (std::is_arithmetic_v<T>) {
          const auto number = static_cast<long double>(value);
          // Infinity and NaN have no digits to group or pad, so they ignore the style.
          if (!style.empty() && std::isfinite(number)) return Styled(number, style);
        }
        return fmt::format("{}", value);
      },
      value_);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  while (!pattern.empty()) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      // Drops one brace of the pair; the copy at the end of the loop writes the other.
      pattern.remove_prefix(1);
    } else if (const auto close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
               close != pattern.npos) {
      const std::string_view place = pattern.substr(1, close - 1);
      const auto colon = place.find(':');
      if (const auto index = SmallNumber(place.substr(0, colon)); index && *index < args.size()) {
        text += args[*index].ToString(colon == place.npos ? "" : place.substr(colon + 1));
        pattern.remove_prefix(close + 1);
        continue;
      }
    }
    // An unclosed brace or a place without an argument also ends up here and is copied one
    // character at a time.
    text += pattern.front();
    pattern.remove_prefix(1);
  }
  return text;
}

}  // namespace engine
