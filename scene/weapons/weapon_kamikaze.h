// A rammer: it falls when it touches the planet, and takes a piece of the shield with it. One whose name
// contains "A3_B" flies by itself, wandering at first; the others are carried there by their formation.
#pragma once

#include "engine/physics/rigid_body.h"
#include "scene/weapons/weapon_platform_base.h"

namespace velmora {

class Weapon_Kamikaze : public WeaponPlatformBase {
 public:
  Weapon_Kamikaze() : WeaponPlatformBase(TypeAttack::Kamikaze) {}

  void KIA() override;
  void Rearm() override;
  void WhenTriggered(engine::Node& other) override;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;

  void Fly();
  void Wander();
  void ReturnToFormation();

  bool flies_alone_ = false;
  bool is_move_ = false;    // It has begun to wander.
  bool is_change_ = false;  // It has done so, and homes on the planet.
  engine::Tween steering_;
  engine::Vec3 org_pos_{0};
  engine::Handle<engine::RigidBody> rig_;
};

}  // namespace velmora
