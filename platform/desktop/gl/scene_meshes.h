// Gathers the meshes in view, a draw for each material slot, and draws them pass by pass.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "platform/desktop/gl/scene_art.h"
#include "platform/desktop/gl/scene_sprites.h"

namespace platform {

class SceneMeshes {
 public:
  void Clear() { draws_.clear(); }

  // The mesh's lamps go to `lamps`.
  void Add(const engine::MeshRenderer& renderer, SceneArt& art, const SceneView& view, SceneSprites& lamps);
  // Marks where the foreground's meshes may fall.
  void Cover(SceneCoverage& coverage, const SceneView& view) const;
  // Near to far, so that hidden pixels are never shaded.
  void Draw(engine::RenderPass pass, SceneArt& art, const SceneView& view);

 private:
  struct Piece {
    const engine::Node* Node;
    const engine::Material* Material;
    const SceneMesh* Mesh;
    std::size_t Slot;
    float Distance;
    float Presence;

    bool IsDissolving() const { return Presence < 1 && Material->Pass == engine::RenderPass::Solid; }
  };

  std::vector<Piece> draws_;
};

}  // namespace platform
