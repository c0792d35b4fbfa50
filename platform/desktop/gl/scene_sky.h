// The nebula and the stars. While the camera does not turn, which is most of the game, the
// nebula is drawn once and then only copied.
#pragma once

#include <optional>

#include "platform/desktop/gl/scene_art.h"
#include "platform/desktop/gl/scene_view.h"

namespace platform {

class SceneSky {
 public:
  // Covers the bound framebuffer, of the given size, and leaves blending on.
  void Draw(SceneArt& art, const SceneView& view, glm::ivec2 size);

 private:
  // All that the nebula's picture depends on.
  struct Look {
    glm::ivec2 Size;
    glm::mat3 Rays;
    engine::Color Ground, Nebula, Wisps;
    engine::Vec2 Shift;
    float Stars;

    bool operator==(const Look&) const = default;
  };

  static void DrawNebula(SceneArt& art, const Look& look);

  std::optional<Look> previous_, kept_look_;
  SceneTarget kept_;
};

}  // namespace platform
