#include "platform/desktop/gl/frame_renderer.h"

#include <GLES3/gl3.h>

namespace platform {

void FrameRenderer::Draw() {
  const glm::ivec2 size = window_.PixelSize();
  scene_.Draw(0, size);
}

engine::Picture FrameRenderer::Capture() {
  Draw();
  const glm::ivec2 size = window_.PixelSize();
  const std::size_t row_bytes = std::size_t{4} * size.x;
  engine::Picture picture{size.x, size.y, std::vector<std::uint8_t>(row_bytes * size.y)};
  // OpenGL counts rows from the bottom.
  for (int row = 0; row < size.y; ++row) {
    glReadPixels(0, size.y - 1 - row, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.Pixels[row * row_bytes]);
  }
  for (std::size_t alpha = 3; alpha < picture.Pixels.size(); alpha += 4) picture.Pixels[alpha] = 255;
  return picture;
}

}  // namespace platform
