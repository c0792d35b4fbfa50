/*
 * Spends a burn time that is counted down by one frame at each call of Fire, then refills it and
 * cools. Beams are switched on as needed and get the damage and the time left.
 */
#include "scene/weapons/weapon_heavy_beam.h"

#include "engine/assets/template.h"
#include "scene/weapons/ammo.h"

namespace velmora {

void Weapon_HeavyBeam::Read(const engine::Settings& settings) {
  WeaponPlatformBase::Read(settings);
  settings.Read("Value_ShotTime", Value_ShotTime);
}

void Weapon_HeavyBeam::WhenCreated() {
  WeaponPlatformBase::WhenCreated();
  Time_StayShot = Value_ShotTime;
  for (const auto& child : Owner().Children()) Beam.emplace_back(&child->Require<Ammo>());
}

void Weapon_HeavyBeam::Fire() {
  if (Time_StayShot > 0) {
    Time_StayShot -= engine::FrameSeconds();
    Attack();
  } else {
    Time_StayShot = Value_ShotTime;
    BeginCooling();
  }
}

void Weapon_HeavyBeam::Attack() {
  for (const auto& beam : Beam) {
    // A burning beam is left alone.
    if (beam->Owner().IsActive()) continue;
    beam->Damage = Value_Damage;
    // If the target is lost 1 second into a burn of 3, the beams come back with about 2 seconds.
    // LoseTarget keeps the rest, while KIA refills it.
    beam->LifeTime = Time_StayShot;
    beam->Owner().SetActive(true);
  }
}

void Weapon_HeavyBeam::LoseTarget() {
  WeaponPlatformBase::LoseTarget();
  for (const auto& beam : Beam) beam->Owner().SetActive(false);
}

void Weapon_HeavyBeam::KIA() {
  WeaponPlatformBase::KIA();
  Time_StayShot = Value_ShotTime;
}

}  // namespace velmora
