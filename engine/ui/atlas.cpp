/*
 * Packs bitmaps into one square texture and tracks which part of it has changed. Store asks
 * Reserve for a place, copies the pixels there and widens the changed area. When a bitmap does not
 * fit, only a flag is set; MakeRoom then empties the atlas, perhaps doubling it, and every sprite
 * must be fetched again.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine::ui {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kUsualSide = 2048;
constexpr int kLargestSide = 4096;
// An atlas that fills up sooner than this is too small; one that lasts longer simply starts over.
constexpr int kFramesItShouldLast = 200;
constexpr int kGutter = 1;

}  // namespace

Atlas::Atlas() { Clear(kFirstSide); }

void Atlas::Clear(int side) {
  side_ = side;
  sprites_.clear();
  skyline_ = {{0, side, 0}};
  pixels_.assign(static_cast<std::size_t>(side) * side * 4, 0);
  changes_ = {Vec2{0}, Vec2(side)};
  overflowed_ = false;
  frames_drawn_ = 0;
  // This must be the first sprite after the reset, so that it lands in the corner at 0, 0, where
  // kWhite points to its middle.
  Store({{4, 4}, Vec2{0}, std::vector<std::uint8_t>(16, 255)});
}

bool Atlas::MakeRoom(bool must_grow) {
  if (must_grow && side_ >= kLargestSide) return false;
  // A side of 1024 that fills within 200 frames doubles to 2048. From there on only must_grow
  // enlarges it, up to 4096.
  Clear(must_grow || (side_ < kUsualSide && frames_drawn_ < kFramesItShouldLast) ? side_ * 2 : side_);
  return true;
}

Rect Atlas::TakeChanges() {
  // The count goes up with each call, so this is meant to be called once a frame; the cap keeps it
  // from overflowing.
  frames_drawn_ = std::min(frames_drawn_ + 1, kFramesItShouldLast);
  return std::exchange(changes_, {});
}

// Each sprite goes as low as it can, leftmost first, so that small glyphs fill in beside large pictures.
std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  // The extra texel to the right and below keeps neighbours apart.
  size += kGutter;
  std::optional<glm::ivec2> best;
  std::size_t first = 0;
  for (std::size_t start = 0; start < skyline_.size(); ++start) {
    const int left = skyline_[start].X;
    if (left + size.x > side_) break;
    int top = 0;
    for (std::size_t i = start; i < skyline_.size() && skyline_[i].X < left + size.x; ++i) {
      // The sprite must rest on the highest stretch beneath it.
      top = std::max(top, skyline_[i].Y);
    }
    if (top + size.y <= side_ && (!best || top < best->y)) {
      best = glm::ivec2{left, top};
      first = start;
    }
  }
  if (!best) return std::nullopt;

  // The new stretch replaces what it covers, and cuts into the stretch that it ends in.
  const int right = best->x + size.x;
  // On a fresh skyline {0, 1024, 0}, the white square takes 5 texels with its gutter: nothing is
  // erased, the old stretch becomes {5, 1019, 0} and {0, 5, 5} goes before it.
  std::size_t last = first;
  while (last < skyline_.size() && skyline_[last].X + skyline_[last].Width <= right) ++last;
  if (last < skyline_.size() && skyline_[last].X < right) {
    skyline_[last].Width -= right - skyline_[last].X;
    skyline_[last].X = right;
  }
  skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(first),
                 skyline_.begin() + static_cast<std::ptrdiff_t>(last));
  skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(first), {best->x, size.x, best->y + size.y});
  return best;
}

Sprite Atlas::Store(const Bitmap& bitmap) {
  if (bitmap.Pixels.empty()) return {};
  const auto corner = Reserve(bitmap.Size);
  if (!corner) {
    // Get keeps the empty sprite under its key, so it is not tried again until MakeRoom forgets
    // it.
    overflowed_ = true;
    return {};
  }
  const std::size_t width = bitmap.Size.x;
  const bool coloured = bitmap.Pixels.size() > width * bitmap.Size.y;
  for (int y = 0; y < bitmap.Size.y; ++y) {
    std::uint8_t* row = &pixels_[(static_cast<std::size_t>(corner->y + y) * side_ + corner->x) * 4];
    if (coloured) {
      std::memcpy(row, &bitmap.Pixels[y * width * 4], width * 4);
    } else {
      // Coverage goes into all four channels, which is white premultiplied by that alpha.
      for (std::size_t x = 0; x < width; ++x) std::memset(row + x * 4, bitmap.Pixels[y * width + x], 4);
    }
  }
  const Rect texels{*corner, *corner + bitmap.Size};
  changes_ = changes_.IsEmpty() ? texels : changes_.Joined(texels);
  return {texels, bitmap.Offset};
}

}  // namespace engine::ui
