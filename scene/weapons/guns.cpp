/*
 * Picks each weapon's projectile and impact effect, by side where the two sides differ, and leaves
 * the launch to Shoot.
 */
#include "scene/weapons/guns.h"

#include "scene/pool_paths.h"
#include "scene/surroundings.h"
#include "scene/weapons/ammo.h"

namespace velmora {

void Weapon_LightBeam::Attack() { Shoot(IsDefender ? pool::kPulseGreen : pool::kPulseBlue); }

void Weapon_EMPCannon::Fire() {
  Attack();
  const auto follow_up = [this] { Attack(); };
  // Follows the first shot at 0.25 and 0.5 seconds. Cooling starts now, not after the last shot.
  After(0.25, *this, follow_up, 2);
  BeginCooling();
}

void Weapon_EMPCannon::Attack() {
  Ammo& ammo = Shoot(IsDefender ? pool::kPlasma : pool::kPlasmaRed);
  ammo.ImpactResPath = IsDefender ? pool::kPlasmaImpact : pool::kPlasmaImpactRed;
}

void Weapon_MissleLauncher::Attack() { Shoot(pool::kMissile).ImpactResPath = pool::kMissileImpact; }

}  // namespace velmora
