#include "platform/desktop/gl/ui_veiled_scene.h"

#include <array>

namespace platform {
namespace {

constexpr float kThickEnough = 0.79f;

}  // namespace

bool VeiledScene::Suits(const engine::ui::DrawList& frame) { return frame.Veil.a >= kThickEnough; }

void VeiledScene::Draw(SceneRenderer& scene, const engine::ui::DrawList& frame) {
  const glm::ivec2 size = frame.Size;
  if (frame.Veil.a >= 1) {
    // Nothing of the scene shows through.
    Forget();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(frame.Veil.r, frame.Veil.g, frame.Veil.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  if (!is_whole_ || veil_ != frame.Veil || veiled_.Size() != size) {
    // There is nothing fit to show: the whole picture at once.
    veil_ = frame.Veil;
    Paint(scene, size, {Step::Backdrop, Step::Foreground, Step::Finish});
    Veil(size);
    is_whole_ = true;
    next_step_ = 0;
  } else {
    // One step a frame spreads the cost of a picture over three, none of which is slow.
    constexpr std::array kSteps{Step::Backdrop, Step::Foreground, Step::Finish};
    const Step step = kSteps.at(static_cast<std::size_t>(next_step_));
    next_step_ = (next_step_ + 1) % static_cast<int>(kSteps.size());
    Paint(scene, size, {step});
    if (step == Step::Finish) Veil(size);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  veiled_.CopyToBound();
}

void VeiledScene::Paint(SceneRenderer& scene, glm::ivec2 size, std::initializer_list<Step> steps) {
  if (veil_.a >= 1) return;
  small_.DrawInto(size / 2);
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  scene.DrawSteps(static_cast<GLuint>(framebuffer), small_.Size(), steps);
}

void VeiledScene::Veil(glm::ivec2 size) {
  veiled_.DrawInto(size);
  glClearColor(veil_.r * veil_.a, veil_.g * veil_.a, veil_.b * veil_.a, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (veil_.a >= 1) return;
  glEnable(GL_BLEND);
  glBlendColor(0, 0, 0, 1 - veil_.a);
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE);
  small_.BindPicture();
  art_.UseShader("copy");
  art_.DrawScreen();
}

}  // namespace platform
