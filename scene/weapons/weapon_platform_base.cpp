/*
 * Takes a weapon through choosing a target, turning, waiting out its cooldown and firing, one
 * state at a time from EachFrame. The sides find each other through shared lists, one for each
 * side and threat level: ListOf gives the list, Enlist joins it, WhenDisabled leaves it and
 * ChooseTarget searches the other side's. LoseTarget leads back to the start, after a shot, a fall
 * or the target's disappearance.
 */
#include "scene/weapons/weapon_platform_base.h"

#include <array>

#include "engine/assets/template.h"
#include "engine/core/node_tweens.h"
#include "scene/battle/combat_system.h"
#include "scene/battle/planets.h"
#include "scene/surroundings.h"
#include "scene/weapons/ammo.h"

namespace velmora {
namespace {

using Preferences = std::array<std::vector<int>, 4>;  // By threat level.
const Preferences kPlayerPreferences = {{{1, 2, 3}, {2, 1, 3, 4}, {3, 2, 4, 1}, {4, 3, 2, 1}}};
const Preferences kAlienPreferences = {{{1, 2, 3, 4}, {1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 2, 1}}};

auto& ListOf(bool defenders, int threat) {
  return (defenders ? Data().DefencePlatform : Data().AttackPlatform)[threat - 1];
}

// Keeps weapons that appear together from firing in step.
float FirstCooldown() { return engine::Dice().Range(0.0f, 3.0f); }

}  // namespace

void WeaponPlatformBase::Read(const engine::Settings& settings) {
  // Full hit points also set the present ones, unless Value_Blood is given too, so the order of
  // these reads matters: 5 alone starts at 5, while 5 with a Value_Blood of 3 starts at 3.
  if (settings.Read("Value_DefaultBlood", Value_DefaultBlood)) Value_Blood = Value_DefaultBlood;
  settings.Read("Value_Blood", Value_Blood);
  settings.Read("Value_Damage", Value_Damage);
  settings.Read("Value_CoolingTime", Value_CoolingTime);
  settings.Read("Threat", Threat);
  settings.Read("IsDefender", IsDefender);
  settings.Read("Commander", Commander);
  if (Threat < 1 || Threat > 4) settings.Source.Fail("Threat goes from 1 to 4");
}

void WeaponPlatformBase::WhenCreated() {
  Time_Cooling = FirstCooldown();
  Seq = (IsDefender ? kPlayerPreferences : kAlienPreferences)[Threat - 1];
  IsDefender = Commander->IsDefence;
}

void WeaponPlatformBase::WhenEnabled() {
  if (Target) WeaponState = kTargetChosen;
  if (IsDefender) Enlist();
}

void WeaponPlatformBase::WhenDisabled() {
  turn_.Kill();
  // IsDefender and Threat pick the list to leave, so neither may change while the weapon is
  // listed.
  if (std::exchange(is_listed_, false)) std::erase(ListOf(IsDefender, Threat), this);
}

void WeaponPlatformBase::Enlist() {
  if (!std::exchange(is_listed_, true)) ListOf(IsDefender, Threat).emplace_back(this);
}

void WeaponPlatformBase::EachFrame() {
  if (Value_Blood <= 0) return;
  OpenFire = Commander->OpenFire;
  if (!Target) return ChooseTarget();
  if (OpenFire && WeaponState == kTargetChosen) TurnToTarget();
  if (OpenFire && WeaponState == kAimed) {
    Owner().LookAt(Target->Position());
    if (Time_Cooling > 0) {
      Time_Cooling -= engine::FrameSeconds();
    } else {
      Fire();
    }
  }
  // Fire may just have cleared the target, hence the second test of it.
  if (Target && !Target->IsActiveInWorld()) LoseTarget();
}

void WeaponPlatformBase::ChooseTarget() {
  for (const int threat : Seq) {
    const auto& enemies = ListOf(!IsDefender, threat);
    if (enemies.empty()) continue;
    Target = &enemies[engine::Dice().Range(0, static_cast<int>(enemies.size()))]->Owner();
    break;
  }
  if (!Target && !IsDefender && Planets::InstanceOrNull()) Target = &Planets::Instance().Owner();
  if (Target) WeaponState = kTargetChosen;
}

void WeaponPlatformBase::TurnToTarget() {
  turn_ = engine::TweenLookAt(Owner(), Target->Position(), 1).OnComplete([this] { WeaponState = kAimed; });
  if (!IsDefender) Enlist();
  WeaponState = kTurning;
}

// Attack comes first because a shot takes its target from Target, which LoseTarget clears. The new
// cooldown runs down only once the next target is aimed at: with 2 seconds of cooling, a frame to
// choose and a one-second turn, shots come about 3 seconds apart at best.
void WeaponPlatformBase::Fire() {
  Attack();
  LoseTarget();
  BeginCooling();
}

void WeaponPlatformBase::LoseTarget() {
  // A turn that ended later would mark the weapon as aimed at a target it had not turned to.
  turn_.Kill();
  Target = nullptr;
  WeaponState = kIdle;
}

Ammo& WeaponPlatformBase::Shoot(const std::string& path) {
  engine::Node& shot = TakeFromPool(path, Owner().Position() + Owner().Forward());
  shot.SetRotation(Owner().Rotation());
  Ammo& ammo = shot.Require<Ammo>();
  ammo.Damage = Value_Damage;
  ammo.Target = Target;
  return ammo;
}

void WeaponPlatformBase::UnderAttack(float damage) {
  Value_Blood -= damage;
  if (Value_Blood <= 0) KIA();
}

void WeaponPlatformBase::KIA() {
  --Commander->TeamSize;
  StandDown();
  Time_Cooling = FirstCooldown();
  Owner().SetActive(false);
}

void WeaponPlatformBase::Rearm() {
  StandDown();
  Owner().SetActive(true);
}

void WeaponPlatformBase::StandDown() {
  LoseTarget();
  OpenFire = false;
  Value_Blood = Value_DefaultBlood;
}

}  // namespace velmora
