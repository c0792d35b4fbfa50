/*
 * Places and sizes the sphere by its node, and lists the collider with Physics while it is
 * enabled.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/physics/physics.h"

namespace engine {

Vec3 Collider::WorldCenter() const { return Owner().ToWorld(Center); }

float Collider::WorldRadius() const {
  const Vec3 scale = glm::abs(Owner().WorldScale());
  // The largest axis counts, so the sphere stays round: Radius 0.5 at scale (1, -3, 2) gives 1.5.
  return Radius * std::max({scale.x, scale.y, scale.z});
}

void Collider::Read(const Settings& settings) {
  settings.Read("Radius", Radius);
  settings.Read("Center", Center);
  if (std::vector<int> layers; settings.Read("Touches", layers)) {
    Touches = 0;
    for (const int layer : layers) {
      if (layer < 0 || layer > 31) settings.Source.Fail("layers go from 0 to 31");
      Touches |= MaskOf(layer);
    }
  }
}

void Collider::WhenEnabled() {
  // Makes the next sweep start where the collider now stands, not where it was switched off.
  last_frame_ = kNever;
  touching_.clear();
  Current().Use<Physics>().colliders_.push_back(this);
}

void Collider::WhenDisabled() { std::erase(Current().Use<Physics>().colliders_, this); }

}  // namespace engine
