/*
 * Moves, aims and ends a shot according to its ammoType. Enabling the node resets its state, and
 * each frame then flies it forward or, for a beam, casts a ray. Damage from a touch or a ray goes
 * through Hurt, and AutoDistory is the one way out for a shot that hits, expires or loses its
 * target.
 */
#include "scene/weapons/ammo.h"

#include "engine/assets/template.h"
#include "engine/core/node_tweens.h"
#include "engine/physics/physics.h"
#include "engine/render/ribbons.h"
#include "scene/battle/planets.h"
#include "scene/material_names.h"
#include "scene/surroundings.h"
#include "scene/weapons/weapon_platform_base.h"

namespace velmora {
namespace {

using engine::Vec3;

constexpr float kLaunchDelay = 0.2f;
constexpr float kTrailSeconds = 0.5f;

// A victim with neither component takes no damage, and nothing reports it.
void Hurt(engine::Node& victim, float damage) {
  if (auto* platform = victim.Get<WeaponPlatformBase>()) {
    platform->UnderAttack(damage);
  } else if (auto* planet = victim.Get<Planets>()) {
    planet->UnderAttack(damage);
  }
}

}  // namespace

void Ammo::Read(const engine::Settings& settings) {
  if (std::string type; settings.Read("ammoType", type)) {
    // Unknown names are rejected here, because the choice below would turn them into Bullet.
    // Without the setting, the default stays.
    if (type != "Bullet" && type != "Missle" && type != "Beam")
      settings.Source.Fail("there is no ammo " + type);
    ammoType = type == "Beam" ? AmmoType::Beam : type == "Missle" ? AmmoType::Missle : AmmoType::Bullet;
  }
  settings.Read("Velocity", Velocity);
  settings.Read("LifeTime", LifeTime);
  settings.Read("ImpactResPath", ImpactResPath);
  settings.Read("MaxLength", MaxLength);
  settings.Read("MaxWidth", MaxWidth);
  settings.Read("UVspeed", UVspeed);
}

void Ammo::WhenCreated() {
  if (ammoType == AmmoType::Missle) trail_ = &Owner().Require<engine::TrailRenderer>();
  if (ammoType == AmmoType::Beam) {
    // A random start keeps neighbouring beams from scrolling in step.
    uv_random_ = engine::Dice().Range(0.0f, 5.0f);
    line_ = &Owner().Require<engine::LineRenderer>();
    if (Owner().ChildCount() > 0) fx_impact_ = &Owner().Child(0);
  }
}

void Ammo::WhenEnabled() {
  // LifeTime is read only here, so it must be set before the node is enabled, as Weapon_HeavyBeam
  // does.
  cur_life_time_ = LifeTime;
  if (line_) line_->SetPosition(1, Vec3(0));
  if (trail_) {
    // Keeps a reused missile from drawing a trail from where it last was. Home gives the trail its
    // length back after the launch delay.
    trail_->Time = 0;
    trail_->Clear();
    is_active_ = false;
    delay_time_ = kLaunchDelay;
  }
}

void Ammo::EachFrame() {
  if (cur_life_time_ <= 0) return AutoDistory();
  const float seconds = engine::FrameSeconds();
  cur_life_time_ -= seconds;

  if (ammoType == AmmoType::Beam) {
    ScrollBeam(seconds);
    return RayCast(seconds);
  }
  if (ammoType == AmmoType::Missle) Home(seconds);
  // Home may have just ended the missile, hence the check before it is moved.
  if (IsRunning()) Owner().SetPosition(Owner().Position() + Owner().Forward() * Velocity);
}

void Ammo::Home(float seconds) {
  if (!is_active_) {
    delay_time_ -= seconds;
    is_active_ = delay_time_ <= 0;
    if (is_active_) trail_->Time = kTrailSeconds;
  } else if (Target && Target->IsActiveInWorld()) {
    steering_ = engine::TweenLookAt(Owner(), Target->Position(), 0.5f);
  } else {
    AutoDistory();
  }
}

void Ammo::ScrollBeam(float seconds) {
  uv_move_ += seconds;
  // With the default UVspeed of -6, a second scrolls six whole tiles, so the jump back to 0 hardly
  // shows. A fractional speed would make it visible.
  if (uv_move_ > 1) uv_move_ = 0;
  line_->OwnMaterial()->SetTextureOffset(kMainTexture, {uv_random_ + uv_move_ * UVspeed, 0});
}

void Ammo::RayCast(float seconds) {
  const Vec3 origin = Owner().Position(), forward = Owner().Forward();
  const auto hit = engine::Current().Use<engine::Physics>().Raycast(origin, forward, MaxLength,
                                                                    engine::MaskOf(kCombatLayer));
  const float length = hit ? hit->Distance : MaxLength;
  line_->SetPosition(1, {0, 0, length});
  // Tiles follow the length, so the texture is not stretched: with a MaxWidth of 1, a hit at 20
  // gives 2 tiles and a miss at 60 gives 6.
  line_->OwnMaterial()->SetTextureScale(kMainTexture, {length * MaxWidth / 10, 1});
  // On a hit the effect sits half a unit short of the surface.
  if (fx_impact_) fx_impact_->SetPosition(origin + forward * (hit ? length - 0.5f : length));
  if (hit) Hurt(*hit->Object, Damage * seconds);
}

void Ammo::WhenTriggered(engine::Node& other) {
  // The target may be a child of what is touched, so a touch of its parent counts too.
  if (ammoType == AmmoType::Beam || !Target || (Target != &other && Target->Parent() != &other)) return;
  Hurt(other, Damage);
  AutoDistory();
}

void Ammo::AutoDistory() {
  Owner().SetActive(false);
  if (ammoType == AmmoType::Beam) return;
  // A turn still running would go on rotating the node after the pool has it back.
  steering_.Kill();
  HitImpact();
  ReturnToPool(Owner());
}

void Ammo::HitImpact() {
  if (!ImpactResPath.empty()) ShowEffectAt(ImpactResPath, Owner().Position(), 2);
}

}  // namespace velmora
