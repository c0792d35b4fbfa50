// An XML element with all below it: the text form of scenes, layouts and materials. Whatever cannot be
// read throws an AssetError with the file, the line and the reason.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/core/ease.h"
#include "engine/core/math.h"

namespace engine {

// Each is false when the text is no such value. Numbers in a vector are parted by spaces, and one number
// stands for all of them. A Vec4 may be a colour: "#RRGGBB", "#RRGGBBAA" or three numbers, which are opaque.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Vec3& value);
bool ParseValue(std::string_view text, Vec4& value);
bool ParseValue(std::string_view text, Ease& value);

// The pieces between the separators, trimmed, without the empty ones.
std::vector<std::string_view> SplitList(std::string_view text, char separator = ',');

// A list is parted by commas.
template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view piece : SplitList(text)) {
    if (!ParseValue(piece, values.emplace_back())) return false;
  }
  return true;
}

struct Element {
  Element() = default;
  explicit Element(const AssetFile& file);  // The file's root element.

  std::string Tag;
  std::vector<std::pair<std::string, std::string>> Attributes;
  std::vector<Element> Children;
  std::string Text;
  std::shared_ptr<const std::string> File;
  int Line = 0;

  // Null when the element has no such attribute.
  const std::string* Find(std::string_view name) const;

  // Leaves `value` alone, and answers false, when the element has no such attribute.
  template <class T>
  bool Read(std::string_view name, T& value) const {
    const std::string* text = Find(name);
    if (text && !ParseValue(*text, value)) Fail(std::string(name) + " cannot be \"" + *text + "\"");
    return text != nullptr;
  }
  template <class T>
  T Get(std::string_view name, T fallback) const {
    Read(name, fallback);
    return fallback;
  }
  template <class T>
  T Require(std::string_view name) const {
    T value{};
    if (!Read(name, value)) Fail(std::string(name) + " is missing");
    return value;
  }

  [[noreturn]] void Fail(const std::string& reason) const;
};

}  // namespace engine
