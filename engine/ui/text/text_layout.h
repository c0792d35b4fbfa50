// Turns a string into positioned glyphs: shaped, broken into lines by the Unicode rules and aligned. The
// result is in design units and does not depend on the window's size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine::ui {

class Fonts;

struct TextStyle {
  std::string Font;  // A font name of the package; empty for the stage's default.
  float Size = 32;
  float LeastSize = 0;  // Markup cannot ask for less.
  float Leading = 1.4f;
  float Tracking = 0;  // Extra room after each letter, as a share of the size.
  float Align = 0;     // 0 left, 0.5 centred, 1 right.
  bool Bold = false;
  bool Capitals = false;
  bool Markup = false;
  bool Wraps = true;
  bool Trails = false;  // One line, which ends in an ellipsis where it runs out of room.
};

struct PlacedGlyph {
  std::uint32_t Id = 0;
  int Face = 0;
  int Character = 0;  // Index of its code point in the text, tags left out.
  Vec2 Position{0};   // Of the pen, on the baseline.
  float Advance = 0;
  float Size = 0;
  bool Coloured = false;  // Markup gave it Top and Bottom in place of the text's own colour.
  Color Top{1, 1, 1, 1};
  Color Bottom{1, 1, 1, 1};
};

struct TextLayout {
  std::vector<PlacedGlyph> Glyphs;
  Vec2 Size{0};  // Lines are aligned within Size.x, the width of the longest.
  int Lines = 0;
  bool SplitsWord = false;  // Some word was longer than a line.
};

// `zoom` multiplies every size, to shrink a text into its box.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, float width,
                      float zoom = 1);

}  // namespace engine::ui
