// Randomness for a machine that must repeat itself: a seeded stream of its own, apart from the game's
// dice. It runs on from one game to the next, so each fresh start on the same machine draws anew.
#pragma once

#include "engine/core/random.h"
#include "engine/platform/entropy.h"

namespace platform {

struct SettableEntropy final : engine::Entropy {
  std::uint64_t Draw() override { return Stream.Next(); }

  // Set it for other numbers.
  engine::Random Stream{0x9a3c'51f0'7e2d'b864};
};

}  // namespace platform
