/*
 * Splits a string into characters and runs of one look each. ReadMarkup keeps a stack of open
 * tags, copies the text before each tag it understands in the look on top, then pushes or pops;
 * ReadPlain makes a single run. Runs cover the characters without gaps, and empty text adds none.
 */
#include "engine/ui/text/markup.h"

#include <optional>

#include "engine/assets/element.h"
#include "engine/ui/text/code_points.h"

namespace engine::ui {
namespace {

struct OpenTag {
  std::string_view Name;
  Ink Look;
};

// The ink is a copy, so a nested tag changes one property and inherits the rest. No result means
// the tag stays as text, as with [size=600], which exceeds kLargest.
std::optional<Ink> Apply(std::string_view name, std::string_view value, Ink ink) {
  constexpr float kLargest = 500;
  if (name == "b") {
    ink.Bold = true;
    return ink;
  }
  if (name == "size" && ParseValue(value, ink.Size) && ink.Size > 0 && ink.Size <= kLargest) return ink;
  if (std::vector<Color> colors; name == "color" && ParseValue(value, colors) && !colors.empty()) {
    // With a single colour, front and back are the same and the gradient is flat.
    return Ink{ink.Size, ink.Bold, true, colors.front(), colors.back()};
  }
  return std::nullopt;
}

void Append(MarkedText& marked, std::string_view text, const Ink& ink) {
  if (text.empty()) return;
  marked.Characters += ToCodePoints(text);
  marked.Runs.push_back({marked.Characters.size(), ink});
}

}  // namespace

MarkedText ReadPlain(std::string_view text, const Ink& plain) {
  MarkedText marked;
  Append(marked, text, plain);
  return marked;
}

MarkedText ReadMarkup(std::string_view text, const Ink& plain) {
  MarkedText marked;
  std::vector<OpenTag> open{{"", plain}};
  std::size_t copied = 0;
  for (auto start = text.find('['); start != text.npos; start = text.find('[', start + 1)) {
    const auto end = text.find(']', start);
    if (end == text.npos) break;
    const std::string_view tag = text.substr(start + 1, end - start - 1);
    const std::string_view name = tag.substr(0, tag.find('='));
    // Only the innermost tag can be closed, and the bottom entry, the plain look, is never popped.
    const bool closes = open.size() > 1 && tag.starts_with('/') && tag.substr(1) == open.back().Name;
    // For a tag without an equals sign, min keeps the start of the value within the tag and the
    // value is empty.
    const auto inner = Apply(name, tag.substr(std::min(tag.size(), name.size() + 1)), open.back().Look);
    if (!closes && !inner) continue;

    // In "a[b]c[/b]" the first tag appends "a" and sets copied to 4, and the second appends "c" in
    // bold.
    Append(marked, text.substr(copied, start - copied), open.back().Look);
    copied = end + 1;
    start = end;
    if (closes) {
      open.pop_back();
    } else {
      open.push_back({name, *inner});
    }
  }
  Append(marked, text.substr(copied), open.back().Look);
  return marked;
}

}  // namespace engine::ui
