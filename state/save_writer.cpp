// The game saves once a second, so the text is written straight from the record, without a tree in between.
#include <utf8.h>

#include <array>
#include <charconv>
#include <ranges>

#include "state/save_json.h"
#include "state/saved_fields.h"

namespace velmora::save {
namespace {

class Writer {
 public:
  explicit Writer(std::string& text) : text_(text) {}

  void Write(bool value) { text_ += value ? std::string_view("true") : std::string_view("false"); }
  void Write(ItemType value) { Write(static_cast<int>(value)); }

  void Write(const std::string& value) {
    // One bad byte in the ship's name must not make the whole file unreadable.
    if (!utf8::is_valid(value)) return Write(utf8::replace_invalid(value));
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
  void Write(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      std::array<char, 32> digits{};
      text_.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
    } else if constexpr (std::ranges::range<T>) {
      text_ += '[';
      for (const auto& element : value) {
        Write(element);
        text_ += ',';
      }
      Close(']');
    } else {
      text_ += '{';
      VisitFields(value, [this](std::string_view key, const auto& field, Range) {
        text_.append(1, '"').append(key).append("\":");
        Write(field);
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
  Writer(text).Write(data);
}

}  // namespace velmora::save
