// A viewpoint that is the weighted mean of the viewpoints on its node's first eight children. With no weight
// at all it is the first child's. An Animator may drive Weight0 to Weight7.
#pragma once

#include <array>

#include "engine/animation/animatable.h"
#include "engine/camera/viewpoint.h"

namespace engine {

class MixingCamera : public Viewpoint, public Animatable {
 public:
  std::array<float, 8> Weights{};

  Shot CurrentShot() const override;
  std::span<float> AnimatedValue(std::string_view name) override;
};

}  // namespace engine
