// The device's clock and its periodic timers. The readings may be taken from any thread.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/date_time.h"

namespace engine {

// Ticks until it is destroyed. Destroying it waits for a tick that is under way.
class Ticker {
 public:
  virtual ~Ticker() = default;
};

class Clock {
 public:
  virtual ~Clock() = default;

  virtual double UtcSeconds() const = 0;  // Since 1970.
  virtual DateTime LocalNow() const = 0;
  // `tick` may run on another thread, but never twice at once; ticks that were missed are skipped.
  virtual std::unique_ptr<Ticker> StartTicker(int milliseconds, std::function<void()> tick) = 0;
};

}  // namespace engine
