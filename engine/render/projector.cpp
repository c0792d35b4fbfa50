/*
 * Tests whether a sphere reaches into the projector's box, and reads the box and material from
 * settings.
 */
#include "engine/render/projector.h"

#include "engine/assets/template.h"

namespace engine {

bool Projector::Reaches(const Vec3& center, float radius) const {
  const Vec3 local = glm::inverse(Owner().Rotation()) * (center - Owner().Position());
  const Vec2 side(OrthographicSize);
  // Clamping gives the box's nearest point: for sides of 1, a centre at x = 3 is 2 away.
  return glm::distance(local, glm::clamp(local, Vec3(-side, NearClip), Vec3(side, FarClip))) <= radius;
}

void Projector::Read(const Settings& settings) {
  settings.Read("NearClip", NearClip);
  settings.Read("FarClip", FarClip);
  settings.Read("OrthographicSize", OrthographicSize);
  settings.Read("material", material_);
}

}  // namespace engine
