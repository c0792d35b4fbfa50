/*
 * Keeps the running viewpoints in one list per engine: enabling appends, disabling removes, and
 * the last entry is live.
 */
#include "engine/camera/viewpoint.h"

#include "engine/assets/template.h"
#include "engine/camera/mixing_camera.h"

namespace engine {

Shot Blend(const Shot& from, const Shot& to, float share) {
  return {glm::mix(from.Position, to.Position, share), glm::slerp(from.Rotation, to.Rotation, share),
          glm::mix(from.FieldOfView, to.FieldOfView, share)};
}

Viewpoint* Viewpoint::Live() {
  const auto& candidates = Current().Use<Candidates>().InOrder;
  return candidates.empty() ? nullptr : candidates.back();
}

void Viewpoint::Read(const Settings& settings) { settings.Read("BlendTime", BlendTime); }

void Viewpoint::WhenEnabled() {
  // A child of a mix stays out of the list, since the mix asks it for its shot directly.
  if (!Owner().Parent()->Get<MixingCamera>()) Current().Use<Candidates>().InOrder.push_back(this);
}

// Erasing a viewpoint that was never listed changes nothing.
void Viewpoint::WhenDisabled() { std::erase(Current().Use<Candidates>().InOrder, this); }

}  // namespace engine
