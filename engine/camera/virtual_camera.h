// A viewpoint that stands at its node, at a node it follows or on a dolly track, and looks the way its node
// does or at a target.
//
//   <VirtualCamera FieldOfView="40" Follow="#point" BlendTime="2">
//     <Dolly Path="0 0 -9, 4 1 -7, 6 3 0" Position="0" Offset="0"/>
//     <Composer Target="#ship" Offset="0 0.25 0"/>
//   </VirtualCamera>
//
// An Animator may drive FieldOfView, DollyPosition, DollyOffset and AimOffset.
#pragma once

#include <vector>

#include "engine/animation/animatable.h"
#include "engine/camera/viewpoint.h"

namespace engine {

// A smooth track through points given in the space of the camera's node.
struct Dolly {
  std::vector<Vec3> Path;
  float Position = 0;  // 0 at the first point, 1 at the second, and so on; it stops at both ends.
  Vec3 Offset{0};

  Vec3 Point() const;
};

// Keeps a point in the middle of the picture.
struct Composer {
  Handle<Node> Target;
  Vec3 Offset{0};  // Along the target's axes.
};

class VirtualCamera : public Viewpoint, public Animatable {
 public:
  float FieldOfView = 60;
  Handle<Node> Follow;
  Dolly Track;
  Composer Aim;

  Shot CurrentShot() const override;
  void Read(const Settings& settings) override;
  std::span<float> AnimatedValue(std::string_view name) override;
};

}  // namespace engine
