// Every template that the scene takes from the pool.
#pragma once

#include <string>

namespace velmora::pool {

// Full asset paths, handed as they stand to TakeFromPool and ShowEffectAt. Each must match its
// asset's name to the letter, which is why the spelling Missle stays.
inline const std::string kPulseGreen =
    "Assets/GameData/CombatEffect/Prefab/PulseLaser_projectile_Green.prefab";
inline const std::string kPulseBlue = "Assets/GameData/CombatEffect/Prefab/PulseLaser_projectile_Blue.prefab";
inline const std::string kPlasma = "Assets/GameData/CombatEffect/Prefab/PlasmaGun_projectile.prefab";
inline const std::string kPlasmaRed = "Assets/GameData/CombatEffect/Prefab/PlasmaGun_projectile_Red.prefab";
// Chosen together with its projectile: the EMP cannon pairs kPlasma with this impact for a
// defender, and kPlasmaRed with the red one otherwise.
inline const std::string kPlasmaImpact = "Assets/GameData/CombatEffect/Prefab/PlasmaGun_Impact.prefab";
inline const std::string kPlasmaImpactRed = "Assets/GameData/CombatEffect/Prefab/PlasmaGun_Impact_Red.prefab";
inline const std::string kMissile = "Assets/GameData/CombatEffect/Prefab/Missle.prefab";
inline const std::string kMissileImpact = "Assets/GameData/CombatEffect/Prefab/Missle_Impact.prefab";
inline const std::string kBigExplosion = "Assets/GameData/CombatEffect/Prefab/Explosion_Big.prefab";
inline const std::string kShipExplosion = "Assets/GameData/CombatEffect/Prefab/Explosion_Ship.prefab";
inline const std::string kRobotExplosion = "Assets/GameData/Missiles/Explosion_Robot.prefab";
inline const std::string kNuclearExplosion = "Assets/GameData/Missiles/Effect_Explosion.prefab";
inline const std::string kCarrierWing = "Assets/GameData/Ex_A3/A3-BEx.prefab";

// With numbers that count from 1, the last wing is ReinforcementWing(6). A loop that starts at 0
// has to add 1 before it asks for a path.
inline constexpr int kReinforcementWings = 6;
// `number` counts from 1.
inline std::string ReinforcementWing(int number) {
  // The number lands in the file name: 2 gives "A3-2Ex.prefab".
  return "Assets/GameData/Ex_A3/A3-" + std::to_string(number) + "Ex.prefab";
}

}  // namespace velmora::pool
