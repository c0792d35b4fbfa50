// Hands eight animated numbers, Value_01 to Value_08, to a target group as its members' weights.
#pragma once

#include <array>

#include "engine/animation/animatable.h"
#include "engine/camera/target_group.h"

namespace velmora {

class LookAtCtrl : public engine::Component, public engine::Animatable {
 public:
  engine::Handle<engine::TargetGroup> CineTarget;
  std::array<float, 8> Values{};

  void Read(const engine::Settings& settings) override;
  std::span<float> AnimatedValue(std::string_view name) override;

 private:
  void EachFrame() override;
};

}  // namespace velmora
