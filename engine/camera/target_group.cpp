/*
 * Reads its members from child elements and moves its node to their weighted mean position in
 * AfterFrame, which comes before the Cameras phase.
 */
#include "engine/camera/target_group.h"

#include "engine/assets/template.h"

namespace engine {

void TargetGroup::Read(const Settings& settings) {
  for (const Element& source : settings.Source.Children) {
    Member& member = Members.emplace_back();
    settings.Nested(source).Read("Target", member.Target);
    source.Read("Weight", member.Weight);
    source.Read("Radius", member.Radius);
  }
}

void TargetGroup::AfterFrame() {
  Vec3 sum(0);
  float total = 0;
  for (const Member& member : Members) {
    const float pull = member.Weight * member.Radius;
    // Skipping these keeps total at zero or above. Pulls of 2 at x 0 and 1 at x 3 give x 1.
    if (pull <= 0 || !member.Target) continue;
    sum += member.Target->Position() * pull;
    total += pull;
  }
  Owner().SetPosition(total > 0 ? sum / total : Owner().Parent()->Position());
}

}  // namespace engine
