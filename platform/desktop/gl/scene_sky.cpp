/*
 * Paints the nebula and blends the bright stars over it. While the view and the sky stay the same,
 * the nebula is copied from a kept picture; the stars are drawn anew each time.
 */
#include "platform/desktop/gl/scene_sky.h"

namespace platform {
namespace {

constexpr int kSkyCells = 8;  // Along each side of the picture.
constexpr float kBrightStars = 1500;

}  // namespace

void SceneSky::Draw(SceneArt& art, const SceneView& view, glm::ivec2 size) {
  const engine::Sky& sky = view.Sky;
  const glm::mat3 rays(view.Axes[0] * view.Slope.x, view.Axes[1] * view.Slope.y, view.Axes[2]);
  // DrawNebula takes its changing inputs from the look alone. Any new one must join Look, or the
  // kept picture would go stale unnoticed.
  const Look look{size, rays, sky.Ground, sky.Nebula, sky.Wisps, sky.Shift, sky.Stars};
  const bool is_still = std::exchange(previous_, look) == look;

  glDisable(GL_BLEND);
  // With one new look three times running, the first is drawn directly, the second into kept_ and
  // then copied, and the third only copied. A moving camera thus does not pay for a copy.
  if (is_still && kept_look_ != look) {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    kept_.DrawInto(size);
    DrawNebula(art, look);
    kept_look_ = look;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }
  if (is_still) {
    kept_.CopyToBound();
  } else {
    DrawNebula(art, look);
  }

  glEnable(GL_BLEND);
  const SceneShader& stars = art.UseShader("stars");
  view.Apply(stars);
  stars.Set("u_pixels_per_radian", view.PixelsPerRadian);
  art.DrawGenerated(GL_POINTS, static_cast<int>(kBrightStars * sky.Stars));
}

void SceneSky::DrawNebula(SceneArt& art, const Look& look) {
  const SceneShader& shader = art.UseShader("sky");
  art.BindPicture("sky/nebula");
  shader.Set("u_cells", static_cast<float>(kSkyCells));
  shader.Set("u_rays", look.Rays);
  shader.Set("u_ground", look.Ground);
  shader.Set("u_nebula", look.Nebula);
  shader.Set("u_wisps", look.Wisps);
  shader.Set("u_shift", look.Shift);
  shader.Set("u_stars", look.Stars);
  art.DrawGenerated(GL_TRIANGLES, kSkyCells * kSkyCells * 6);
}

}  // namespace platform
