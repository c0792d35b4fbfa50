// The scene behind a page that veils it. Little of it shows there and it moves slowly, so it is drawn at half
// the size and a step a frame, and each frame shows the last whole picture with the veil already on it.
#pragma once

#include "engine/ui/draw_list.h"
#include "platform/desktop/gl/scene_renderer.h"

namespace platform {

class VeiledScene {
 public:
  // Whether a frame's veil is thick enough to hide the difference.
  static bool Suits(const engine::ui::DrawList& frame);

  // Covers the window with the scene and the frame's veil.
  void Draw(SceneRenderer& scene, const engine::ui::DrawList& frame);
  // The next Draw shows the scene as it is then.
  void Forget() { is_whole_ = false; }

 private:
  using Step = SceneRenderer::Step;

  void Paint(SceneRenderer& scene, glm::ivec2 size, std::initializer_list<Step> steps);
  void Veil(glm::ivec2 size);

  SceneArt art_;
  SceneTarget small_, veiled_;
  engine::Color veil_{0};
  bool is_whole_ = false;
  int next_step_ = 0;
};

}  // namespace platform
