/*
 * Counts hits on a building and brings it down in the next frame once they are used up. The pieces
 * it scatters are remembered, so that enabling it can put them back.
 */
#include "scene/weapons/build.h"

#include "engine/assets/template.h"
#include "engine/core/scene.h"
#include "scene/surroundings.h"
#include "scene/weapons/debris.h"

namespace velmora {

void Build::Read(const engine::Settings& settings) { settings.Read("Blood", Blood); }

void Build::WhenEnabled() {
  CurBlood = Blood;
  for (const auto& piece : std::exchange(scattered_, {})) piece->Rejoin(Owner());
}

void Build::WhenTriggered(engine::Node& /*other*/) {
  Play3DEvent("3D_MissileHit");
  --CurBlood;
}

void Build::EachFrame() {
  if (CurBlood > 0) return;
  const engine::Node& buildings = *Owner().Parent();
  // Serves as the count of fallen buildings and as the index of the next: after the first falls it
  // is 1, the second child.
  const int next = ++Record().CurHitNum;
  const int count = buildings.ChildCount();
  if (Owner().SiblingIndex() + 1 < count && next < count) buildings.Child(next).SetActive(true);

  for (const auto& child : Owner().Children()) {
    if (auto* piece = child->Get<Debris>()) {
      piece->Scatter(Owner().Position());
      scattered_.emplace_back(piece);
    } else {
      child->SetParent(engine::SceneRoot());  // An explosion, which burns on.
    }
  }
  Owner().SetActive(false);
}

}  // namespace velmora
