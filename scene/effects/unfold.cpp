#include "scene/effects/unfold.h"

#include <algorithm>

#include "engine/assets/template.h"

namespace velmora {

void Unfold::Read(const engine::Settings& settings) {
  settings.Read("From", From);
  if (From <= 1) settings.Source.Fail("From is the parent's scale at the start, above 1");
}

// Each frame after the tweens, so that the part is drawn at the size that goes with the parent's scale of
// that frame.
void Unfold::Pose() {
  const engine::Node* parent = Owner().Parent();
  const float gathered = parent ? parent->LocalScale().x : 1;
  if (gathered <= 0) return Owner().SetLocalScale(engine::Vec3(0));
  const float grown = std::clamp((From - gathered) / (From - 1), 0.0f, 1.0f);
  Owner().SetLocalScale(engine::Vec3(grown / gathered));
}

}  // namespace velmora
