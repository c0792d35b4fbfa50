// A part of a machine that is gathered in from far away, the scale of the node that gathers it coming down
// from From to Until. The part grows in place instead, from Start to Until times its own size at the
// gathering's pace, so that it is never larger than it will be and never sweeps past the camera on its way
// in; from Until on it takes the gathering's scale as it is.
#pragma once

#include "engine/core/node.h"

namespace velmora {

class Unfold : public engine::Component {
 public:
  float From = 100;
  float Until = 1;
  float Start = 0;
  // How many steps up the node that gathers the part stands: its parent, or one above that when the part
  // is posed by a node of its own in between.
  int Of = 1;

  void Read(const engine::Settings& settings) override;

 private:
  // Also on being switched on, which may come late in a frame, so that it is never drawn as it was left.
  void WhenEnabled() override { Pose(); }
  void AfterFrame() override { Pose(); }
  void Pose();
};

}  // namespace velmora
