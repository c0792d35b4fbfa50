// A group that dims the stage and blocks presses everywhere but over its targets. Its child "caption", if
// it has one, is moved next to the first target, above or below it, wherever there is more room.
//
// It cannot trap the player. It does nothing while its first target is hidden, disabled or covered, and
// when several are visible only the one shown last acts. With a fade it eases out over the place it last lit
// when it stops acting, taking no presses meanwhile, and eases in again when it acts once more.
#pragma once

#include "engine/ui/container.h"

namespace engine::ui {

class Spotlight : public Container {
 public:
  using Container::Container;

  // Replaces the layout's targets.
  void SetTargets(const std::vector<Widget*>& targets);
  // Whether it is dimming the stage now.
  bool IsActive();
  // The widgets that can be pressed through it now; none while it could not act.
  std::vector<Widget*> Targets();

 protected:
  void Configure(Attributes& attributes) override;
  void Paint(Painter& painter) override;
  void BecameVisible() override;
  Widget* Pick(Vec2 point) override;

 private:
  bool IsUncovered(Widget& target);
  // In its own space, from the top down.
  std::vector<Rect> Holes();
  void PlaceCaption(const Rect& hole);
  // Eases its presence toward full while it acts, and toward none while it does not.
  void MoveToward(bool active);

  std::vector<std::string> paths_;
  std::vector<Handle<Widget>> targets_;
  Color dim_{0, 0, 0, 0};
  BoxStyle rim_;
  float margin_ = 0;
  // How far from the lit place its caption stands, and on which side: 0 above, 1 below, and between them
  // the side with more room.
  float caption_gap_ = 48;
  float caption_side_ = 0.5f;
  // Seconds to ease out and to ease in.
  Vec2 fade_{0};
  // How far it is in, from 0 to 1, when it was last drawn, and what it lit then.
  float presence_ = 0;
  double drawn_at_ = kLongAgo;
  std::vector<Rect> lit_;
};

}  // namespace engine::ui
