// Keeps the screen in the player's language. Whatever is bound here is written at once, and again at every
// change of language.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "foundation/util.h"

namespace engine::ui {
class Container;
class Widget;
}  // namespace engine::ui

namespace velmora {

// The text of a key, with its numbered places filled.
template <class... Args>
std::string Phrase(std::string_view key, const Args&... args) {
  return engine::Format(Util::ToLanguageText(key), args...);
}

class CaptionBook {
 public:
  struct Entry {
    std::string_view Path;
    std::string_view Key;
  };

  // The key gives a text its words, a field its prompt and a picture its source. A component takes it as its
  // title, or as its icon when the key begins with "url_".
  void Bind(engine::ui::Widget& widget, std::string key);
  void Bind(const engine::ui::Container& parent, std::initializer_list<Entry> children);
  // For texts that are worked out.
  void Bind(std::function<void()> write);

  void Rewrite() const;

 private:
  std::vector<std::function<void()>> writers_;
};

}  // namespace velmora
