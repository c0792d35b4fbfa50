// The installed fonts, found through fontconfig, shaped by HarfBuzz and drawn by FreeType. Nothing is
// opened before a text needs it, and FreeType not before one is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/atlas.h"

namespace engine::ui {

// Measures are shares of the type size.
struct ShapedGlyph {
  std::uint32_t Id = 0;
  std::size_t Character = 0;
  float Advance = 0;
  Vec2 Offset{0};
};

class Fonts {
 public:
  // Gives the installed family behind a font name.
  using FamilyOf = std::function<std::string(std::string_view name)>;

  explicit Fonts(FamilyOf family_of);
  ~Fonts();

  // Each answers whether anything changed, in which case Version goes up.
  bool SetDefault(std::string_view name);
  bool SetScript(std::string_view language);
  int Version() const { return version_; }

  // The number of a face, by which the other operations know it. Throws when no font is installed.
  int Find(std::string_view name, bool bold);
  bool Has(int face, char32_t character) const;
  // Shapes the characters from `first` up to `end`; `chinese` picks the regional forms and punctuation.
  std::vector<ShapedGlyph> Shape(int face, std::u32string_view text, std::size_t first, std::size_t end,
                                 bool chinese) const;
  // The glyph's coverage, anchored at the pen, which stands `shift` of a pixel to the right.
  Bitmap Rasterise(int face, std::uint32_t glyph, float pixel_size, float shift);

 private:
  struct Face;

  FamilyOf family_of_;
  std::vector<std::unique_ptr<Face>> faces_;
  std::string default_name_;
  std::string script_ = "zh-Hans";
  int version_ = 0;
};

}  // namespace engine::ui
