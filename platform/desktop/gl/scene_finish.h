// The screen effects. The glow is worked out at a quarter of the picture's size and the veil at a
// sixteenth; then a single pass applies whatever is switched on.
#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/render/screen_effects.h"
#include "platform/desktop/gl/scene_art.h"

namespace platform {

// What the effects on a camera's node ask for, taken together.
struct FinishSettings {
  // Nothing when all three are off.
  static std::optional<FinishSettings> Of(const engine::Node& camera);

  engine::GradeSettings Grade;
  engine::GlowSettings Bloom;
  float Veil = 0;
  float Fringe = 0;
};

class SceneFinish {
 public:
  void Draw(const SceneTarget& picture, const FinishSettings& settings, SceneArt& art, GLuint framebuffer);

 private:
  // A blurred copy of the bright parts of a picture, a quarter of its size.
  struct Haze {
    SceneTarget Result, Scratch;

    void Make(const SceneTarget& source, float threshold, SceneArt& art);
  };

  Haze glow_, veil_;
};

}  // namespace platform
