// Carries its node along at a velocity. There is no gravity, drag or bounce.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RigidBody : public Component {
 public:
  Vec3 Velocity{0};          // In the world, per second.
  bool IsKinematic = false;  // Only code moves the node.

  void Read(const Settings& settings) override;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;  // The body comes to rest.
};

}  // namespace engine
