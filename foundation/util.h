// Conversions of table cells, and the shorthands for translated texts and pictures.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct Picture;
}

namespace velmora::Util {

// Each gives 0 for no text, for a text that is no number and for a number that does not fit. White space
// around the number and a sign are allowed; the last two also take an exponent and grouped thousands.
std::int16_t ToShort(std::optional<std::string_view> text);
int ToInt(std::optional<std::string_view> text);
std::int64_t ToLong(std::optional<std::string_view> text);
float ToFloat(std::optional<std::string_view> text);
double ToDouble(std::optional<std::string_view> text);
inline bool ToBool(std::optional<std::string_view> text) { return text == "yes"; }

std::string NumFormat3(double number);  // "1,234,567"
inline double FToFloor(float number) { return std::floor(number); }
inline double DToFloor(double number) { return std::floor(number); }

std::string_view Trim(std::string_view text);
// Undoes the escapes of regular expressions, such as \n and \u4E2D. Throws for one that means nothing.
std::string ToUnescape(std::string_view text);

// The key's text in the current language. A missing key is logged and gives the empty text.
const std::string& ToLanguageText(std::string_view key);
std::shared_ptr<const engine::Picture> ToLanguageImg(std::string_view key);

}  // namespace velmora::Util
