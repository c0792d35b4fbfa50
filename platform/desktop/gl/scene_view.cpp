#include "platform/desktop/gl/scene_view.h"

#include <cmath>

#include "engine/core/node.h"

namespace platform {
namespace {

// Shaders' time starts again this often, before single precision makes motion stutter. Whatever
// moves a whole number of thousandths of a repeat a second passes that moment without a jump.
constexpr double kTimeLoop = 1000;

}  // namespace

SceneView::SceneView(const engine::Camera& camera, const engine::Sky& sky, glm::ivec2 size)
    : Sky(sky),
      Eye(camera.Owner().Position()),
      Axes(glm::mat3_cast(camera.Owner().Rotation())),
      LightFrom(Axes * glm::normalize(sky.LightFrom)),
      Time(static_cast<float>(std::fmod(engine::Current().PlaySeconds(), kTimeLoop))) {
  const engine::Vec2 pixels(size);
  const engine::Mat4 projection = camera.ProjectionMatrix(pixels.x / pixels.y);
  ToClip = projection * camera.ViewMatrix();
  Slope = {1 / projection[0][0], 1 / projection[1][1]};
  PixelsPerRadian = pixels.y / 2 / Slope.y;
}

bool SceneView::Sees(const engine::Vec3& center, float radius) const {
  const engine::Vec3 seen = (center - Eye) * Axes;
  const engine::Vec2 outside =
      (glm::abs(engine::Vec2(seen)) - Slope * seen.z) / glm::sqrt(1.0f + Slope * Slope);
  return seen.z > -radius && outside.x < radius && outside.y < radius;
}

void SceneView::Apply(const SceneShader& shader) const {
  shader.Set("u_to_clip", ToClip);
  shader.Set("u_eye", Eye);
  shader.Set("u_time", Time);
  shader.Set("u_light_from", LightFrom);
  shader.Set("u_light", Sky.Light);
  shader.Set("u_ambient", Sky.Ambient);
  shader.Set("u_rim", Sky.Rim);
  shader.Set("u_shine", Sky.Shine);
}

}  // namespace platform
