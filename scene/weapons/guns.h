// The three weapons that fire projectiles from the pool.
#pragma once

#include "scene/weapons/weapon_platform_base.h"

namespace velmora {

// One pulse, then a new target.
class Weapon_LightBeam : public WeaponPlatformBase {
 public:
  Weapon_LightBeam() : WeaponPlatformBase(TypeAttack::Burst) {}

 private:
  void Attack() override;
};

// Three shots a quarter of a second apart. It keeps its target, and the later two go off whatever happens.
class Weapon_EMPCannon : public WeaponPlatformBase {
 public:
  Weapon_EMPCannon() : WeaponPlatformBase(TypeAttack::Triple) {}

 private:
  void Fire() override;
  void Attack() override;
};

// One homing missile, then a new target. The aliens never aim at a launcher of the player's.
class Weapon_MissleLauncher : public WeaponPlatformBase {
 public:
  Weapon_MissleLauncher() : WeaponPlatformBase(TypeAttack::MissleLauncher) {}

 private:
  void WhenEnabled() override {}
  void Attack() override;
};

}  // namespace velmora
