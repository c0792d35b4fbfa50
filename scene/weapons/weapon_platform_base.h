// One weapon of a combat unit, with hit points of its own. It picks a live platform of the other side by the
// order its threat level prefers, turns to it, waits out its cooldown and fires in its subclass's way. Aliens
// that find no platform fire at the planet.
//
// The game state's target lists hold a player's platform from when it appears and an alien one from when it
// first takes aim, and neither a moment longer than it runs.
#pragma once

#include <span>
#include <string>

#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace velmora {

class Ammo;
class CombatSystem;

enum class TypeAttack : int { Burst, DOT, Triple, MissleLauncher, Kamikaze };

class WeaponPlatformBase : public engine::Component {
 public:
  enum State : int { kIdle, kTargetChosen, kTurning, kAimed };

  float Value_DefaultBlood = 1;  // Full hit points.
  float Value_Blood = 1;
  float Value_Damage = 0;  // Of a shot, a second of beam or a ram.
  float Value_CoolingTime = 0;
  float Time_Cooling = 0;  // Runs down only while the weapon is aimed.
  int Threat = 1;          // 1 to 4.
  State WeaponState = kIdle;
  bool OpenFire = false;  // The commander's, as of this frame.
  bool IsDefender = false;
  const TypeAttack WeaponType;
  engine::Handle<engine::Node> Target;  // A platform or the planet.
  engine::Handle<CombatSystem> Commander;
  std::span<const int> Seq;  // The threat levels it looks among for a target, in order.

  void Read(const engine::Settings& settings) override;
  void UnderAttack(float damage);
  // The platform falls.
  virtual void KIA();
  // Makes it whole for its unit's next appearance.
  virtual void Rearm();

 protected:
  explicit WeaponPlatformBase(TypeAttack type) : WeaponType(type) {}

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EachFrame() override;

  // Lets off one shot, or keeps a beam burning.
  virtual void Attack() {}
  // Every frame while the weapon is aimed and cool. Unless overridden: one Attack, then a new target.
  virtual void Fire();
  virtual void LoseTarget();
  void BeginCooling() { Time_Cooling = Value_CoolingTime; }
  // Joins its side's target list.
  void Enlist();
  // Takes a projectile from the pool and sends it at the target.
  Ammo& Shoot(const std::string& path);

 private:
  void TurnToTarget();
  void ChooseTarget();
  void StandDown();

  engine::Tween turn_;
  bool is_listed_ = false;
};

}  // namespace velmora
