// How input finds its way to a stage's widgets.
#include <algorithm>

#include "engine/ui/pointer.h"
#include "engine/ui/stage.h"
#include "engine/ui/text_input.h"

namespace engine::ui {

void Stage::Feed(const InputEvent& event) {
  using enum InputEvent::Type;
  // Events arrive in pixels, while widgets are laid out in design units, so the position is
  // divided by scale_. At a scale of 2, pixel (200, 100) becomes point (100, 50).
  const Vec2 point = event.Position / scale_;
  switch (event.Kind) {
    case PointerDown: return pointer_->Down(point);
    case PointerMove: return pointer_->Move(point);
    case PointerUp: return pointer_->Up(point);
    case Wheel: return pointer_->Wheel(point, event.WheelNotches.y);
    case KeyDown: return FeedKey(event.Pressed);
    case Text:
      if (focus_) focus_->Type(event.Text);
      return;
    case Composition:
      if (focus_) focus_->Compose(event.Text);
      return;
  }
}

void Stage::FeedKey(Key key) {
  // While text is being composed, editing keys are dropped here, so that Backspace does not erase
  // finished text next to the unfinished piece.
  if (!focus_ || focus_->IsComposing()) return;
  switch (key) {
    case Key::Backspace: return focus_->Apply(TextInput::Edit::Backspace);
    case Key::Delete: return focus_->Apply(TextInput::Edit::Delete);
    case Key::Left: return focus_->Apply(TextInput::Edit::Left);
    case Key::Right: return focus_->Apply(TextInput::Edit::Right);
    case Key::Home: return focus_->Apply(TextInput::Edit::Home);
    case Key::End: return focus_->Apply(TextInput::Edit::End);
    case Key::Enter:
    case Key::Escape: return SetFocus(nullptr);
    default: return;
  }
}

void Stage::CancelPress() { pointer_->Cancel(); }

void Stage::HoldPresses(float seconds) {
  // Both calls to max only lengthen the hold: a short request cannot cut an earlier, longer one,
  // and kRestOfDoubleTap is the least that any caller gets.
  held_until_ = std::max(held_until_, time_ + std::max(seconds, kRestOfDoubleTap));
  // The update of this frame, and that of the next, whose presses are already on their way.
  held_updates_ = 2;
}

void Stage::ShadeChanged(Widget& shade) {
  // A shade that neither popped up nor has a shown parent is not on the screen, so its change
  // holds nothing.
  if (!shade.popped_up_ && !(shade.parent_ && shade.parent_->IsShown())) return;
  HoldPresses(shade.ambience_.Appear);
  if (shade.IsVisible()) CancelPress();
}

void Stage::HoldPressesAfter(Widget* left, Vec2 point) {
  Widget* hit = Pick(point);
  // What still lies under the finger takes the rest of the tap, unless the press set it moving from there.
  if (left && Pointer::Receiver(hit) == left && InMotion(left) == 0) return;
  // Both what left and what now lies there have to come to rest. A null widget counts as 0
  // seconds, which HoldPresses raises to its minimum.
  HoldPresses(std::max(Unsettled(left), Unsettled(hit)));
}

// A moving ancestor carries the widget along, so the longest motion on the way up counts.
float Stage::InMotion(Widget* widget) const {
  float left = 0;
  for (; widget; widget = widget->Surrounding()) left = std::max(left, widget->SecondsInMotion());
  return left;
}

// A widget that vanished at once is taken to go as it came.
float Stage::Unsettled(Widget* widget) const {
  float left = InMotion(widget);
  for (; widget; widget = widget->Surrounding()) {
    const float appear = widget->ambience_.Appear;
    const auto shown = static_cast<float>(time_ - widget->shown_at_);
    // With an Appear of 0.3, a widget shown 0.1 seconds ago still needs 0.2. Once it has fully
    // appeared the difference is negative and loses to left, which starts at 0 or more.
    left = std::max(left, widget->IsVisible() ? appear - shown : appear);
    for (const Handle<Transition>& transition : running_) {
      if (transition) left = std::max(left, transition->SecondsLeftFor(*widget));
    }
  }
  return left;
}

Widget* Stage::Pick(Vec2 point) {
  Layout();
  // The top pop-up takes over picking: a point outside it hits nothing, and a point inside that
  // misses its inner widgets hits the pop-up itself rather than what lies beneath.
  Widget* pop_up = TopPopUp();
  if (!pop_up) return root_->PickFromParent(point);
  if (!pop_up->Bounds().Contains(point)) return nullptr;
  Widget* inner = pop_up->PickFromParent(point);
  return inner ? inner : pop_up;
}

Widget* Stage::WidgetAt(Vec2 pixel) {
  Widget* hit = Pick(pixel / scale_);
  Widget* receiver = Pointer::Receiver(hit);
  return receiver ? receiver : hit;
}

Vec2 Stage::ScreenCentre(Widget& widget) { return widget.BoundsInView().Centre() * scale_; }

bool Stage::CanPress(Widget& widget) {
  Layout();
  if (!widget.IsShown()) return false;
  const Vec2 pixel = ScreenCentre(widget);
  // A centre outside the screen cannot be pressed. Otherwise the widget, or something within it,
  // must be what a press at that pixel would reach.
  const Widget* hit = Rect{Vec2{0}, screen_size_}.Contains(pixel) ? WidgetAt(pixel) : nullptr;
  return hit && hit->IsWithin(widget);
}

TextInput* Stage::Focus() const { return focus_.Get(); }

void Stage::SetFocus(TextInput* field) {
  // Pressing the field that already has the focus must not clear its composition or call
  // OnKeyboard again.
  if (focus_ == field) return;
  // The old field drops its unfinished text while focus_ still points to it.
  if (focus_) focus_->Compose("");
  focus_ = field;
  if (!OnKeyboard) return;
  if (!field) return OnKeyboard(std::nullopt);
  const Rect bounds = field->Bounds();
  OnKeyboard(Rect{bounds.Min * scale_, bounds.Max * scale_});
}

void Stage::DropHiddenFocus() {
  if (focus_ && !focus_->IsShown()) SetFocus(nullptr);
}

}  // namespace engine::ui
