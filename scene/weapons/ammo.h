// What a weapon fires. Bullets and missiles come from the pool, hurt only their target and go back when they
// touch it or their time is up. A beam is a child of its weapon, and burns whatever its ray meets first.
#pragma once

#include <string>

#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace engine {
class LineRenderer;
class TrailRenderer;
}  // namespace engine

namespace velmora {

enum class AmmoType : int { Bullet, Missle, Beam };

// The layer of the weapon platforms and the planet.
inline constexpr int kCombatLayer = 9;

class Ammo : public engine::Component {
 public:
  AmmoType ammoType = AmmoType::Bullet;
  float Velocity = 0;  // Per frame, however long that takes.
  float Damage = 0;    // Of a beam, per second.
  float LifeTime = 0;
  engine::Handle<engine::Node> Target;
  std::string ImpactResPath;  // Empty for no effect.

  // A beam's range, and how its texture is tiled and scrolled.
  float MaxLength = 60;
  float MaxWidth = 1;
  float UVspeed = -6;

  void Read(const engine::Settings& settings) override;
  void WhenTriggered(engine::Node& other) override;

 private:
  void WhenCreated() override;
  void WhenEnabled() override;
  void EachFrame() override;

  void Home(float seconds);
  void ScrollBeam(float seconds);
  void RayCast(float seconds);
  void AutoDistory();
  void HitImpact();

  float cur_life_time_ = 0;

  engine::Handle<engine::TrailRenderer> trail_;
  float delay_time_ = 0;    // A missile flies straight this much longer...
  bool is_active_ = false;  // ...and then homes.
  engine::Tween steering_;

  engine::Handle<engine::LineRenderer> line_;
  engine::Handle<engine::Node> fx_impact_;
  float uv_move_ = 0, uv_random_ = 0;
};

}  // namespace velmora
