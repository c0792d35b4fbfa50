// The machine's clock. Each ticker is a thread of its own.
#pragma once

#include "engine/platform/clock.h"

namespace platform {

class SystemClock : public engine::Clock {
 public:
  double UtcSeconds() const override;
  engine::DateTime LocalNow() const override;
  std::unique_ptr<engine::Ticker> StartTicker(int milliseconds, std::function<void()> tick) override;
};

}  // namespace platform
