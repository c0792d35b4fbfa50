/*
 * Gathers a camera's screen effects into one set of settings, then draws the scene's picture
 * through them into a framebuffer. Draw blurs the picture's bright parts into the glow, makes the
 * veil from that, and ends with a single shader pass that has all three bound. The picture must be
 * a separate target, since the last pass reads it while writing to the framebuffer.
 */
#include "platform/desktop/gl/scene_finish.h"

namespace platform {
namespace {

using engine::Vec2;

template <class Effect>
const Effect* EnabledOn(const engine::Node& node) {
  const Effect* effect = node.Get<Effect>();
  return effect && effect->IsEnabled() ? effect : nullptr;
}

}  // namespace

std::optional<FinishSettings> FinishSettings::Of(const engine::Node& camera) {
  // The stack wins outright: a grade or glow beside it is not read. Without it either of those two
  // may be missing and gets default-made settings, while Veil and Fringe stay 0.
  if (const auto* stack = EnabledOn<engine::CinematicStack>(camera)) {
    return FinishSettings{stack->Grade, stack->Bloom, stack->Veil, stack->Fringe};
  }
  const auto* grade = EnabledOn<engine::ColorGrade>(camera);
  const auto* glow = EnabledOn<engine::Glow>(camera);
  if (!grade && !glow) return std::nullopt;
  return FinishSettings{grade ? grade->Grade : engine::GradeSettings{},
                        glow ? glow->Bloom : engine::GlowSettings{}};
}

void SceneFinish::Haze::Make(const SceneTarget& source, float threshold, SceneArt& art) {
  Result.DrawInto(source.Size() / 4);
  source.BindPicture();
  const SceneShader& bright = art.UseShader("bright");
  bright.Set("u_step", 1.0f / Vec2(source.Size()));
  bright.Set("u_threshold", threshold);
  art.DrawScreen();

  const SceneShader& blur = art.UseShader("blur");
  const auto smear = [&](const SceneTarget& from, SceneTarget& to, Vec2 direction) {
    to.DrawInto(from.Size());
    from.BindPicture();
    blur.Set("u_step", direction / Vec2(from.Size()));
    art.DrawScreen();
  };
  // A pass may not read the picture it writes, hence Scratch; the second pass brings the outcome
  // back into Result.
  smear(Result, Scratch, {1, 0});
  smear(Scratch, Result, {0, 1});
}

void SceneFinish::Draw(const SceneTarget& picture, const FinishSettings& settings, SceneArt& art,
                       GLuint framebuffer) {
  // The veil is made from the glow's picture, so it needs the glow even when Bloom.Strength is 0.
  // For a picture of 1280 by 720 the glow is 320 by 180 and the veil 80 by 45.
  const bool lens = settings.Veil > 0 || settings.Fringe > 0;
  const bool glow = lens || settings.Bloom.Strength > 0;
  glDisable(GL_BLEND);
  if (glow) glow_.Make(picture, settings.Bloom.Threshold, art);
  if (lens) veil_.Make(glow_.Result, 0, art);

  // Making the hazes binds other framebuffers and viewports, so the real target can only be bound
  // after them.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, picture.Size().x, picture.Size().y);
  picture.BindPicture(0);
  glow_.Result.BindPicture(1);
  veil_.Result.BindPicture(2);
  const SceneShader& shader = art.UseShader("finish", lens ? "LENS" : glow ? "GLOW" : "PLAIN");
  shader.Set("u_glow_picture", 1.0f);
  shader.Set("u_veil_picture", 2.0f);
  shader.Set("u_glow", settings.Bloom.Strength);
  shader.Set("u_veil", settings.Veil);
  shader.Set("u_fringe", settings.Fringe);
  shader.Set("u_vignette", settings.Grade.Vignette);
  shader.Set("u_contrast", settings.Grade.Contrast);
  shader.Set("u_saturation", settings.Grade.Saturation);
  shader.Set("u_shadows", settings.Grade.Shadows);
  art.DrawScreen();
}

}  // namespace platform
