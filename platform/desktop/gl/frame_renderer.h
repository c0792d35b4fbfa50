// Draws the current engine into the window: the scene, then the interface over it. It needs the window's
// context and the engine for all of its life.
#pragma once

#include "engine/core/picture.h"
#include "platform/desktop/gl/scene_renderer.h"
#include "platform/desktop/gl/ui_renderer.h"
#include "platform/desktop/gl/ui_veiled_scene.h"
#include "platform/desktop/window.h"

namespace platform {

class FrameRenderer {
 public:
  explicit FrameRenderer(const Window& window) : window_(window) {}

  void Draw();
  // Draws, and reads the picture back.
  engine::Picture Capture();

 private:
  void DrawGame();

  const Window& window_;
  SceneRenderer scene_;
  VeiledScene veiled_scene_;
  UiRenderer interface_, phone_;
};

}  // namespace platform
