/*
 * Steers a missile through flags and tweens: the end of the climb starts the turn and the
 * throttle, and the end of the turn starts the homing. Rest puts it back on its pad before a
 * flight and after a hit.
 */
#include "scene/weapons/missle.h"

#include "engine/assets/template.h"
#include "engine/core/node_tweens.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbons.h"
#include "scene/model_manager.h"
#include "scene/pool_paths.h"
#include "scene/surroundings.h"

namespace velmora {
namespace {

using engine::Vec3;

// Takes the first active child in sibling order, or null when all have fallen.
engine::Handle<engine::Node> StandingBuilding() {
  for (const auto& building : ModelManager::Instance().TargetRoot->Children()) {
    if (building->IsActive()) return building;
  }
  return nullptr;
}

}  // namespace

void Missle::Read(const engine::Settings& settings) {
  PrePos = settings.Source.Get("PrePos", Owner().LocalPosition());
  PreEru = settings.Source.Get("PreEru", Owner().LocalEuler());
  if (std::string type; settings.Read("CurType", type)) {
    if (type != "NuclearBomb" && type != "UniteNuclear") settings.Source.Fail("there is no missile " + type);
    CurType = type == "NuclearBomb" ? MissileType::NuclearBomb : MissileType::UniteNuclear;
  }
}

void Missle::WhenCreated() { rig_ = &Owner().Require<engine::RigidBody>(); }

engine::Node& Missle::Pooled() const {
  // For one of a salvo this is the parent, so returning it takes the whole salvo back.
  return CurType == MissileType::NuclearBomb ? Owner() : *Owner().Parent();
}

void Missle::WhenEnabled() {
  Target = StandingBuilding();
  if (!Target) return ReturnToPool(Pooled());

  // Has to run before the course is set, because the climb follows Forward as it is on the pad.
  Rest(true);
  course_ = engine::TweenValue(
      this, [this] { return rig_->Velocity; }, [this](const Vec3& velocity) { rig_->Velocity = velocity; },
      Owner().Forward() * 0.3f, 3);
  course_.OnComplete([this] {
    is_orbital_ = true;
    // Kept in course_ as well, so that CutEngine can stop the turn just like the climb.
    course_ = engine::TweenLookAt(Owner(), Target->Position(), 5).OnComplete([this] { is_find_ = true; });
  });
}

void Missle::EachFrame() {
  if (!Target || !Target->IsActive()) return ReturnToPool(Pooled());
  // Clears the flag as it reads it, so the throttle starts once per flight.
  if (std::exchange(is_orbital_, false)) {
    throttle_ = engine::TweenValue(
        this, [this] { return Speed; }, [this](float speed) { Speed = speed; },
        glm::distance(Owner().Position(), Target->Position()) / 4.5f, 3);
  }
  rig_->Velocity = Owner().Forward() * Speed;
  if (is_find_) course_ = engine::TweenLookAt(Owner(), Target->Position(), 2);
}

void Missle::WhenTriggered(engine::Node& other) {
  if (Target != &other) return;
  engine::Node& explosion = ShowEffectAt(pool::kNuclearExplosion, Owner().Position(), 10);
  explosion.SetRotation(other.Rotation());
  // Under the building, the explosion is among the children that Build moves to the scene root
  // when it falls.
  explosion.SetParent(other);
  explosion.SetLocalScale(Vec3(1));

  // Moves the missile to its pad, so the explosion must have taken its position by now.
  Rest(false);
  ReturnToPool(Pooled(), CurType == MissileType::NuclearBomb ? 0 : 20);
}

void Missle::Rest(bool ready) {
  // Comes first, or a running tween would go on changing the pose and velocity set here.
  CutEngine();
  Owner().SetLocalPosition(PrePos);
  Owner().SetRotation(engine::FromEuler(PreEru));
  rig_->IsKinematic = !ready;
  Owner().Require<engine::MeshRenderer>().SetEnabled(ready);
  Owner().Require<engine::Collider>().SetEnabled(ready);
  // The first child must carry the trail.
  Owner().Child(0).Require<engine::TrailRenderer>().SetEnabled(ready);
}

void Missle::CutEngine() {
  course_.Kill();
  throttle_.Kill();
  is_orbital_ = is_find_ = false;
  Speed = 0;
  rig_->Velocity = Vec3(0);
}

}  // namespace velmora
