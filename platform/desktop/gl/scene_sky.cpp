#include "platform/desktop/gl/scene_sky.h"

namespace platform {
namespace {

constexpr int kSkyCells = 8;  // Along each side of the picture.
constexpr float kBrightStars = 1500;

}  // namespace

void DrawSky(SceneArt& art, const SceneView& view) {
  glDisable(GL_BLEND);
  const SceneShader& nebula = art.UseShader("sky");
  art.BindPicture("sky/nebula");
  nebula.Set("u_cells", static_cast<float>(kSkyCells));
  nebula.Set("u_rays", glm::mat3(view.Axes[0] * view.Slope.x, view.Axes[1] * view.Slope.y, view.Axes[2]));
  nebula.Set("u_ground", view.Sky.Ground);
  nebula.Set("u_nebula", view.Sky.Nebula);
  nebula.Set("u_wisps", view.Sky.Wisps);
  nebula.Set("u_shift", view.Sky.Shift);
  nebula.Set("u_stars", view.Sky.Stars);
  art.DrawGenerated(GL_TRIANGLES, kSkyCells * kSkyCells * 6);

  glEnable(GL_BLEND);
  const SceneShader& stars = art.UseShader("stars");
  view.Apply(stars);
  stars.Set("u_pixels_per_radian", view.PixelsPerRadian);
  art.DrawGenerated(GL_POINTS, static_cast<int>(kBrightStars * view.Sky.Stars));
}

}  // namespace platform
