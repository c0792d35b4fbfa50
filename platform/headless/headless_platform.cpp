/*
 * Moves the manual clock before each engine frame, so that ticks which fall due run first.
 */
#include "platform/headless/headless_platform.h"

#include <cmath>

namespace platform {

engine::Picture HeadlessDisplay::Capture() {
  if (Painter) return Painter();
  return {Pixels.x, Pixels.y, std::vector<std::uint8_t>(std::size_t{4} * Pixels.x * Pixels.y, 128)};
}

void HeadlessPlatform::Frame(float seconds) {
  Time.Advance(seconds);
  engine::Current().Frame(seconds);
}

void HeadlessPlatform::Run(double seconds, float frame_seconds) {
  // Rounding keeps a quotient just under a whole number from losing a frame: 2 seconds at 1/45 run
  // 90.
  for (auto frames = std::llround(seconds / frame_seconds); frames > 0; --frames) Frame(frame_seconds);
}

}  // namespace platform
