// How a change is spread over its time. Every ease maps 0 to 0 and 1 to 1.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  InExpo,
  OutExpo,
  OutBack,
};

float Eased(Ease ease, float progress);
// By the enumerator's name.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
