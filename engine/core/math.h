// Space is left-handed: x points right, y up and z forward. Angles are degrees, and Euler angles
// turn about z first, then x, then y.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Color = glm::vec4;  // Red, green, blue, alpha.
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

Quat FromEuler(const Vec3& degrees);
// Each angle lies in [0, 360).
Vec3 ToEuler(const Quat& rotation);
// The rotation whose forward axis is `direction`; no rotation for a zero direction.
Quat LookRotation(const Vec3& direction, const Vec3& up = kUp);
// Equal but for rounding.
bool Nearly(const Vec3& a, const Vec3& b);

}  // namespace engine
