/*
 * Turns the points of one pointer into presses, clicks and drags on a stage's widgets. Down
 * presses the nearest widget around the hit one that takes clicks, Move offers a drag from the hit
 * widget outwards once the pointer has gone far enough, and Up clicks only if the press still
 * holds. A drag that is taken up ends the press, so one gesture never gives both a drag and a
 * click. Widgets are taken out of the members before they are told that a drag or press is over,
 * so a handler that calls back in does not end it twice.
 */
#include "engine/ui/pointer.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/ui/stage.h"
#include "engine/ui/text_input.h"

namespace engine::ui {
namespace {

constexpr float kDragDistance = 20;
constexpr float kSpeedMemorySeconds = 0.04f;

// The handler is a copy, so that it may replace itself.
void Call(Widget::Handler handler, Widget& sender) {
  if (handler) Guarded([&] { handler(sender); });
}

}  // namespace

Widget* Pointer::Receiver(Widget* hit) {
  while (hit && !hit->TakesClicks()) hit = hit->Surrounding();
  return hit;
}

void Pointer::Down(Vec2 point) {
  Cancel();
  if (stage_.HoldsPresses()) return;
  hit_ = stage_.Pick(point);
  if (hit_ != stage_.Focus()) stage_.SetFocus(nullptr);
  if (Widget* pop_up = stage_.TopPopUp(); pop_up && !hit_) {
    stage_.HidePopUp(*pop_up);
    return stage_.HoldPressesAfter(pop_up, point);
  }

  // Set before the lists are halted, so that a press that merely catches a list can still go on to
  // drag it.
  down_ = undecided_ = true;
  start_ = last_ = stepped_ = point;
  velocity_ = Vec2{0};

  // A press on a racing list only catches it.
  for (Widget* widget = hit_.Get(); widget; widget = widget->Surrounding()) {
    if (widget->Halt()) return;
  }
  pressed_ = Receiver(hit_.Get());
  if (!pressed_) return;
  pressed_->Pressed(pressed_->ToStage().Undo(point));
  Call(pressed_->OnPress, *pressed_);
}

void Pointer::Move(Vec2 point) {
  if (!down_) return;
  if (undecided_) {
    const Vec2 way = glm::abs(point - start_);
    if (std::max(way.x, way.y) < kDragDistance) return;
    BeginDrag(way.x > way.y ? kHorizontal : kVertical);
  }
  // While undecided, `last_` stays at the start, so the first Drag is given the whole way gone so
  // far.
  if (dragged_) dragged_->Drag(dragged_->ToStage().Undo(point), point - last_);
  last_ = point;
  // As on a phone, a finger that slides off what it pressed lets go of it, and coming back does not press
  // it again.
  if (pressed_ && Receiver(stage_.Pick(point)) != pressed_) LetGo();
}

void Pointer::BeginDrag(Axis axis) {
  undecided_ = false;
  for (Widget* widget = hit_.Get(); widget; widget = widget->Surrounding()) {
    if (!widget->BeginDrag(axis)) continue;
    dragged_ = widget;
    LetGo();
    return;
  }
}

void Pointer::Up(Vec2 point) {
  Move(point);
  // Taken before Cancel, which clears the press and runs OnRelease ahead of OnClick. That handler
  // may remove the widget, so it is checked again afterwards.
  const Handle<Widget> clicked = pressed_ && pressed_ == Receiver(stage_.Pick(point)) ? pressed_ : nullptr;
  Cancel();
  if (!clicked) return;
  clicked->Clicked();
  Call(clicked->OnClick, *clicked);
  stage_.HoldPressesAfter(clicked.Get(), point);
}

void Pointer::Cancel() {
  down_ = false;
  if (const Handle<Widget> dragged = std::exchange(dragged_, nullptr)) dragged->EndDrag(velocity_);
  LetGo();
}

void Pointer::LetGo() {
  const Handle<Widget> pressed = std::exchange(pressed_, nullptr);
  if (!pressed) return;
  pressed->Released();
  Call(pressed->OnRelease, *pressed);
}

void Pointer::Wheel(Vec2 point, float notches) {
  Widget* widget = stage_.Pick(point);
  while (widget && !widget->Wheel(notches)) widget = widget->Surrounding();
}

void Pointer::Step(float seconds) {
  if (!down_ || seconds <= 0) return;
  // The old speed fades with time, whatever the frame rate: after 16 ms it still counts for
  // exp(-0.4), about 67%. A finger that rests before it lifts therefore flings nothing far.
  velocity_ = glm::mix((last_ - stepped_) / seconds, velocity_, std::exp(-seconds / kSpeedMemorySeconds));
  stepped_ = last_;
}

}  // namespace engine::ui
