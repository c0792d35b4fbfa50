// A part of a machine whose parent is gathered in from far away, its scale coming down from From to 1.
// The part grows in place instead, from nothing to its own size at the parent's pace, so that it is never
// larger than it will be and never sweeps past the camera on its way in.
#pragma once

#include "engine/core/node.h"

namespace velmora {

class Unfold : public engine::Component {
 public:
  float From = 100;

  void Read(const engine::Settings& settings) override;

 private:
  // Also on being switched on, which may come late in a frame, so that it is never drawn as it was left.
  void WhenEnabled() override { Pose(); }
  void AfterFrame() override { Pose(); }
  void Pose();
};

}  // namespace velmora
