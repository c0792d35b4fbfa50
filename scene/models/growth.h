// How facility counts become a number of models.
#pragma once

#include <vector>

#include "engine/core/node.h"

namespace velmora {

using Models = std::vector<engine::Handle<engine::Node>>;

// How much of one facility's structure stands: its count over its limit, or over the count that completes it.
class Growth {
 public:
  enum Measure { kOfMax, kOfNeed };
  Growth(int facility, Measure measure) : facility_(facility), measure_(measure) {}

  // Reads the count again, and answers whether the ratio changed. With a divisor of 0 nothing new is shown:
  // the ratio stays, or falls to 0 with the count.
  bool Update();
  float Ratio() const { return ratio_; }
  // The largest k, up to `models`, for which the ratio reaches k / `models`.
  int CountOf(int models) const;
  int CountOf(const Models& models) const { return CountOf(static_cast<int>(models.size())); }

 private:
  int facility_;
  Measure measure_;
  float ratio_ = 0;
};

// Switches on inactive models, from the first up, until `count` are active, and answers which.
Models ActivateUpTo(const Models& models, int count);

}  // namespace velmora
