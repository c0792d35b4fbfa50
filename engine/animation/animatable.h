// How a component lets an Animator drive its numbers. They must live as long as the component does.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Animatable {
 public:
  // The one or three numbers of that name; empty when there is no such value.
  virtual std::span<float> AnimatedValue(std::string_view name) = 0;

 protected:
  ~Animatable() = default;

  static std::span<float> NumbersOf(float& value) { return {&value, 1}; }
  static std::span<float> NumbersOf(Vec3& value) { return {&value.x, 3}; }
};

}  // namespace engine
