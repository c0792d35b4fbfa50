// How one widget finds its size and place, and the way from its own space to the stage's.
#include "engine/ui/stage.h"
#include "engine/ui/widget.h"

namespace engine::ui {

void Widget::InvalidateLayout() {
  // A hidden widget keeps the news to itself; its parent hears when it is shown.
  for (Widget* widget = this; widget; widget = widget->parent_) {
    widget->dirty_ = true;
    if (!widget->NeedsPlace()) break;
  }
}

// Lays out the tree from the nearest pop-up or the topmost ancestor, and only if something on the
// way up is dirty. During a layout it returns at once, so a measure asked for then gives the size
// held so far.
void Widget::Settle() {
  if (stage_.laying_out_) return;
  Widget* top = this;
  bool stale = dirty_;
  while (top->parent_ && !top->popped_up_) {
    top = top->parent_;
    stale = stale || top->dirty_;
  }
  if (!stale) return;

  // Marking the whole path dirty keeps Measure from returning early on an ancestor, and settling_
  // gives hidden ones a place. The second call clears settling_ alone and leaves dirty_ as it is.
  const auto mark = [&](bool settling) {
    for (Widget* widget = this; widget != top->parent_; widget = widget->parent_) {
      widget->settling_ = settling;
      widget->dirty_ = widget->dirty_ || settling;
    }
  };
  mark(true);
  stage_.LayoutTree(*top);
  mark(false);
}

bool Widget::Hugs(Axis axis) const {
  if (spans_[axis].Size) return false;
  // Along the parent's flow, grows_ decides and the span's own Hugs is ignored.
  const bool flows = parent_ && parent_->flow_ == axis && !floats_ && !popped_up_;
  return flows ? !grows_ : spans_[axis].Hugs;
}

bool Widget::FollowsParent(Axis axis) const {
  return spans_[axis].Size ? spans_[axis].Size->Share != 0 : !Hugs(axis);
}

void Widget::Measure(Vec2 area) {
  Room room;
  for (const Axis axis : kAxes) {
    const Span& span = spans_[axis];
    float size = span.Size ? span.Size->In(area[axis]) : area[axis] - span.Margins(area[axis]);
    if (span.Most) size = std::min(size, span.Most->In(area[axis]));
    // Least is applied last and so wins over Most: with Most 50 and Least 80 the room is 80. The
    // clamp in Fit relies on this, as its lower bound may not exceed its upper.
    room.Size[axis] = std::max(size, span.Least);
    room.Fixed[axis] = !Hugs(axis);
  }
  if (!dirty_ && room == room_) return;
  // Cleared first, so that whatever a list's renderer changes on the way asks for another pass.
  dirty_ = false;
  room_ = room;
  size_ = Fit(Arrange(room), room);
}

Vec2 Widget::Fit(Vec2 wanted, const Room& room) const {
  for (const Axis axis : kAxes) {
    wanted[axis] =
        room.Fixed[axis] ? room.Size[axis] : std::clamp(wanted[axis], spans_[axis].Least, room.Size[axis]);
  }
  return wanted;
}

void Widget::Position(const Rect& area) {
  for (const Axis axis : kAxes) {
    const Span& span = spans_[axis];
    const float room = area.Size()[axis];
    const float first = span.Start ? span.Start->In(room) : 0;
    const float last = room - size_[axis] - (span.End ? span.End->In(room) : 0);
    float at = first;
    if (span.Centre) {
      at = span.Centre->In(room) - size_[axis] / 2;
    } else if (span.End) {
      // With a room of 400, left 20, right 40 and width 100, first is 20 and last 260, so the
      // widget sits midway at 140; with right alone it sits at 260.
      at = span.Start ? (first + last) / 2 : last;
    }
    position_[axis] = area.Min[axis] + at;
  }
}

void Widget::Layout(const Rect& area) {
  // Must come first, since Position reads the size_ it sets.
  Measure(area.Size());
  Position(area);
}

Placement Widget::ToParent(const Pose& pose) const {
  Placement placement = Placement::About(size_ * 0.5f, pose.Scale, pose.Degrees);
  placement.Origin += position_ + pose.Offset;
  return placement;
}

Placement Widget::ToStage() const {
  if (!parent_ || popped_up_) return ToParent(pose_);
  // Applied from right to left: the widget's own pose, the parent's shift_, then the parent's way
  // to the stage.
  return parent_->ToStage() * Placement{.Origin = parent_->shift_} * ToParent(pose_);
}

}  // namespace engine::ui
