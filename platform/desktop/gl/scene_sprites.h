// Gathers sparks and ribbons of light and draws them with one call for each picture. Light only
// adds, so their order does not matter.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/particles.h"
#include "engine/render/ribbons.h"
#include "platform/desktop/gl/scene_art.h"
#include "platform/desktop/gl/scene_coverage.h"
#include "platform/desktop/gl/scene_view.h"

namespace platform {

class SceneSprites {
 public:
  SceneSprites();

  void Clear();

  void Add(const std::string& picture, const engine::Spark& spark, const SceneView& view);
  void Add(const engine::LineRenderer& line, const SceneView& view);
  void Add(const engine::TrailRenderer& trail, const SceneView& view);
  void Cover(SceneCoverage& coverage, const SceneView& view) const;
  void Draw(SceneArt& art, const SceneView& view) const;

 private:
  struct Vertex {
    engine::Vec3 Position;
    engine::Vec2 Uv;
    engine::Vec3 Light;
  };
  struct RibbonPoint {
    engine::Vec3 Position;
    float Along;  // From 0 to 1.
    float Width;
    float Strength;
  };

  void AddRibbon(const engine::Material& material, const SceneView& view);

  std::map<std::string, std::vector<Vertex>> quads_;  // Four vertices each, by picture.
  std::vector<RibbonPoint> ribbon_;
  VertexArrayName layout_;
  BufferName vertices_, indices_;
};

}  // namespace platform
