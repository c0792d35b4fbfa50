// The part of the picture that the foreground may have touched, as one span for each band of
// rows. It errs on the side of too much.
#pragma once

#include <array>
#include <span>

#include "platform/desktop/gl/scene_art.h"

namespace platform {

class SceneCoverage {
 public:
  void Clear() { spans_.fill({}); }
  bool IsEmpty() const;
  // Marks all that lies between these points, given in clip space.
  void Mark(std::span<const engine::Vec4> corners);
  // Like SceneArt::DrawScreen, but only over what is marked.
  void Draw(const SceneArt& art, glm::ivec2 size) const;

 private:
  static constexpr int kBands = 30;

  struct Span {
    float Left = 1, Right = 0;  // As shares of the width.

    bool IsEmpty() const { return Left >= Right; }
  };

  std::array<Span, kBands> spans_;
};

}  // namespace platform
