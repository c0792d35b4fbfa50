// How a container sizes and places its children: first those that decide its size, then those that
// follow it.
#include "engine/ui/container.h"

namespace engine::ui {

bool Container::Counts(const Widget& child) {
  return child.NeedsPlace() && !child.floats_ && !child.popped_up_;
}

bool Container::Waits(const Widget& child, const Room& room) {
  // A child that follows an axis already fixed by the room need not wait.
  return child.grows_ || (!room.Fixed[kHorizontal] && child.FollowsParent(kHorizontal)) ||
         (!room.Fixed[kVertical] && child.FollowsParent(kVertical));
}

void Container::Include(const Widget& child, Vec2& content) const {
  for (const Axis axis : kAxes) {
    const float extent = child.size_[axis] + child.spans_[axis].Margins(0);
    if (flow_ == axis) {
      // Extents add up along the flow; across it the largest counts, leaving out children that
      // take their size from the container.
      content[axis] += extent + gap_;
    } else if (!child.FollowsParent(axis)) {
      content[axis] = std::max(content[axis], extent);
    }
  }
}

Vec2 Container::Arrange(const Room& room) {
  const Vec2 padding = padding_.Min + padding_.Max;
  const Vec2 most = room.Size - padding;
  Vec2 content{0};
  // Each child adds a gap, so one is taken off in advance: three of 50 with gaps of 10 give -10 +
  // 180 = 170.
  if (flow_) content[*flow_] = -gap_;

  int growing = 0;
  for (const auto& child : children_) {
    if (!Counts(*child)) continue;
    if (Waits(*child, room)) {
      growing += child->grows_;
    } else {
      child->Measure(most);
      Include(*child, content);
    }
  }

  // The size that the first children call for, which those that follow the container then take on.
  const Vec2 so_far = Fit(content + padding, room) - padding;
  // With 300 to fill, gaps of 10 and one child of 100, content is 100; two growing children get
  // 200 / 2 - 10 = 90 each.
  const float share = flow_ && growing ? (most[*flow_] - content[*flow_]) / growing - gap_ : 0;
  for (const auto& child : children_) {
    if (!Counts(*child) || !Waits(*child, room)) continue;
    Vec2 area = most;
    for (const Axis axis : kAxes) {
      if (child->FollowsParent(axis)) area[axis] = flow_ == axis && child->grows_ ? share : so_far[axis];
    }
    child->Measure(area);
    Include(*child, content);
  }

  // An empty flow still holds the negative gap.
  content = glm::max(content, Vec2{0});
  PlaceChildren(Inside(Fit(content + padding, room)), content);
  return content + padding;
}

void Container::PlaceChildren(const Rect& inside, Vec2 content) {
  float next = 0;
  // Content larger than the box leaves no spare room, and so begins at the start whatever justify_
  // says.
  if (flow_) next = inside.Min[*flow_] + justify_ * std::max(0.f, (inside.Size() - content)[*flow_]);
  for (const auto& child : children_) {
    if (child->popped_up_) continue;
    if (!child->NeedsPlace()) {
      child->dirty_ = true;  // Its room may have changed while nobody looked.
    } else if (child->floats_) {
      child->Layout(inside);
    } else {
      child->Position(inside);
      if (!flow_) continue;
      const Span& span = child->spans_[*flow_];
      // Replaces what Position chose along the flow. The advance below has to match what Include
      // adds for each child, or the content would not fill the size measured for it.
      child->position_[*flow_] = next + (span.Start ? span.Start->Units : 0);
      next += child->size_[*flow_] + span.Margins(0) + gap_;
    }
  }
}

}  // namespace engine::ui
