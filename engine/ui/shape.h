// A rounded box or an arc, drawn smooth at any size.
#pragma once

#include "engine/ui/box_style.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Shape : public Widget {
 public:
  using Widget::Widget;

  // Draws only this share of its width or of its arc. Bars and sliders use it.
  void SetExtent(float share) { extent_ = share; }

 protected:
  void Configure(Attributes& attributes) override;
  void Paint(Painter& painter) override;
  Widget* Pick(Vec2 point) override;

 private:
  Rect Reach();

  BoxStyle style_;
  std::optional<Vec2> arc_;  // Start and sweep in degrees, clockwise from the top.
  float extent_ = 1;
  bool bleeds_ = false;  // Reaches the stage's edge on every side where it touches its parent's.
};

}  // namespace engine::ui
