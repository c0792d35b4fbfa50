/*
 * Gathers an element's attributes from its styles and itself, then gives them out as typed values.
 * Overlay may be called repeatedly, and what is set later wins. Every reader goes through Take,
 * which marks the entry as read, so RequireAllRead must come last to find the names that nobody
 * asked for. Entries point to the elements they came from, which must therefore outlive them.
 */
#include "engine/ui/attributes.h"

#include <algorithm>

#include "engine/ui/package.h"

namespace engine::ui {
namespace {

// "50%+10" gives a Share of 0.5 and 10 Units. The plus is dropped before parsing, while a minus
// stays as the sign of the number; text without a percent sign sets only Units.
bool ParseLength(std::string_view text, Length& length) {
  if (const auto percent = text.find('%'); percent != text.npos) {
    if (!ParseValue(text.substr(0, percent), length.Share)) return false;
    length.Share /= 100;
    text.remove_prefix(percent + 1);
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return true;
  }
  return ParseValue(text, length.Units);
}

}  // namespace

void Attributes::Overlay(const Element& element, Attributes* arguments) {
  latest_ = &element;
  const auto substitute = [&](std::string_view value) {
    if (!value.starts_with('$')) return value;
    // Only a whole value is replaced: "$title" takes the argument "title". Taking it marks it as
    // read, so arguments that no element uses can be found later.
    const Entry* argument = arguments ? arguments->Take(value.substr(1)) : nullptr;
    if (!argument) element.Fail("nothing is given for " + std::string(value));
    return argument->Value;
  };
  // Styles go in first, so that the element's own attributes override them.
  if (const std::string* styles = element.Find("style")) OverlayStyles(substitute(*styles), element);
  for (const auto& [name, value] : element.Attributes) {
    if (name == "style" || name == "id" || name == "kind" || name == "base") continue;
    Set({name, substitute(value), &element, false});
  }
}

void Attributes::OverlayStyles(std::string_view names, const Element& origin) {
  for (const std::string_view style_name : SplitList(names, ' ')) {
    const Element* style = package_.FindStyle(style_name);
    if (!style) origin.Fail("there is no style " + std::string(style_name));
    // The inherited style goes in before this one's attributes, so the nearer style wins.
    if (const std::string* inherited = style->Find("style")) OverlayStyles(*inherited, *style);
    for (const auto& [name, value] : style->Attributes) {
      if (name != "name" && name != "style") Set({name, value, style, false});
    }
  }
}

// A replaced entry starts unread again and carries its new origin, so it must be read after the
// last overlay.
void Attributes::Set(const Entry& entry) {
  const auto found = std::ranges::find(entries_, entry.Name, &Entry::Name);
  if (found == entries_.end()) {
    entries_.push_back(entry);
  } else {
    *found = entry;
  }
}

const Attributes::Entry* Attributes::Take(std::string_view name) {
  for (Entry& entry : entries_) {
    if (entry.Name != name) continue;
    entry.WasRead = true;
    return &entry;
  }
  return nullptr;
}

// "auto" empties the value and still answers true; a missing attribute answers false and leaves
// the value alone.
bool Attributes::Read(std::string_view name, std::optional<Length>& value) {
  const Entry* entry = Take(name);
  if (!entry) return false;
  if (entry->Value == "auto") {
    value.reset();
  } else if (!ParseLength(entry->Value, value.emplace())) {
    Reject(*entry);
  }
  return true;
}

// A second colour in the text is accepted and dropped.
bool Attributes::Read(std::string_view name, Color& value) {
  Color unused;
  return Read(name, value, unused);
}

bool Attributes::Read(std::string_view name, Color& first, Color& second) {
  const Entry* entry = Take(name);
  if (!entry) return false;
  const auto words = SplitList(entry->Value, ' ');
  if (words.empty() || words.size() > 2) Reject(*entry);
  // With one word, front and back are the same, so both colours become equal.
  const auto from = package_.ParseColor(words.front());
  const auto to = package_.ParseColor(words.back());
  if (!from || !to) Reject(*entry);
  first = *from;
  second = *to;
  return true;
}

bool Attributes::ReadShare(std::string_view name, std::initializer_list<std::string_view> words,
                           float& value) {
  const Entry* entry = Take(name);
  if (!entry) return false;
  const auto found = std::ranges::find(words, entry->Value);
  if (found == words.end()) Reject(*entry);
  // The words are spread evenly from 0 to 1: of three, the second gives 1 / 2 = 0.5. There must be
  // at least two, or this divides by zero.
  value = static_cast<float>(found - words.begin()) / static_cast<float>(words.size() - 1);
  return true;
}

std::vector<std::string_view> Attributes::Words(std::string_view name) {
  const Entry* entry = Take(name);
  return entry ? SplitList(entry->Value, ' ') : std::vector<std::string_view>{};
}

std::vector<float> Attributes::Numbers(std::string_view name) {
  std::vector<float> numbers;
  for (const std::string_view word : Words(name)) {
    // A word exists only if Words found the entry, so Take cannot return null here.
    if (!ParseValue(word, numbers.emplace_back())) Reject(*Take(name));
  }
  return numbers;
}

void Attributes::RequireAllRead() const {
  for (const Entry& entry : entries_) {
    if (!entry.WasRead) Fail("the attribute " + std::string(entry.Name) + " means nothing here");
  }
}

void Attributes::Reject(const Entry& entry) {
  // The failure is raised on the element or style that gave the value, not on the one that uses
  // it.
  entry.Origin->Fail(std::string(entry.Name) + " cannot be \"" + std::string(entry.Value) + "\"");
}

}  // namespace engine::ui
