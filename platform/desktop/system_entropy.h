// The machine's own randomness, which the system gathers and no seed repeats.
#pragma once

#include <random>

#include "engine/platform/entropy.h"

namespace platform {

class SystemEntropy final : public engine::Entropy {
 public:
  std::uint64_t Draw() override { return std::uint64_t{source_()} << 32 | source_(); }

 private:
  // Its numbers are 32 bits wide.
  std::random_device source_;
};

}  // namespace platform
