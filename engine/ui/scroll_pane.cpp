/*
 * Lays its content out at endless height and shows the part that the scroller's position selects.
 * Drags, the wheel and scroll calls change the scroller and then call Moved, which asks for a new
 * layout; there the position becomes the shift of the content. Questions about the position or the
 * content settle the layout first, so that the answers fit what the pane now holds.
 */
#include "engine/ui/scroll_pane.h"

#include <limits>
#include <utility>

#include "engine/ui/attributes.h"
#include "engine/ui/painter.h"
#include "engine/ui/stage.h"

namespace engine::ui {
namespace {

constexpr float kWheelStride = 180;

}  // namespace

void ScrollPane::Configure(Attributes& attributes) {
  flow_ = kVertical;
  clips_ = solid_ = true;
  Container::Configure(attributes);
  attributes.Read("step", step_);
  attributes.Read("softBottom", softens_bottom_);
}

Vec2 ScrollPane::Arrange(const Room& room) {
  const Vec2 content = Container::Arrange({{room.Size.x, kEndless}, {room.Fixed[kHorizontal], false}});
  // The limit has to be known before the jump to the end, and the position before the shift.
  // Content of 1000 in a view of 400 has a limit of 600, and at its end is shifted by -600.
  SetContentHeight(content.y, Fit(content, room).y);
  if (std::exchange(wants_end_, false)) scroller_.JumpTo(scroller_.Limit());
  shift_.y = -static_cast<float>(scroller_.Position());
  return content;
}

void ScrollPane::SetContentHeight(double content, float view) {
  content_height_ = content;
  scroller_.SetLimit(content - view);
}

float ScrollPane::ContentHeight() {
  Settle();
  return static_cast<float>(content_height_);
}

float ScrollPane::ViewHeight() { return Size().y; }

float ScrollPane::ScrollPosition() {
  Settle();
  return static_cast<float>(scroller_.Position());
}

bool ScrollPane::IsAtEnd() {
  Settle();
  return scroller_.Position() >= scroller_.Limit() - 1;
}

void ScrollPane::ScrollTo(float position, bool animated) {
  wants_end_ = false;
  if (animated) {
    scroller_.GlideTo(position);
  } else {
    // Content may have been added since the last layout, so the limit is brought up to date first.
    // The top needs no limit.
    if (position > 0) Settle();
    scroller_.JumpTo(position);
  }
  Moved();
}

void ScrollPane::ScrollToEnd(bool animated) {
  if (animated) {
    scroller_.GlideTo(std::numeric_limits<float>::max());
  } else {
    // The jump waits for the next Arrange, when the new height is known. A ScrollTo before then
    // calls it off.
    wants_end_ = true;
  }
  Moved();
}

void ScrollPane::ScrollSteps(float steps, bool animated) {
  if (wants_end_) Settle();
  // Counts from where the pane is heading, not from where it is, so quick calls during a glide add
  // up.
  ScrollTo(static_cast<float>(scroller_.Destination()) + steps * step_, animated);
}

void ScrollPane::Moved() {
  moved_at_ = GetStage().Time();
  InvalidateLayout();
  GetStage().Wake(*this);
}

bool ScrollPane::Step(float seconds) {
  const double before = scroller_.Position();
  scroller_.Step(seconds);
  if (scroller_.Position() != before) Moved();
  return scroller_.IsMoving();
}

bool ScrollPane::Halt() { return scroller_.Halt(); }

bool ScrollPane::BeginDrag(Axis axis) {
  // A refusal lets the pointer offer the drag to the widgets around this one.
  if (axis != kVertical || !swipe_enabled_ || scroller_.Limit() <= 0) return false;
  scroller_.Grab();
  return true;
}

void ScrollPane::Drag(Vec2, Vec2 moved) {
  // The content follows the finger, so moving up, with a negative y, raises the position.
  scroller_.Pull(-moved.y);
  Moved();
}

void ScrollPane::EndDrag(Vec2 velocity) {
  scroller_.Fling(-velocity.y);
  Moved();
}

bool ScrollPane::Wheel(float notches) {
  if (!swipe_enabled_ || scroller_.Limit() <= 0) return false;
  ScrollTo(static_cast<float>(scroller_.Destination()) - notches * kWheelStride, true);
  return true;
}

void ScrollPane::Paint(Painter& painter) {
  // The soft edge grows with the distance scrolled, so the first row is not faded while the pane
  // rests at its top.
  soft_top_ = std::clamp(static_cast<float>(scroller_.Position()), 0.f, kSoftTop);
  if (softens_bottom_) {
    soft_bottom_ = std::clamp(static_cast<float>(scroller_.Limit() - scroller_.Position()), 0.f, kSoftBottom);
  }
  Container::Paint(painter);
  // Besides hiding a useless thumb, this keeps the division by the limit below from meeting zero.
  if (scroller_.Limit() <= 0) return;

  // The thumb is always there to say that there is more, and brightens while the pane moves.
  constexpr float kWidth = 6, kMargin = 10, kShortest = 72, kFadeSeconds = 1;
  const Vec2 view = Box().Size();
  const float track = view.y - 2 * kMargin;
  // A view of 420 has a track of 400. Content of 1600 gives a thumb of 105; content of 4000 would
  // give 42 and gets 72.
  const float length =
      std::min(track, std::max(kShortest, track * view.y / static_cast<float>(content_height_)));
  const auto progress = static_cast<float>(std::clamp(scroller_.Position() / scroller_.Limit(), 0.0, 1.0));
  const Vec2 corner{view.x - kMargin - kWidth, kMargin + (track - length) * progress};
  const float recent = std::max(0.f, 1 - static_cast<float>(GetStage().Time() - moved_at_) / kFadeSeconds);
  painter.Box({corner, corner + Vec2{kWidth, length}},
              BoxStyle::Plain({1, 1, 1, 0.14f + 0.2f * recent}, kWidth / 2));
}

}  // namespace engine::ui
