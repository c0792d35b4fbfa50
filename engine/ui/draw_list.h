// One frame of the interface as triangles in pixels, ready for any renderer. Colours, and the atlas they are
// multiplied with, are premultiplied by alpha.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine::ui {

class Atlas;

struct Vertex {
  Vec2 Position;  // From the top left corner.
  Vec2 Texel;     // In the atlas's pixels.
  std::array<std::uint8_t, 4> Tint;
};

struct Batch {
  Rect Clip;  // Whole pixels.
  int FirstIndex = 0;
  int IndexCount = 0;
  bool Textured = true;  // Large plain areas get batches of their own, which need not read the atlas.
};

struct DrawList {
  Vec2 Size{0};
  std::vector<Vertex> Vertices;
  std::vector<std::uint32_t> Indices;
  std::vector<Batch> Batches;
  Atlas* Texture = nullptr;
  // When the first batch does nothing but cover the screen in one colour: that colour, not premultiplied.
  Color Veil{0};
};

}  // namespace engine::ui
