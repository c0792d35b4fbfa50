// The machine's clock. Each ticker is a thread of its own.
#pragma once

#include <atomic>

#include "engine/platform/clock.h"

namespace platform {

class SystemClock : public engine::Clock {
 public:
  double UtcSeconds() const override;
  engine::DateTime LocalNow() const override;
  std::unique_ptr<engine::Ticker> StartTicker(int milliseconds, std::function<void()> tick) override;

  // While the game is in the background nothing waits for a tick, so most are skipped to spare the battery.
  void SetDozing(bool dozing) { dozing_ = dozing; }

 private:
  std::atomic<bool> dozing_ = false;
};

}  // namespace platform
