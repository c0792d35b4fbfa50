// The game saves once a second, so the text is written straight from the record, without a tree in between.
#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ranges>

#include "state/save_json.h"
#include "state/saved_fields.h"

namespace velmora::save {
namespace {

// One runaway number, such as a ship's position, must not make the whole file unreadable.
template <class Number>
Number Within(Range range, Number value) {
  const auto number = static_cast<double>(value);
  if (number >= range.Min && number <= range.Max) return value;
  return static_cast<Number>(std::clamp(std::isnan(number) ? 0 : number, range.Min, range.Max));
}

class Writer {
 public:
  explicit Writer(std::string& text) : text_(text) {}

  void Write(bool value, Range) { text_ += value ? std::string_view("true") : std::string_view("false"); }
  void Write(ItemType value, Range range) { Write(static_cast<int>(value), range); }

  void Write(const std::string& value, Range range) {
    // One bad byte in the ship's name must not make the whole file unreadable.
    if (!utf8::is_valid(value)) return Write(utf8::replace_invalid(value), range);
    text_ += '"';
    for (const char c : value) {
      if (static_cast<unsigned char>(c) < ' ') {
        text_.append("\\u00").append(1, "01"[c >> 4]).append(1, "0123456789abcdef"[c & 15]);
        continue;
      }
      if (c == '"' || c == '\\') text_ += '\\';
      text_ += c;
    }
    text_ += '"';
  }

  template <class T>
  void Write(const T& value, Range range) {
    if constexpr (std::is_arithmetic_v<T>) {
      std::array<char, 32> digits{};
      text_.append(digits.data(), std::to_chars(digits.begin(), digits.end(), Within(range, value)).ptr);
    } else if constexpr (std::ranges::range<T>) {
      text_ += '[';
      for (const auto& element : value) {
        Write(element, range);
        text_ += ',';
      }
      Close(']');
    } else {
      text_ += '{';
      VisitFields(value, [this](std::string_view key, const auto& field, Range field_range) {
        text_.append(1, '"').append(key).append("\":");
        Write(field, field_range);
        text_ += ',';
      });
      Close('}');
    }
  }

 private:
  void Close(char bracket) {
    if (text_.back() == ',') text_.pop_back();
    text_ += bracket;
  }

  std::string& text_;
};

}  // namespace

void ToText(const PlayerData& data, std::string& text) {
  text = kByteOrderMark;
  Writer(text).Write(data, kAny);
}

}  // namespace velmora::save
