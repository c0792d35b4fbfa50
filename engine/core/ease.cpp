/*
 * Eases progress through a table of named curves. The enum value is the row's index, so a new ease
 * needs its enumerator and its row at the same place.
 */
#include "engine/core/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Each family is given by its "in" curve; the other two directions mirror it.
using Curve = float (*)(float);
float Straight(float t) { return t; }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
// The divisor is 2^10 - 1, which puts the ends at exactly 0 and 1.
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
// Dips below 0 first: t 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. Mirrored, OutBack
// therefore overshoots 1 before it settles.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

template <Curve kIn>
float Out(float t) {
  return 1 - kIn(1 - t);
}

template <Curve kIn>
float InOut(float t) {
  // The two halves meet at 0.5. Cubic at t 0.75 gives 1 - 0.125 / 2, or 0.9375.
  return t < 0.5f ? kIn(2 * t) / 2 : 1 - kIn(2 - 2 * t) / 2;
}

struct NamedCurve {
  std::string_view Name;
  Curve At;
};

// In the order of Ease.
constexpr auto kCurves = std::to_array<NamedCurve>({
    {"Linear", Straight},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"InOutSine", InOut<Sine>},
    {"InExpo", Expo},
    {"OutExpo", Out<Expo>},
    {"OutBack", Out<Back>},
});

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  return kCurves.at(static_cast<std::size_t>(ease)).At(progress);
}

std::optional<Ease> EaseNamed(std::string_view name) {
  const auto* found = std::ranges::find(kCurves, name, &NamedCurve::Name);
  if (found == kCurves.end()) return std::nullopt;
  return static_cast<Ease>(found - kCurves.begin());
}

}  // namespace engine
