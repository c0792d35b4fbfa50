/*
 * Moves a scroll position in one of three ways: held by a drag, carried on by a fling, or gliding
 * to a goal. A drag runs Grab, Pull and Fling in that order, and held_ keeps Step idle from Grab
 * until Fling. Step uses up the velocity before it glides. Because Destination clamps to the
 * limits, a position past an end springs back even with no goal set.
 */
#include "engine/ui/scroller.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Rates are per second: how fast what is left of a distance or a speed dies away.
constexpr double kGlideRate = 14;
constexpr double kFrictionRate = 2.6;
constexpr double kEdgeFrictionRate = 30;
constexpr double kCloseEnough = 0.5;
constexpr double kSlowest = 24;
constexpr double kStretch = 0.35;
// A glide that has arrived waits this long for the limit to grow.
constexpr float kLingerSeconds = 0.2f;

}  // namespace

double Scroller::Overshoot() const { return position_ - std::clamp(position_, 0.0, limit_); }

double Scroller::Destination() const { return std::clamp(goal_.value_or(position_), 0.0, limit_); }

// Adds the time for the speed to decay to kSlowest and the time for the glide to come within
// kCloseEnough. A speed of 240 inside the limits takes ln(10) / 2.6, about 0.89 seconds.
double Scroller::SecondsToRest() const {
  if (held_) return 0;
  double seconds = 0;
  if (velocity_ != 0) {
    const double rate = Overshoot() == 0 ? kFrictionRate : kEdgeFrictionRate;
    seconds += std::max(0.0, std::log(std::abs(velocity_) / kSlowest) / rate);
  }
  const double left = std::abs(Destination() - position_);
  if (left > kCloseEnough) seconds += std::log(left / kCloseEnough) / kGlideRate;
  return seconds;
}

void Scroller::SetLimit(double limit) {
  limit = std::max(limit, 0.0);
  // While held, the position may stay past a shrunken limit; it springs back after Fling lets go.
  if (limit < limit_ && !held_) position_ = std::min(position_, limit);
  limit_ = limit;
}

void Scroller::Displace(double by) {
  if (position_ <= 0) return;
  position_ = std::max(position_ + by, 0.0);
  if (goal_ && *goal_ > 0) *goal_ += by;
}

void Scroller::JumpTo(double position) {
  position_ = std::clamp(position, 0.0, limit_);
  velocity_ = 0;
  goal_.reset();
}

void Scroller::GlideTo(double goal) {
  if (held_) return;
  goal_ = goal;
  lingered_ = 0;
  velocity_ = 0;
}

void Scroller::Grab() {
  held_ = true;
  velocity_ = 0;
  goal_.reset();
}

bool Scroller::Halt() {
  constexpr double kRacing = 400;
  const bool racing = std::abs(velocity_) > kRacing;
  velocity_ = 0;
  return racing;
}

void Scroller::Pull(double by) {
  const double before = Overshoot();
  position_ += by;
  // Takes back 65% of the overshoot this pull added. With a limit of 100, pulling by 30 from 90
  // reaches 120, then settles at 107.
  position_ -= (Overshoot() - before) * (1 - kStretch);
}

void Scroller::Fling(double velocity) {
  held_ = false;
  velocity_ = Overshoot() == 0 ? velocity : 0;
}

void Scroller::Step(float seconds) {
  if (held_) return;
  if (velocity_ != 0) {
    const double rate = Overshoot() == 0 ? kFrictionRate : kEdgeFrictionRate;
    const double kept = std::exp(-rate * seconds);
    // Integrates the decaying speed over the step, so long and short frames cover nearly the same
    // distance.
    position_ += velocity_ * (1 - kept) / rate;
    velocity_ = std::abs(velocity_ * kept) < kSlowest ? 0 : velocity_ * kept;
    return;
  }
  const double destination = Destination();
  const double left = (destination - position_) * std::exp(-kGlideRate * seconds);
  const bool was_there = position_ == destination;
  position_ = std::abs(left) < kCloseEnough ? destination : destination - left;
  lingered_ = was_there ? lingered_ + seconds : 0;
  if (lingered_ > kLingerSeconds) goal_.reset();
}

}  // namespace engine::ui
