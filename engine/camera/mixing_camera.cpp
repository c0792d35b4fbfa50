/*
 * Folds the child viewpoints' shots into one running weighted mean, and offers the weights by name
 * for animation.
 */
#include "engine/camera/mixing_camera.h"

#include <algorithm>
#include <string>

#include "engine/core/node.h"

namespace engine {

Shot MixingCamera::CurrentShot() const {
  const auto shot_of = [&](int child) { return Owner().Child(child).Require<Viewpoint>().CurrentShot(); };
  const int count = std::min(Owner().ChildCount(), static_cast<int>(Weights.size()));
  Shot mix;
  float total = 0;
  for (int i = 0; i < count; ++i) {
    if (Weights[i] <= 0) continue;
    total += Weights[i];
    // Each share is the weight over the total so far. Weights 1, 1, 2 give shares 1, 1/2, 1/2,
    // which leaves the positions counting 1/4, 1/4, 1/2.
    mix = Blend(mix, shot_of(i), Weights[i] / total);
  }
  return total > 0 || count == 0 ? mix : shot_of(0);
}

std::span<float> MixingCamera::AnimatedValue(std::string_view name) {
  for (std::size_t i = 0; i < Weights.size(); ++i) {
    if (name == "Weight" + std::to_string(i)) return NumbersOf(Weights[i]);
  }
  return {};
}

}  // namespace engine
