/*
 * Draws a styled box or an arc, cut to a share of its length. Paint and Pick both take the box
 * from Reach, so a bleeding shape takes presses wherever it may be drawn.
 */
#include "engine/ui/shape.h"

#include "engine/ui/attributes.h"
#include "engine/ui/painter.h"
#include "engine/ui/stage.h"

namespace engine::ui {

void Shape::Configure(Attributes& attributes) {
  Widget::Configure(attributes);
  style_ = BoxStyle::Read(attributes);
  attributes.Read("bleed", bleeds_);
  if (Vec2 arc; attributes.Read("arc", arc)) arc_ = arc;
}

Rect Shape::Reach() {
  Rect reach = Box();
  if (!bleeds_ || !Parent()) return reach;
  constexpr float kTouching = 0.5f;
  const Rect own = Bounds();
  // Shrinking the parent by half a unit lets an edge that misses it by rounding still count as
  // touching.
  const Rect parent = Parent()->Bounds().Grown(-kTouching);
  for (const Axis axis : kAxes) {
    // An edge at 40 on the stage moves out by 40, to the stage's 0.
    if (own.Min[axis] <= parent.Min[axis]) reach.Min[axis] -= own.Min[axis];
    if (own.Max[axis] >= parent.Max[axis]) reach.Max[axis] += GetStage().Size()[axis] - own.Max[axis];
  }
  return reach;
}

void Shape::Paint(Painter& painter) {
  if (extent_ <= 0) return;
  if (arc_) {
    painter.Arc(Box(), arc_->x, arc_->y * extent_, style_.StrokeWidth, style_.Stroke * GetColor());
    return;
  }
  Rect area = Reach();
  area.Max.x = std::lerp(area.Min.x, area.Max.x, extent_);
  painter.Box(area, style_, GetColor());
}

Widget* Shape::Pick(Vec2 point) {
  return (solid_ || TakesClicks()) && Reach().Contains(point) ? this : nullptr;
}

}  // namespace engine::ui
