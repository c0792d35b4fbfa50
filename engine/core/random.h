// Seeded randomness: the same seed gives the same numbers with every compiler and library.
// The game draws from Engine::Dice(). What is only for the eye keeps a Random of its own, so that
// drawing a frame never changes how a run goes.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  // The SplitMix64 generator.
  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  // From 0 to 1, both included.
  float Value() { return static_cast<float>(Next() >> 40) / float{(1 << 24) - 1}; }
  // From `low` to `high`, both included.
  float Range(float low, float high) { return low + (high - low) * Value(); }
  // From `low` up to, but without, `high`; `low` when there is nothing between.
  int Range(int low, int high) {
    return high <= low ? low : low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low));
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
