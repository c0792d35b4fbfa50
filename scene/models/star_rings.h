// What is built at stars 1 to 3: the robots, two rings, the city on the outer one, and the space elevator of
// a symbiosis. A ring begins to turn when it is complete.
#pragma once

#include <functional>

#include "scene/models/ring_structure.h"
#include "scene/models/rota.h"
#include "state/ids.h"

namespace velmora {

class StarRings : public engine::Component {
 public:
  using NodeHandle = engine::Handle<engine::Node>;

  NodeHandle Ring_Inside;     // Holds the rotor RingInsideRotII, which holds RingInsideRotI and its models.
  NodeHandle Ring_Outside;    // Holds the rotor RingOutsideRot, which holds the city and then its own models.
  NodeHandle Space_Elevator;  // Its children from the third on are the segments.
  NodeHandle RobotsRoot;      // A robot explodes at its first child.
  engine::Handle<Rota> RingInsideRotII, RingInsideRotI, RingOutsideRot;

  void Read(const engine::Settings& settings) override;
  void InitRingModel();
  void UpdateRingModel();
  // For another star, after its counts were set.
  void Reset();

  // Both call back when the rings are in place: at once with `is_init`, else after 5 and 25 seconds.
  void TurnForReaping(bool is_init, std::function<void()> on_end);
  void RaiseElevator(bool is_init, std::function<void()> on_end);
  void HideElevator() { Space_Elevator->SetActive(false); }

  void RotOutSideRing(bool is_rot) { RingOutsideRot->SetEnabled(is_rot); }
  void RotInSideRingI(bool is_rot) { RingInsideRotI->SetEnabled(is_rot); }
  void RotInSideRingII(bool is_rot) { RingInsideRotII->SetEnabled(is_rot); }

 private:
  void SetModelMat();
  void StartFinishedRings();
  void UpdataRobot();
  Models ElevatorSegments() const;

  RingStructure ring_outside_model_{Facility::StarRingRelayPoint};
  RingStructure city_model_{Facility::StarRingReactor};
  RingStructure ring_inside_model_{Facility::StarRingFrame};
  Growth robots_{Facility::Robotcluster, Growth::kOfMax};
};

}  // namespace velmora
