/*
 * Parses XML into Elements that own their strings, and turns attribute text into values. Copier
 * walks the document in order, so one running count gives every element its line. The parsers only
 * answer false; Element does the throwing, because it knows the file and the line.
 */
#include "engine/assets/element.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

namespace engine {
namespace {

template <class Number, class... Base>
bool ParseNumber(std::string_view text, Number& value, Base... base) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
  // The whole text must be used up: "12px" fails, though value has by then become 12.
  return error == std::errc() && end == text.end();
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
  const auto numbers = SplitList(text, ' ');
  // For a Vec3, "2" gives 2 2 2 and "1 2" fails. Empty text fails here too, before the modulo
  // below could divide by zero.
  if (numbers.size() != 1 && std::ssize(numbers) != Vector::length()) return false;
  for (int i = 0; i < Vector::length(); ++i) {
    if (!ParseNumber(numbers[i % numbers.size()], value[i])) return false;
  }
  return true;
}

// Copies a parsed document, counting lines as it goes.
class Copier {
 public:
  explicit Copier(const AssetFile& file)
      : source_(file.Bytes), file_(std::make_shared<std::string>(file.BundleName + "/" + file.Name)) {}

  // Offsets must not decrease from call to call.
  void Locate(Element& element, std::ptrdiff_t offset) {
    // The clamp keeps an unknown, negative offset from running backwards; such an element gets the
    // line reached so far.
    offset = std::clamp(offset, counted_, std::ssize(source_));
    // Counts only the newlines since the last call, so a whole copy scans the text once.
    line_ += static_cast<int>(std::count(source_.begin() + counted_, source_.begin() + offset, '\n'));
    counted_ = offset;
    element.File = file_;
    element.Line = line_;
  }

  void Copy(pugi::xml_node from, Element& to) {
    Locate(to, from.offset_debug());
    to.Tag = from.name();
    // Only the first run of text directly inside the element is kept.
    to.Text = from.child_value();
    for (const auto attribute : from.attributes())
      to.Attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto child : from.children()) {
      if (child.type() == pugi::node_element) Copy(child, to.Children.emplace_back());
    }
  }

 private:
  std::string_view source_;
  std::shared_ptr<const std::string> file_;
  std::ptrdiff_t counted_ = 0;
  int line_ = 1;
};

}  // namespace

bool ParseValue(std::string_view text, bool& value) {
  value = text == "true";
  return value || text == "false";
}

bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseValue(std::string_view text, int& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, float& value) { return ParseNumber(text, value); }
bool ParseValue(std::string_view text, Vec2& value) { return ParseVector(text, value); }
bool ParseValue(std::string_view text, Vec3& value) { return ParseVector(text, value); }

bool ParseValue(std::string_view text, Vec4& value) {
  if (text.starts_with('#')) {
    unsigned bits = 0;
    if ((text.size() != 7 && text.size() != 9) || !ParseNumber(text.substr(1), bits, 16)) return false;
    // Six digits get a full alpha: "#33C4BD" becomes 0x33C4BDFF, whose red is 0x33 = 51, or 0.2.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    value = Vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.f;
    return true;
  }
  // Four numbers or one are tried first, so a single "0.5" sets alpha to 0.5 as well. Three
  // numbers fail here and get alpha 1 below.
  if (ParseVector(text, value)) return true;
  Vec3 opaque{};
  const bool parsed = ParseVector(text, opaque);
  value = Vec4(opaque, 1);
  return parsed;
}

bool ParseValue(std::string_view text, Ease& value) {
  const auto named = EaseNamed(text);
  value = named.value_or(value);
  return named.has_value();
}

// The pieces are views into `text`, which must outlive them. Only the separator splits: with a
// space, "1\n2" stays one piece.
std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  constexpr std::string_view kBlank = " \t\r\n";
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // The last piece has no separator after it, hence the min.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    if (const auto first = piece.find_first_not_of(kBlank); first != piece.npos) {
      pieces.push_back(piece.substr(first, piece.find_last_not_of(kBlank) + 1 - first));
    }
  }
  return pieces;
}

Element::Element(const AssetFile& file) {
  Copier copier(file);
  pugi::xml_document document;
  if (const auto result = document.load_buffer(file.Bytes.data(), file.Bytes.size()); !result) {
    // Sets the file and the line of the parse error, which Fail then reports.
    copier.Locate(*this, result.offset);
    Fail(result.description());
  }
  copier.Copy(document.document_element(), *this);
}

const std::string* Element::Find(std::string_view name) const {
  for (const auto& [key, value] : Attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

void Element::Fail(const std::string& reason) const {
  // An element that was not read from a file is named by its tag instead.
  throw AssetError((File ? *File : Tag) + ":" + std::to_string(Line) + ": " + reason);
}

}  // namespace engine
