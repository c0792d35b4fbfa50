/*
 * Drives a weapon that does its damage by touching the planet. Its frame loop replaces the base's,
 * so the base's turning, cooling and firing play no part. A lone flyer goes through two stages:
 * one random turn, whose end sets is_change_, and then homing. Falling and rearming both end in
 * ReturnToFormation, which clears these stages for the next sortie.
 */
#include "scene/weapons/weapon_kamikaze.h"

#include "engine/core/node_tweens.h"
#include "engine/render/ribbons.h"
#include "scene/battle/combat_system.h"
#include "scene/battle/planets.h"
#include "scene/pool_paths.h"
#include "scene/surroundings.h"

namespace velmora {

using engine::Dice;

void Weapon_Kamikaze::WhenCreated() {
  WeaponPlatformBase::WhenCreated();
  flies_alone_ = Owner().Name.find("A3_B") != std::string::npos;
  org_pos_ = Owner().LocalPosition();
  rig_ = Owner().Get<engine::RigidBody>();
}

void Weapon_Kamikaze::WhenEnabled() { Owner().Require<engine::TrailRenderer>().SetEnabled(true); }

void Weapon_Kamikaze::EachFrame() {
  if (Value_Blood <= 0) return;
  OpenFire = Commander->OpenFire;
  if (!Target && Planets::InstanceOrNull()) Target = &Planets::Instance().Owner();
  if (!OpenFire) return;
  // Called every frame while fire is open, but Enlist adds the weapon only once until it is
  // disabled.
  Enlist();
  if (flies_alone_) Fly();
}

void Weapon_Kamikaze::Fly() {
  rig_->Velocity = Owner().Forward() * static_cast<float>(Dice().Range(5, 8));
  // Only a look-at's first frame plays, and with the usual ease a wing turns too little and circles for ever.
  if (is_change_ && Target) {
    steering_ = engine::TweenLookAt(Owner(), Target->Position(), 3).SetEase(engine::Ease::OutExpo);
  }
  // The exchange lets Wander run once in a sortie; ReturnToFormation makes it possible again.
  if (!std::exchange(is_move_, true)) Wander();
}

void Weapon_Kamikaze::Wander() {
  const float seconds = Dice().Range(1.0f, 2.5f);
  const float pitch = Dice().Range(-30.0f, 80.0f);
  const auto yaw = static_cast<float>(Dice().Range(-30, 30));
  steering_ =
      engine::TweenRotation(Owner(), Owner().Rotation() * engine::FromEuler({pitch, yaw, 0}), seconds);
  steering_.OnComplete([this] { is_change_ = true; });
}

void Weapon_Kamikaze::WhenTriggered(engine::Node& other) {
  if (other.Name != "Planets") return;
  Owner().Require<engine::TrailRenderer>().SetEnabled(false);
  other.Require<Planets>().UnderAttack(Value_Damage);
  KIA();
}

void Weapon_Kamikaze::KIA() {
  WeaponPlatformBase::KIA();
  // The effect has to take the position before ReturnToFormation moves a lone flyer away from the
  // impact.
  ShowEffectAt(flies_alone_ ? pool::kPlasmaImpactRed : pool::kPlasmaImpact, Owner().Position(), 2);
  ReturnToFormation();
}

void Weapon_Kamikaze::Rearm() {
  WeaponPlatformBase::Rearm();
  ReturnToFormation();
}

void Weapon_Kamikaze::ReturnToFormation() {
  if (!flies_alone_) return;
  is_move_ = is_change_ = false;
  // A turn left running would go on rotating the wing after it is back in its place.
  steering_.Kill();
  Owner().SetLocalPosition(org_pos_);
  Owner().SetLocalRotation(engine::kNoRotation);
}

}  // namespace velmora
