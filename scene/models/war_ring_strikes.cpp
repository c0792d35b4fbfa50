/*
 * Plays the timed sequences in which the ring fires, loses a cover or sees the planet struck. They
 * move parts of the WarRing on the same node and report their end through a callback. HitPlanet
 * starts from the poses that Reset sets, so Reset has to come first.
 */
#include "scene/models/war_ring_strikes.h"

#include "engine/assets/template.h"
#include "engine/render/projector.h"
#include "engine/render/ribbons.h"
#include "scene/models/war_ring.h"
#include "scene/pool_paths.h"
#include "scene/surroundings.h"
#include "scene/tweens.h"
#include "scene/weapons/ammo.h"

namespace velmora {
namespace {

using engine::Vec3;

const Vec3 kAimedFrame(16.483f, -159.788f, 5.963f);

void Shoot(engine::Node& from, engine::Node& target) {
  // Turns the firing point first, because the shot copies its rotation.
  from.LookAt(target.Position());
  engine::Node& shot = TakeFromPool(pool::kPlasma, from.Position());
  shot.SetRotation(from.Rotation());
  Ammo& ammo = shot.Require<Ammo>();
  ammo.ImpactResPath = pool::kPlasmaImpact;
  ammo.Velocity = 1;
  ammo.Target = &target;
}

}  // namespace

void WarRingStrikes::Read(const engine::Settings& settings) {
  settings.Read("Plasma_WarRing", Plasma_WarRing);
  settings.Read("Planet", Planet);
  settings.Read("Aura_I", Aura_I);
  settings.Read("Aura_II", Aura_II);
  settings.Read("AuraSphere", AuraSphere);
}

WarRing& WarRingStrikes::Ring() const { return Owner().Require<WarRing>(); }

void WarRingStrikes::Reset() {
  HideBeam();
  // It fits inside a whole planet, but would show around a reaped one.
  AuraSphere->SetActive(false);
  AuraSphere->SetLocalScale(Vec3(3.65f));
  Aura_II->SetEnabled(false);
  Aura_I->SetEnabled(false);
  Aura_I->Owner().SetLocalScale(Vec3(3));
  Aura_I->Owner().SetLocalPosition({0, 0, 10});
}

void WarRingStrikes::HideBeam() {
  Plasma_WarRing->SetEnabled(false);
  Plasma_WarRing->Owner().SetActive(false);
}

void WarRingStrikes::Strike(Action on_end) {
  // The rotor would fight the tween for the frame's rotation; it is switched on again when the
  // beam is gone.
  Ring().StarCtrlFrameRot->SetEnabled(false);
  // Aiming takes 3 seconds, the node then shows for 1 before the line is enabled, and the line
  // lasts 3: 7 in all.
  PlayInTurn({
                 [this] { return engine::TweenLocalEuler(Ring().StarCtrlFrameRot->Owner(), kAimedFrame, 3); },
                 [this] {
                   Plasma_WarRing->Owner().SetActive(true);
                   return TweenWait(*this, 1);
                 },
                 [this] {
                   Plasma_WarRing->SetEnabled(true);
                   return TweenWait(*this, 3);
                 },
             },
             [this, on_end = std::move(on_end)] {
               HideBeam();
               Ring().StarCtrlFrameRot->SetEnabled(true);
               CallIfSet(on_end);
             });
}

void WarRingStrikes::HitCover(int index, Action on_end) {
  // One index serves both lists; at() throws if it is out of range, before a shot is taken from
  // the pool.
  Shoot(*Ring().HitPoints.at(index), *Ring().Ring_CoverModel.at(index));
  Ring().DestroyCover(index, std::move(on_end));
}

void WarRingStrikes::HitPlanet(Action on_end) {
  Shoot(*Ring().HitPoints.at(engine::Dice().Range(0, 3)), *Planet);
  engine::TweenScale(*Ring().CloudsRoot, Vec3(0), 1).OnComplete([this] {
    Ring().CloudsRoot->SetActive(false);
  });
  Aura_I->SetEnabled(true);
  Aura_II->SetEnabled(true);
  // The aura moves from z = 10 to 0 in 10 seconds, then the sphere grows from 3.65 to 6.8 in 8, so
  // on_end comes after 18.
  PlayInTurn({
                 [this] { return engine::TweenLocalPosition(Aura_I->Owner(), engine::Axis::Z, 0, 10); },
                 [this] {
                   AuraSphere->SetActive(true);
                   return engine::TweenScale(*AuraSphere, Vec3(6.8f), 8);
                 },
             },
             std::move(on_end));
}

}  // namespace velmora
