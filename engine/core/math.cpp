/*
 * Turns Euler angles into quaternions and back, and builds the rotation that faces a direction.
 * ToEuler picks its matrix elements to undo the y, x, z product in FromEuler, so a change to one
 * order must be made in both.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Quat FromEuler(const Vec3& degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float sin_x = glm::clamp(-axes[2].y, -1.f, 1.f);
  Vec3 radians{std::asin(sin_x), 0, 0};
  if (std::abs(sin_x) < 0.99999f) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  return glm::mod(glm::degrees(radians) + 360.f, 360.f);
}

Quat LookRotation(const Vec3& direction, const Vec3& up) {
  constexpr float kTiny = 1e-12f;
  if (glm::dot(direction, direction) < kTiny) return kNoRotation;
  const Vec3 forward = glm::normalize(direction);
  Vec3 right = glm::cross(up, forward);
  // With `up` along `forward` the cross product vanishes, so another axis stands in: kForward when
  // looking straight up.
  if (glm::dot(right, right) < kTiny)
    right = glm::cross(forward, std::abs(forward.z) < 0.9f ? kForward : kUp);
  right = glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

bool Nearly(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) < 1e-10f; }

}  // namespace engine
