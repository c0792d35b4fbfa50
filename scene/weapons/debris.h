// A piece of a building. Once scattered it tumbles away and dwindles to nothing.
#pragma once

#include "engine/core/node.h"

namespace velmora {

class Debris : public engine::Component {
 public:
  void Scatter(const engine::Vec3& blast);
  // Back to its place in the building.
  void Rejoin(engine::Node& building);

 private:
  void EachFrame() override;

  bool is_scattered_ = false;
  engine::Vec3 home_position_{0}, home_scale_{1};
  engine::Quat home_rotation_ = engine::kNoRotation;
  engine::Vec3 drift_{0}, tumble_{0}, full_scale_{1};
  float age_ = 0;
};

}  // namespace velmora
