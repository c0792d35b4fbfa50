/*
 * Composes a frame from the scene, the interface and, when it is up, the phone's overlay on top.
 * The scene goes through the veiled path when the interface's frame suits it and has the window's
 * size, and otherwise is drawn plainly, with the interface drawing the veil itself. Capture
 * repeats the whole drawing and reads it back without presenting it.
 */
#include "platform/desktop/gl/frame_renderer.h"

#include <GLES3/gl3.h>

#include "engine/ui/main_stage.h"
#include "engine/ui/ui_camera.h"
#include "platform/desktop/phone/overlay.h"

namespace platform {

void FrameRenderer::Draw() {
  DrawGame();
  if (auto& overlay = engine::Current().Use<Overlay>(); overlay.IsUp())
    phone_.Draw(overlay.GetStage().Paint());
}

void FrameRenderer::DrawGame() {
  const engine::ui::DrawList nothing;
  engine::ui::Stage& stage = engine::ui::TheStage();
  const engine::ui::DrawList& frame = engine::UiCamera::ShowsInterface() ? stage.Paint() : nothing;
  // Just after a resize the stage is a frame behind the window.
  const bool veiled = VeiledScene::Suits(frame) && glm::ivec2(frame.Size) == window_.PixelSize();
  if (veiled) {
    veiled_scene_.Draw(scene_, frame);
  } else {
    veiled_scene_.Forget();
    scene_.Draw(0, window_.PixelSize());
  }
  interface_.Draw(frame, /*with_veil=*/!veiled);
}

engine::Picture FrameRenderer::Capture() {
  veiled_scene_.Forget();
  Draw();
  const glm::ivec2 size = window_.PixelSize();
  const std::size_t row_bytes = std::size_t{4} * size.x;
  engine::Picture picture{size.x, size.y, std::vector<std::uint8_t>(row_bytes * size.y)};
  // OpenGL counts rows from the bottom.
  for (int row = 0; row < size.y; ++row) {
    // The picture's row 0 comes from the highest OpenGL row, size.y - 1.
    glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.Pixels[row * row_bytes]);
  }
  // Whatever alpha the drawing left behind, the picture comes out opaque.
  for (std::size_t alpha = 3; alpha < picture.Pixels.size(); alpha += 4) picture.Pixels[alpha] = 255;
  return picture;
}

}  // namespace platform
