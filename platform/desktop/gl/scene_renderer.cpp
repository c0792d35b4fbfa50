/*
 * Draws the scene from the main camera as a backdrop, a foreground laid over it and a finishing
 * pass. Each run first gathers the running renderers into globes, meshes and sprites, which its
 * steps then share. The backdrop goes straight into the picture, while the foreground gets a
 * target of its own with a depth buffer and is blended on where coverage says it may have drawn.
 * With screen effects on, both go into picture_, which keeps its content between runs, and Finish
 * takes it to the framebuffer.
 */
#include "platform/desktop/gl/scene_renderer.h"

#include "engine/core/log.h"

namespace platform {
namespace {

using engine::RenderPass;

// In a window with more pixels than this they are fine enough to do without supersampling. Below it, half as
// many again in each direction smooth the edges nearly as well as twice as many, at little over half the
// cost.
constexpr int kMostSupersampledPixels = 1'500'000;
constexpr int kSupersampledTimes = 3, kSupersampledPer = 2;

void Bind(GLuint framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void ClearTo(const engine::Color& color, GLbitfield buffers) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(buffers);
}

}  // namespace

void SceneRenderer::Attempt(const auto& step) {
  try {
    step();
  } catch (const std::exception& error) {
    // insert tells whether the message is new, so a failure that comes back in every frame is
    // logged once. GL state that the step had already changed stays changed.
    if (reported_.insert(error.what()).second) engine::LogError(error.what());
  }
}

void SceneRenderer::Draw(GLuint framebuffer, glm::ivec2 size) {
  Run(framebuffer, size, {Step::Backdrop, Step::Foreground, Step::Finish}, /*supersampled=*/true);
}

void SceneRenderer::DrawSteps(GLuint framebuffer, glm::ivec2 size, std::initializer_list<Step> steps) {
  Run(framebuffer, size, steps, /*supersampled=*/false);
}

void SceneRenderer::Run(GLuint framebuffer, glm::ivec2 size, std::initializer_list<Step> steps,
                        bool supersampled) {
  // glClear obeys the scissor, so a rectangle left on by other drawing would keep part of the
  // picture from being cleared.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glActiveTexture(GL_TEXTURE0);
  Bind(framebuffer, size);
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return ClearTo(plain_sky_.Ground, GL_COLOR_BUFFER_BIT);

  const SceneView view(*camera, engine::Sky::Newest() ? *engine::Sky::Newest() : plain_sky_, size);
  const auto finish = FinishSettings::Of(camera->Owner());
  Gather(view);

  // Every shader writes premultiplied colour; pure light has no alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const auto bind_picture = [&] { finish ? picture_.DrawInto(size) : Bind(framebuffer, size); };
  for (const Step step : steps) {
    if (step == Step::Backdrop) {
      bind_picture();
      Attempt([&] { DrawBackdrop(*camera, view, size); });
    } else if (step == Step::Foreground && !coverage_.IsEmpty()) {
      // A size of 1280 by 720 has 921,600 pixels, so its foreground is drawn at 1920 by 1080. A
      // window of 1920 by 1080 is already over the limit and keeps its own size.
      DrawForeground(view, supersampled && size.x * size.y <= kMostSupersampledPixels
                               ? size * kSupersampledTimes / kSupersampledPer
                               : size);
      // DrawForeground leaves its own target and viewport bound, so the picture has to be bound
      // again before the copy.
      bind_picture();
      foreground_.BindPicture();
      Attempt([&] {
        art_.UseShader("copy");
        // Blending is still on from DrawForeground, so the backdrop shows through wherever
        // foreground_ kept its transparent ground.
        coverage_.Draw(art_, size);
      });
    } else if (step == Step::Finish && finish) {
      Attempt([&] { finish_.Draw(picture_, *finish, art_, framebuffer); });
    }
  }
  glBindVertexArray(0);
  art_.EndFrame();
}

void SceneRenderer::Gather(const SceneView& view) {
  globes_.Clear();
  meshes_.Clear();
  sprites_.Clear();
  backdrop_sprites_.Clear();

  for (const engine::MeshRenderer* renderer : engine::MeshRenderer::Running()) {
    // Each renderer has an attempt to itself, so one whose art throws does not stop those after
    // it.
    Attempt([&] {
      if (const engine::Material& material = *renderer->SharedMaterial();
          material.Pass == RenderPass::Globe) {
        globes_.Add(renderer->Owner(), material, view);
      } else {
        meshes_.Add(*renderer, art_, view, sprites_);
      }
    });
  }
  for (const engine::Particles* particles : engine::Particles::Running()) {
    // One buffer serves all the particles in turn, so it must be emptied before each Emit or the
    // last system's sparks would be added again.
    sparks_.clear();
    particles->Emit(sparks_);
    for (const engine::Spark& spark : sparks_)
      (particles->Backdrop ? backdrop_sprites_ : sprites_).Add(particles->Texture, spark, view);
  }
  for (const engine::Halo* halo : engine::Halo::Running()) {
    (halo->Backdrop ? backdrop_sprites_ : sprites_).Add(halo->Texture, halo->AsSpark(), view);
  }
  for (const engine::LineRenderer* line : engine::LineRenderer::Running())
    Attempt([&] { sprites_.Add(*line, view); });
  for (const engine::TrailRenderer* trail : engine::TrailRenderer::Running())
    Attempt([&] { sprites_.Add(*trail, view); });

  // Coverage has to wait until the meshes and sprites are all in, lamps included. Globes and
  // backdrop sprites are left out, since they put no colour into foreground_.
  coverage_.Clear();
  meshes_.Cover(coverage_, view);
  sprites_.Cover(coverage_, view);
}

void SceneRenderer::DrawBackdrop(const engine::Camera& camera, const SceneView& view, glm::ivec2 size) {
  glEnable(GL_BLEND);
  if (camera.Clear == engine::CameraClear::Sky) {
    sky_.Draw(art_, view, size);
  } else {
    ClearTo(camera.Background, GL_COLOR_BUFFER_BIT);
  }
  globes_.Draw(art_, view);
  meshes_.Draw(RenderPass::Backdrop, art_, view);
  backdrop_sprites_.Draw(art_, view);
}

void SceneRenderer::DrawForeground(const SceneView& view, glm::ivec2 size) {
  foreground_.DrawInto(size);
  // The depth mask governs glClear as well, and the end of this method leaves it off, so without
  // this line the next frame would keep the old depths.
  glDepthMask(GL_TRUE);
  ClearTo(engine::Color(0), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  // The globes' colour is already in the backdrop. Their depth must be in place before the meshes
  // are drawn, so that a piece behind a planet fails the depth test.
  Attempt([&] { globes_.DrawDepth(art_, view); });
  Attempt([&] { meshes_.Draw(RenderPass::Solid, art_, view); });

  // Light and sprites are still tested against the solid depths but write none, so they blend with
  // one another instead of hiding what is drawn after them.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  Attempt([&] { meshes_.Draw(RenderPass::Light, art_, view); });
  Attempt([&] { sprites_.Draw(art_, view); });
  glDisable(GL_DEPTH_TEST);
}

}  // namespace platform
