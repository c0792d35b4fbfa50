/*
 * Derives the view and projection from the node's pose, leaving its scale out, and the lens
 * settings.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/template.h"

namespace engine {

Mat4 Camera::ViewMatrix() const {
  return glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  constexpr float kComposedAspect = 9.0f / 16;
  // Tangent of half the vertical angle. Aspect 0.45 widens it by 0.5625 / 0.45 = 1.25, which keeps
  // the width seen at 9:16.
  const float slope = std::tan(glm::radians(FieldOfView) / 2) * std::max(1.0f, kComposedAspect / aspect);
  return glm::perspectiveLH_NO(2 * std::atan(slope), aspect, Near, Far);
}

void Camera::Read(const Settings& settings) {
  settings.Read("FieldOfView", FieldOfView);
  settings.Read("Near", Near);
  settings.Read("Far", Far);
  settings.Read("Background", Background);
}

}  // namespace engine
