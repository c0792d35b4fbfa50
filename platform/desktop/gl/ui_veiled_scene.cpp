#include "platform/desktop/gl/ui_veiled_scene.h"

namespace platform {
namespace {

constexpr float kThickEnough = 0.79f;
constexpr int kFramesPerRefresh = 3;

}  // namespace

bool VeiledScene::Suits(const engine::ui::DrawList& frame) { return frame.Veil.a >= kThickEnough; }

void VeiledScene::Draw(SceneRenderer& scene, const engine::ui::DrawList& frame) {
  const glm::ivec2 size = frame.Size;
  if (--frames_left_ <= 0 || veil_ != frame.Veil || veiled_.Size() != size) {
    veil_ = frame.Veil;
    frames_left_ = kFramesPerRefresh;
    Refresh(scene, size);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  veiled_.CopyToBound();
}

void VeiledScene::Refresh(SceneRenderer& scene, glm::ivec2 size) {
  const bool shows_through = veil_.a < 1;
  if (shows_through) {
    small_.DrawInto(size / 2);
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    scene.Draw(framebuffer, small_.Size());
  }

  veiled_.DrawInto(size);
  glClearColor(veil_.r * veil_.a, veil_.g * veil_.a, veil_.b * veil_.a, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!shows_through) return;
  glEnable(GL_BLEND);
  glBlendColor(0, 0, 0, 1 - veil_.a);
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE);
  small_.BindPicture();
  art_.UseShader("copy");
  art_.DrawScreen();
}

}  // namespace platform
