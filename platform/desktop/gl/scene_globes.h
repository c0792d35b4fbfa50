// Planets, stars and their layers. Each is a flat disc whose shader works out the sphere, so it is
// perfectly round and smooth-edged for a dozen triangles.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "platform/desktop/gl/scene_art.h"
#include "platform/desktop/gl/scene_view.h"

namespace platform {

class SceneGlobes {
 public:
  void Clear() { globes_.clear(); }
  void Add(const engine::Node& node, const engine::Material& material, const SceneView& view);

  // Far to near and, about one centre, from the inside out; projectors paint over the opaque ones.
  void Draw(SceneArt& art, const SceneView& view);
  // Writes the opaque ones into the depth buffer, so that they hide what is behind them.
  void DrawDepth(SceneArt& art, const SceneView& view) const;

 private:
  struct Globe {
    const engine::Material* Material;
    engine::Vec3 Center;
    float Radius;
    float Distance;
    glm::mat3 Turn;    // The node's rotation.
    glm::mat3 Facing;  // Right, up, and away from the eye.

    // Perspective makes the outline a little larger than the radius.
    float Outline() const { return Radius * Distance / std::sqrt(Distance * Distance - Radius * Radius); }
  };

  static void Paint(const Globe& globe, const engine::Material& material, double seconds_running,
                    SceneArt& art, const SceneView& view);

  std::vector<Globe> globes_;
};

}  // namespace platform
