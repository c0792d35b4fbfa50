// Randomness that no seed repeats, for what must differ from one installation to the next. Everything
// else draws from Engine::Dice(), which the seed does repeat.
#pragma once

#include <cstdint>

namespace engine {

class Entropy {
 public:
  virtual ~Entropy() = default;

  // 64 bits, each as likely 0 as 1.
  virtual std::uint64_t Draw() = 0;
};

}  // namespace engine
