// The motion of a scroll position between 0 and a limit: dragged, flung, or gliding to a goal. A drag past
// either end stretches and springs back.
#pragma once

#include <optional>

namespace engine::ui {

class Scroller {
 public:
  double Position() const { return position_; }
  double Limit() const { return limit_; }
  // Where it is heading, or where it is.
  double Destination() const;
  bool IsMoving() const { return goal_ || velocity_ != 0 || (!held_ && Overshoot() != 0); }
  // About how long until the position stops changing by itself; 0 while it is held or still.
  double SecondsToRest() const;

  void SetLimit(double limit);
  // Moves the position and all motion along, when content before it changed size.
  void Displace(double by);

  void JumpTo(double position);
  // The goal may lie past the limit: if the limit grows on the way, the glide goes on to the new one.
  void GlideTo(double goal);

  // Ends a fling, and answers whether it was a fast one.
  bool Halt();
  void Grab();
  void Pull(double by);
  void Fling(double velocity);

  void Step(float seconds);

 private:
  double Overshoot() const;

  double position_ = 0;
  double limit_ = 0;
  double velocity_ = 0;
  std::optional<double> goal_;
  float lingered_ = 0;
  bool held_ = false;
};

}  // namespace engine::ui
