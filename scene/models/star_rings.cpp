/*
 * Drives three RingStructures, the robots and the elevator from the facility counts, and turns the
 * rings into position for the two endings. InitRingModel must run before the other methods that
 * use the rotors, since it finds them. UpdateRingModel has to be called repeatedly: a ring's last
 * model reaches full size some seconds after the count changed, and it is a later call that starts
 * the rotor. The endings stop RingInsideRotI before moving it, so that Rota and the tween do not
 * both write its rotation.
 */
#include "scene/models/star_rings.h"

#include "engine/assets/template.h"
#include "scene/pool_paths.h"
#include "scene/surroundings.h"
#include "scene/tweens.h"

namespace velmora {
namespace {

using engine::Axis;
using engine::Vec3;

constexpr int kMostRobots = 15;
constexpr float kStepSeconds = 5;
const Vec3 kInnerRingUpright(0, 0, 96);
const Vec3 kInnerRingAcross(0, 90, 0);
const Vec3 kOuterRingUpright(0, 0, -90);
// Height 0 with full width, so that a tween of the Y axis alone raises a part.
const Vec3 kFlat(1, 0, 1);

Models ChildrenFrom(const engine::Node& parent, int first) {
  Models children = parent.Children();
  // min keeps the range valid when there are fewer children than `first`; the result is then
  // empty.
  children.erase(children.begin(), children.begin() + std::min(first, parent.ChildCount()));
  return children;
}

}  // namespace

void StarRings::Read(const engine::Settings& settings) {
  settings.Read("Ring_Inside", Ring_Inside);
  settings.Read("Ring_Outside", Ring_Outside);
  settings.Read("Space_Elevator", Space_Elevator);
  settings.Read("RobotsRoot", RobotsRoot);
  for (const engine::Element& structure : settings.Source.Children) {
    if (structure.Tag == "OuterRing") ring_outside_model_.Read(settings.Nested(structure));
    if (structure.Tag == "City") city_model_.Read(settings.Nested(structure));
    if (structure.Tag == "InnerRing") ring_inside_model_.Read(settings.Nested(structure));
  }
}

void StarRings::InitRingModel() {
  RingInsideRotII = &Ring_Inside->Child(0).Require<Rota>();
  RingInsideRotI = &RingInsideRotII->Owner().Child(0).Require<Rota>();
  RingOutsideRot = &Ring_Outside->Child(0).Require<Rota>();

  // Child 0 is the parent of the city models, so the ring's own models begin at 1.
  ring_outside_model_.Init(ChildrenFrom(RingOutsideRot->Owner(), 1));
  city_model_.Init(RingOutsideRot->Owner().Child(0).Children());
  ring_inside_model_.Init(RingInsideRotI->Owner().Children());
  robots_.Update();
  UpdataRobot();
  StartFinishedRings();
  SetModelMat();
}

void StarRings::UpdateRingModel() {
  ring_outside_model_.Update(Record().PreStarIndex != 0);
  city_model_.Update(true);
  ring_inside_model_.Update(true);
  if (robots_.Update()) UpdataRobot();
  StartFinishedRings();
}

void StarRings::StartFinishedRings() {
  // The endings stop rotors that the next update would otherwise start again.
  if (Record().CurFrameIndex != Fate::Undecided) return;
  if (!RingOutsideRot->IsEnabled() && ring_outside_model_.IsBuilt() && city_model_.IsBuilt())
    RotOutSideRing(true);
  if (!RingInsideRotI->IsEnabled() && ring_inside_model_.IsBuilt()) RotInSideRingI(true);
}

void StarRings::UpdataRobot() {
  const int count = robots_.CountOf(kMostRobots);
  // Surplus robots explode only while both flags are set; otherwise they are left as they are.
  // With 4 robots standing and a count of 3, the one at index 3 goes.
  const bool playing = Record().IsWarp && Record().IsStart;
  for (int i = 0; i < RobotsRoot->ChildCount(); ++i) {
    engine::Node& robot = RobotsRoot->Child(i);
    if (i < count) {
      robot.SetActive(true);
    } else if (playing && robot.IsActive()) {
      robot.SetActive(false);
      ApplySoundVolume(ShowEffectAt(pool::kRobotExplosion, robot.Child(0).Position(), 5));
    }
  }
}

void StarRings::SetModelMat() {
  for (RingStructure* structure : {&ring_outside_model_, &ring_inside_model_, &city_model_})
    structure->RefreshModelMat();
}

void StarRings::Reset() {
  for (const auto& rotor : {RingInsideRotI, RingInsideRotII, RingOutsideRot}) {
    rotor->Owner().SetLocalRotation(engine::kNoRotation);
    rotor->SetEnabled(false);
  }
  Space_Elevator->SetLocalScale(kFlat);
  for (const auto& segment : ElevatorSegments()) segment->SetLocalScale(kFlat);
  HideElevator();
  SetModelMat();
  // Comes after the rotors were switched off, so that StartFinishedRings can start those whose
  // rings are already complete for the new counts.
  UpdateRingModel();
  for (const auto& robot : RobotsRoot->Children()) robot->SetActive(false);
}

Models StarRings::ElevatorSegments() const { return ChildrenFrom(*Space_Elevator, 2); }

void StarRings::TurnForReaping(bool is_init, std::function<void()> on_end) {
  RotInSideRingI(false);
  // Holds the callback by value, since the tween finishes long after this method has returned.
  // on_end must be set, as it is called unchecked.
  const auto spin = [this, on_end = std::move(on_end)] {
    RotInSideRingII(true);
    on_end();
  };
  if (is_init) {
    RingInsideRotI->Owner().SetLocalEuler(kInnerRingUpright);
    spin();
  } else {
    engine::TweenLocalEuler(RingInsideRotI->Owner(), kInnerRingUpright, kStepSeconds).OnComplete(spin);
  }
}

void StarRings::RaiseElevator(bool is_init, std::function<void()> on_end) {
  RotInSideRingI(false);
  Space_Elevator->SetActive(true);
  if (is_init) {
    RingInsideRotI->Owner().SetLocalEuler(kInnerRingUpright);
    RingInsideRotII->Owner().SetLocalEuler(kInnerRingAcross);
    RotOutSideRing(false);
    Space_Elevator->SetLocalScale(Vec3(1));
    for (const auto& segment : ElevatorSegments()) segment->SetLocalScale(Vec3(1));
    return on_end();
  }
  // Five steps of 5 seconds give 25. Each is a function, so its tween is made, and the outer rotor
  // stopped, only when its turn comes.
  PlayInTurn({
                 [this] {
                   return engine::TweenLocalEuler(RingInsideRotI->Owner(), kInnerRingUpright, kStepSeconds);
                 },
                 [this] {
                   return engine::TweenLocalEuler(RingInsideRotII->Owner(), kInnerRingAcross, kStepSeconds);
                 },
                 [this] {
                   RotOutSideRing(false);
                   return engine::TweenLocalEuler(RingOutsideRot->Owner(), kOuterRingUpright, kStepSeconds);
                 },
                 [this] { return engine::TweenScale(*Space_Elevator, Axis::Y, 1, kStepSeconds); },
                 [this] {
                   for (const auto& segment : ElevatorSegments())
                     engine::TweenScale(*segment, Axis::Y, 1, kStepSeconds);
                   // The segments rise together; this wait of equal length stands for them as the
                   // step's tween.
                   return TweenWait(*this, kStepSeconds);
                 },
             },
             std::move(on_end));
}

}  // namespace velmora
