/*
 * Reads a widget's attributes, tracks whether it is seen, reports its measures and finds what a
 * press hits. A change of visible_ or on_page_ that alters the combined answer goes through
 * VisibilityChanged. Size and the bounds call Settle first and so may run a layout, while MoveTo
 * and SetSpan only mark it stale. A press comes from the parent through PickFromParent, which
 * turns the point into the widget's own space for Pick.
 */
#include "engine/ui/widget.h"

#include "engine/ui/attributes.h"
#include "engine/ui/stage.h"

namespace engine::ui {
namespace {

struct SpanNames {
  std::string_view Start, End, Centre, Size, Least, Most;
};

constexpr SpanNames kSpanNames[] = {
    {"left", "right", "x", "width", "minWidth", "maxWidth"},
    {"top", "bottom", "y", "height", "minHeight", "maxHeight"},
};

// Later reads override earlier ones: inset 10 with left 20 gives 20 at the left and 10 at the
// right, and width beats size. Two edges make the widget stretch between them unless a size
// attribute says otherwise.
void ReadSpan(Attributes& attributes, const SpanNames& names, Span& span) {
  attributes.Read("inset", span.Start);
  attributes.Read("inset", span.End);
  attributes.Read(names.Start, span.Start);
  attributes.Read(names.End, span.End);
  attributes.Read(names.Centre, span.Centre);
  attributes.Read(names.Least, span.Least);
  attributes.Read(names.Most, span.Most);
  if (span.Start && span.End) span.Hugs = false;
  for (const std::string_view name : {std::string_view("size"), names.Size}) {
    if (attributes.Read(name, span.Size)) span.Hugs = !span.Size;
  }
}

}  // namespace

// Writes the fields directly and not through the setters, so nothing here invalidates the layout
// or runs BecameVisible.
void Widget::Configure(Attributes& attributes) {
  attributes.Read("name", name_);
  for (const Axis axis : kAxes) ReadSpan(attributes, kSpanNames[axis], spans_[axis]);
  attributes.Read("float", floats_);
  attributes.Read("grow", grows_);

  attributes.Read("visible", visible_);
  attributes.Read("alpha", alpha_);
  attributes.Read("color", color_);
  attributes.Read("touchable", touchable_);
  attributes.Read("greyed", greyed_);
  attributes.Read("solid", solid_);
  attributes.Read("scale", pose_.Scale);
  attributes.Read("degrees", pose_.Degrees);
  attributes.Read("dx", pose_.Offset.x);
  attributes.Read("dy", pose_.Offset.y);

  attributes.Read("spin", ambience_.Spin);
  attributes.Read("pulse", ambience_.Pulse);
  attributes.Read("sway", ambience_.Sway);
  attributes.Read("period", ambience_.Period);
  attributes.Read("appear", ambience_.Appear);
  attributes.Read("appearScale", ambience_.From.Scale);
  attributes.Read("appearFrom", ambience_.From.Offset);
  attributes.Read("glide", ambience_.Glide);
}

Container* Widget::Owner() const {
  Container* around = parent_;
  while (around && around->IsGroup() && around->parent_) around = around->parent_;
  return around;
}

std::string Widget::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  // Unnamed widgets leave no gap: shop, an unnamed group and buy give shop/buy.
  if (name_.empty() || above.empty()) return above + name_;
  return above + "/" + name_;
}

bool Widget::IsWithin(const Widget& other) const {
  return this == &other || (parent_ && parent_->IsWithin(other));
}

void Widget::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (on_page_) VisibilityChanged();
}

void Widget::SetOnPage(bool on_page) {
  if (on_page_ == on_page) return;
  on_page_ = on_page;
  if (visible_) VisibilityChanged();
}

void Widget::VisibilityChanged() {
  // Comes before the check below because hiding can change the parent's layout too.
  if (parent_) parent_->InvalidateLayout();
  if (const Container* container = AsContainer(); container && container->scrim_) stage_.ShadeChanged(*this);
  if (!IsVisible()) return;
  shown_at_ = stage_.Time();
  BecameVisible();
}

bool Widget::IsShown() const {
  if (!IsVisible()) return false;
  // A pop-up does not depend on its ancestors; any other widget needs an unbroken visible chain up
  // to a pop-up or the stage's root.
  return popped_up_ || (parent_ ? parent_->IsShown() : this == &stage_.Root());
}

Vec2 Widget::Size() {
  Settle();
  return size_;
}

Rect Widget::Bounds() {
  Settle();
  return ToStage().Apply(Box());
}

Rect Widget::BoundsInView() {
  Rect bounds = Bounds();
  // Each clipping ancestor cuts the box further. The walk ends at a pop-up, which its parent does
  // not clip.
  for (const Widget* inner = this; inner->parent_ && !inner->popped_up_; inner = inner->parent_) {
    if (inner->parent_->clips_) bounds = bounds.Within(inner->parent_->Bounds());
  }
  return bounds;
}

void Widget::MoveTo(Vec2 centre) {
  for (const Axis axis : kAxes) {
    // A pop-up's centre is stored as a share: 300 on a stage 1200 wide becomes 0.25, which is 400
    // once the stage is 1600 wide.
    spans_[axis].Centre =
        popped_up_ ? Length{.Share = centre[axis] / stage_.Size()[axis]} : Length{centre[axis]};
  }
  InvalidateLayout();
}

void Widget::SetSpan(Axis axis, const Span& span) {
  spans_[axis] = span;
  InvalidateLayout();
}

Widget* Widget::Surrounding() const { return popped_up_ ? nullptr : parent_; }

Widget* Widget::Pick(Vec2 point) {
  return (solid_ || TakesClicks()) && Box().Contains(point) ? this : nullptr;
}

Widget* Widget::PickFromParent(Vec2 point) {
  // Uses pose_ alone, so the ambient motion added while drawing does not move the area that takes
  // presses.
  return IsVisible() && touchable_ ? Pick(ToParent(pose_).Undo(point)) : nullptr;
}

}  // namespace engine::ui
