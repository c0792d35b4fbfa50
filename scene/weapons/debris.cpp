/*
 * Flies a piece under the scene root by its own drift, spin and shrinking scale, having noted its
 * pose in the building so that Rejoin can restore it.
 */
#include "scene/weapons/debris.h"

#include "engine/core/scene.h"

namespace velmora {
namespace {

constexpr float kLifeSeconds = 8;
constexpr float kDriftPerDistance = 0.7f;  // Pieces farther out fly faster.

}  // namespace

void Debris::Scatter(const engine::Vec3& blast) {
  // Must be noted before the change of parent, while local values still refer to the building.
  home_position_ = Owner().LocalPosition();
  home_rotation_ = Owner().LocalRotation();
  home_scale_ = Owner().LocalScale();
  Owner().SetParent(engine::SceneRoot());

  engine::Random& dice = engine::Dice();
  // A piece 2 units from the blast drifts at 1.4 units a second.
  drift_ = (Owner().Position() - blast) * kDriftPerDistance;
  tumble_ = {dice.Range(-60.0f, 60.0f), dice.Range(-60.0f, 60.0f), dice.Range(-60.0f, 60.0f)};
  full_scale_ = Owner().LocalScale();
  age_ = 0;
  is_scattered_ = true;
}

void Debris::Rejoin(engine::Node& building) {
  is_scattered_ = false;
  Owner().SetParent(building, false);
  Owner().SetLocalPosition(home_position_);
  Owner().SetLocalRotation(home_rotation_);
  Owner().SetLocalScale(home_scale_);
  Owner().SetActive(true);
}

void Debris::EachFrame() {
  if (!is_scattered_) return;
  const float seconds = engine::FrameSeconds();
  age_ += seconds;
  // Only switched off, since Rejoin will need the piece again.
  if (age_ >= kLifeSeconds) return Owner().SetActive(false);
  const float spent = age_ / kLifeSeconds;
  Owner().SetLocalPosition(Owner().LocalPosition() + drift_ * seconds);
  Owner().Rotate(tumble_ * seconds);
  // Shrinks slowly at first: three quarters of the scale is left after 4 seconds, none after 8.
  Owner().SetLocalScale(full_scale_ * (1 - spent * spent));
}

}  // namespace velmora
