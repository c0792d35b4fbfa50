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
  shelves_.clear();
  pixels_.assign(static_cast<std::size_t>(side) * side * 4, 0);
  changes_ = {Vec2{0}, Vec2(side)};
  overflowed_ = false;
  frames_drawn_ = 0;
  Store({{4, 4}, Vec2{0}, std::vector<std::uint8_t>(16, 255)});
}

bool Atlas::MakeRoom(bool must_grow) {
  if (must_grow && side_ >= kLargestSide) return false;
  Clear(must_grow || (side_ < kUsualSide && frames_drawn_ < kFramesItShouldLast) ? side_ * 2 : side_);
  return true;
}

Rect Atlas::TakeChanges() {
  frames_drawn_ = std::min(frames_drawn_ + 1, kFramesItShouldLast);
  return std::exchange(changes_, {});
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  size += kGutter;
  // Heights are rounded up, so that sprites of about one height share a shelf.
  const int height = (size.y + 7) / 8 * 8;
  for (Shelf& shelf : shelves_) {
    if (shelf.Height != height || shelf.Used + size.x > side_) continue;
    shelf.Used += size.x;
    return glm::ivec2{shelf.Used - size.x, shelf.Top};
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().Top + shelves_.back().Height;
  if (top + height > side_ || size.x > side_) return std::nullopt;
  shelves_.push_back({top, height, size.x});
  return glm::ivec2{0, top};
}

Sprite Atlas::Store(const Bitmap& bitmap) {
  if (bitmap.Pixels.empty()) return {};
  const auto corner = Reserve(bitmap.Size);
  if (!corner) {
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
      for (std::size_t x = 0; x < width; ++x) std::memset(row + x * 4, bitmap.Pixels[y * width + x], 4);
    }
  }
  const Rect texels{*corner, *corner + bitmap.Size};
  changes_ = changes_.IsEmpty() ? texels : changes_.Joined(texels);
  return {texels, bitmap.Offset};
}

}  // namespace engine::ui
