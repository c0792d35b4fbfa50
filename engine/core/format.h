// Texts with numbered places, as translators write them: Format("{1} of {0:N0}", 1200, "three").
// A number's place may name a style: N0, N1, N2 (grouped thousands, that many decimals), F (two
// decimals) or D2, D4 (at least that many digits). Halves round away from zero. "{{" and "}}" are
// braces, and a place without an argument stays as written. Arguments are never read as patterns.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class FormatArg {
 public:
  FormatArg(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
  FormatArg(float number) : value_(number) {}
  FormatArg(double number) : value_(number) {}
  FormatArg(const std::convertible_to<std::string_view> auto& text) : value_(std::string_view(text)) {}

  std::string ToString(std::string_view style) const;

 private:
  std::variant<std::int64_t, float, double, std::string_view> value_;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatList(pattern, list);
}

inline std::string FormatNumber(FormatArg number, std::string_view style) { return number.ToString(style); }

}  // namespace engine
