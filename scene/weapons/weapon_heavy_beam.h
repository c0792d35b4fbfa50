// Burns for a while, then cools. Its node's children are its beams, which hurt whatever is in their way.
#pragma once

#include <vector>

#include "scene/weapons/weapon_platform_base.h"

namespace velmora {

class Weapon_HeavyBeam : public WeaponPlatformBase {
 public:
  Weapon_HeavyBeam() : WeaponPlatformBase(TypeAttack::DOT) {}

  float Value_ShotTime = 0;  // Seconds that it burns.
  float Time_StayShot = 0;   // Of those, still to come.
  std::vector<engine::Handle<Ammo>> Beam;

  void Read(const engine::Settings& settings) override;
  void KIA() override;

 private:
  void WhenCreated() override;
  void Fire() override;
  void LoseTarget() override;
  void Attack() override;
};

}  // namespace velmora
