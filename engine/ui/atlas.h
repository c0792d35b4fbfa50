// One square texture that holds every glyph, corner and picture on the screen, each at the very size it is
// drawn. Its pixels are premultiplied by alpha. It never moves what it holds; when it is full it starts over.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine::ui {

// Pixels on their way into the atlas.
struct Bitmap {
  glm::ivec2 Size{0};
  Vec2 Offset{0};                    // Of its top left corner from wherever it is anchored.
  std::vector<std::uint8_t> Pixels;  // One byte each for coverage, or four for premultiplied colour.
};

struct Sprite {
  Rect Texels;  // Empty when there is nothing to draw.
  Vec2 Offset{0};
};

class Atlas {
 public:
  // Plain white is found here.
  static constexpr float kWhite = 2;

  Atlas();

  // The sprite kept under a key; `make` gives its bitmap if there is none yet.
  template <class Make>
  const Sprite& Get(std::uint64_t key, const Make& make) {
    const auto found = sprites_.find(key);
    return found != sprites_.end() ? found->second : sprites_.emplace(key, Store(make())).first->second;
  }

  // Something did not fit, and was left out.
  bool HasOverflowed() const { return overflowed_; }
  // Forgets every sprite. Answers false, and does nothing, if it must grow and cannot.
  bool MakeRoom(bool must_grow);

  int Side() const { return side_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // The area that has changed since the last call.
  Rect TakeChanges();

 private:
  // One stretch of the skyline: the texels from `X` to `X + Width` are taken up to `Y`.
  struct Span {
    int X = 0;
    int Width = 0;
    int Y = 0;
  };

  void Clear(int side);
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  Sprite Store(const Bitmap& bitmap);

  std::unordered_map<std::uint64_t, Sprite> sprites_;
  std::vector<Span> skyline_;  // From left to right, covering the whole width.
  std::vector<std::uint8_t> pixels_;
  Rect changes_;
  int side_ = 0;
  int frames_drawn_ = 0;  // Since it last started over.
  bool overflowed_ = false;
};

}  // namespace engine::ui
