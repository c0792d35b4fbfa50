// Moves the rigid bodies and reports trigger entries, once a frame. Triggers are tested along the whole way
// that both spheres went since the last frame, so nothing is fast enough to pass through unnoticed. Entries
// come in the order the triggers began to run, each trigger's in the order it met them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace engine {

class RigidBody;

struct RayHit {
  Handle<Node> Object;
  Vec3 Point{0};
  float Distance = 0;
};

class Physics : public System {
 public:
  // The nearest collider on `layers`, leaving out those that the ray starts in. `direction` has length 1.
  std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float reach,
                                LayerMask layers) const;

  void Step(Phase phase) override;

 private:
  friend class Collider;
  friend class RigidBody;

  // One collider's way through this frame.
  struct Sweep {
    Vec3 From, Move;
    float Radius;
    float Reach;  // From `From`, to the farthest point it may have covered.
    LayerMask Layer;
    Collider* Shape;
  };
  struct Entry {
    Handle<Collider> Trigger, Other;
    float When;  // As a share of the frame.
  };

  void MoveBodies();
  void TakeSweeps(LayerMask touched);
  void FindEntries(const Sweep& trigger);
  void ReportEntries();

  std::vector<Collider*> colliders_;
  std::vector<RigidBody*> bodies_;
  // Kept between frames only for their memory.
  std::vector<Sweep> triggers_, obstacles_;
  std::vector<Entry> entries_;
  std::vector<Handle<Collider>> touched_before_;
};

}  // namespace engine
