// The attributes of one widget of a layout, merged from its styles, its component and its own element.
// Whatever cannot be read throws an AssetError with the file and line it came from.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/assets/element.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class Package;

class Attributes {
 public:
  explicit Attributes(const Package& package) : package_(package) {}

  // Lays an element's styles and then its own attributes over those already here. Values of the form "$x"
  // are taken from `arguments`.
  void Overlay(const Element& element, Attributes* arguments);

  // Each leaves `value` alone, and answers false, when there is no such attribute.
  template <class T>
  bool Read(std::string_view name, T& value) {
    const Entry* entry = Take(name);
    if (entry && !ParseValue(entry->Value, value)) Reject(*entry);
    return entry != nullptr;
  }
  bool Read(std::string_view name, std::optional<Length>& value);
  bool Read(std::string_view name, Color& value);
  // One or two colours; one stands for both.
  bool Read(std::string_view name, Color& first, Color& second);
  // The value is a word's place among `words`, spread evenly from 0 to 1.
  bool ReadShare(std::string_view name, std::initializer_list<std::string_view> words, float& value);

  template <class T>
  T Get(std::string_view name, T fallback) {
    Read(name, fallback);
    return fallback;
  }
  // The parts of a value between spaces.
  std::vector<std::string_view> Words(std::string_view name);
  std::vector<float> Numbers(std::string_view name);

  // Throws for an attribute that nobody has read: it is misspelt or misplaced.
  void RequireAllRead() const;
  [[noreturn]] void Fail(const std::string& reason) const { latest_->Fail(reason); }

 private:
  struct Entry {
    std::string_view Name;
    std::string_view Value;
    const Element* Origin;
    bool WasRead;
  };

  void OverlayStyles(std::string_view names, const Element& origin);
  void Set(const Entry& entry);
  const Entry* Take(std::string_view name);
  [[noreturn]] static void Reject(const Entry& entry);

  const Package& package_;
  const Element* latest_ = nullptr;
  std::vector<Entry> entries_;
};

}  // namespace engine::ui
