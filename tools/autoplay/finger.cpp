/*
 * Lookups walk the widget tree from the stage's root, and gestures turn what they find into
 * pointer, wheel and text events posted to the engine. Posted events are taken up as frames run,
 * so gestures alternate posting with the frame_ callback or with Wait. Aim joins the two halves:
 * it gives the pixel to press, or throws when a press there would not reach the widget. Time is
 * read from PlaySeconds, which frame_ has to advance, or Wait would not return.
 */
#include "tools/autoplay/finger.h"

#include <string>
#include <vector>

#include "engine/ui/main_stage.h"

namespace velmora {
namespace {

namespace ui = engine::ui;
using engine::Vec2;
using Event = engine::InputEvent::Type;

void Post(Event kind, Vec2 pixel) { engine::Current().Post({.Kind = kind, .Position = pixel}); }

// Depth first, in child order, so the first match wins. A child that bears the first name uses it
// up, and only the rest of the path is sought below it; any other container is searched for the
// whole path. If the rest is missing there, the search goes on with the next sibling.
ui::Widget* FindShown(const ui::Container& parent, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  for (int i = 0; i < parent.ChildCount(); ++i) {
    ui::Widget& child = parent.ChildAt(i);
    if (!child.IsVisible()) continue;
    const bool named = child.Name() == name;
    if (named && slash == std::string_view::npos) return &child;
    if (const auto* inner = dynamic_cast<const ui::Container*>(&child)) {
      // A named child gets here only when the path has a slash, so slash + 1 is a valid start.
      if (ui::Widget* found = FindShown(*inner, named ? path.substr(slash + 1) : path)) return found;
    }
  }
  return nullptr;
}

// Lists a parent before its children. A hidden or untouchable child is left out with all that lies
// below it.
void GatherPressable(ui::Container& parent, std::vector<ui::Widget*>& found) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    ui::Widget& child = parent.ChildAt(i);
    if (!child.IsVisible() || !child.IsTouchable()) continue;
    const bool reacts = child.OnClick || child.OnPress || dynamic_cast<ui::Button*>(&child) ||
                        dynamic_cast<ui::Slider*>(&child) || dynamic_cast<ui::TextInput*>(&child);
    if (reacts && ui::TheStage().CanPress(child)) found.push_back(&child);
    // Done even when the container itself does not react, since a plain panel may hold buttons.
    if (ui::Container* inner = child.AsContainer()) GatherPressable(*inner, found);
  }
}

// Which way the wheel must turn to bring all of the widget, or failing that its top, into the pane.
float NotchesTowards(ui::Widget& widget, ui::ScrollPane& pane) {
  const ui::Rect box = widget.Bounds();
  const ui::Rect view = pane.Bounds();
  // Already at the start, nothing more can be gained, and 0 ends the turning instead of letting it
  // fail.
  if (box.Min.y < view.Min.y - 1) return pane.ScrollPosition() > 0 ? 1 : 0;
  // Keeps a widget taller than the pane from being scrolled past its top. In a view from 100 to
  // 500, a widget from 480 to 560 gives -1, but one from 290 to 700 gives 0, because its top is
  // already above the centre at 300.
  const bool top_would_leave = box.Min.y < view.Centre().y;
  return box.Max.y > view.Max.y + 1 && !top_would_leave && !pane.IsAtEnd() ? -1 : 0;
}

}  // namespace

ui::Widget* Finger::Find(std::string_view path) const { return FindShown(ui::TheStage().Root(), path); }

ui::Widget& Finger::Require(std::string_view path) const {
  if (Widget* widget = Find(path)) return *widget;
  throw OutOfReach(std::string(path) + " is not on the screen");
}

bool Finger::CanPress(std::string_view path) const {
  Widget* widget = Find(path);
  return widget && CanPress(*widget);
}

bool Finger::CanPress(Widget& widget) const { return widget.IsShown() && ui::TheStage().CanPress(widget); }

std::vector<ui::Widget*> Finger::Pressable() const {
  std::vector<Widget*> found;
  GatherPressable(ui::TheStage().Root(), found);
  return found;
}

ui::Spotlight* Finger::ActiveGuide() const {
  ui::Spotlight* active = nullptr;
  std::vector<ui::Spotlight*> shown;
  ui::TheStage().Root().ForEachDescendant([&](Widget& widget) {
    if (!widget.IsVisible()) return;
    if (auto* spotlight = dynamic_cast<ui::Spotlight*>(&widget)) shown.push_back(spotlight);
  });
  // If several are active, the last one in the order of the walk is returned.
  for (ui::Spotlight* spotlight : shown) {
    if (spotlight->IsActive()) active = spotlight;
  }
  return active;
}

Vec2 Finger::Aim(Widget& widget) const {
  const Vec2 pixel = ui::TheStage().ScreenCentre(widget);
  if (CanPress(widget)) return pixel;
  // Looked up for the message alone, to name what covers the widget.
  const Widget* instead = ui::TheStage().WidgetAt(pixel);
  throw OutOfReach(widget.Path() + " cannot be pressed; the press would go to " +
                   (instead ? instead->Path() : "nothing"));
}

void Finger::Press(Widget& widget) {
  // A hold is the rest of a gesture or of a window's motion, and ends by itself; one that does not would
  // swallow the press.
  constexpr int kLongestHold = 10;
  if (!WaitUntil([] { return !ui::TheStage().HoldsPresses(); }, kLongestHold))
    throw OutOfReach("the screen still holds presses after " + std::to_string(kLongestHold) + " s");
  // Aimed after the wait, because the frames run meanwhile may have moved or covered the widget.
  PressAt(Aim(widget));
}

void Finger::PressAt(Vec2 pixel) {
  Post(Event::PointerDown, pixel);
  frame_();
  Post(Event::PointerUp, pixel);
  frame_();
  frame_();
}

void Finger::QueueTap(Widget& widget) {
  const Vec2 pixel = Aim(widget);
  Post(Event::PointerDown, pixel);
  Post(Event::PointerUp, pixel);
}

void Finger::DoubleTapAt(Vec2 pixel) {
  constexpr float kBetweenTaps = 0.08f;
  // Down and up share a frame; Wait runs at least one, so the two taps fall into different frames.
  for (int tap = 0; tap < 2; ++tap) {
    Post(Event::PointerDown, pixel);
    Post(Event::PointerUp, pixel);
    Wait(kBetweenTaps);
  }
}

void Finger::Hold(Widget& widget, float seconds) {
  const Vec2 pixel = Aim(widget);
  Post(Event::PointerDown, pixel);
  Wait(seconds);
  Post(Event::PointerUp, pixel);
  frame_();
}

void Finger::Swipe(Widget& widget, Vec2 by) {
  constexpr int kMoves = 8;
  const Vec2 from = ui::TheStage().ScreenCentre(widget);
  // Design units to pixels: 400 units at a scale of 1.5 are 600 pixels, covered in eight moves of
  // 75.
  const Vec2 distance = by * ui::TheStage().Scale();
  Post(Event::PointerDown, from);
  frame_();
  for (int move = 1; move <= kMoves; ++move) {
    Post(Event::PointerMove, from + distance * (static_cast<float>(move) / kMoves));
    frame_();
  }
  Wait(0.3f);
  Post(Event::PointerUp, from + distance);
  // Time for the motion to settle before the caller looks at where it ended.
  Wait(0.6f);
}

void Finger::Type(std::string_view text) {
  if (!ui::TheStage().Focus()) throw OutOfReach("no field has the keyboard");
  engine::Current().Post({.Kind = Event::Text, .Text = std::string(text)});
  frame_();
}

// Asks for the next step anew after each turn, so the answer follows the pane as it moves. Gives
// up when a turn leaves the position unchanged, or after 400 turns.
void Finger::WheelUntil(ui::ScrollPane& pane, const std::function<float()>& notches) {
  constexpr int kMostTurns = 400;
  for (int turn = 0; turn < kMostTurns; ++turn) {
    const float next = notches();
    if (next == 0) return;
    engine::Current().Post(
        {.Kind = Event::Wheel, .Position = ui::TheStage().ScreenCentre(pane), .WheelNotches = {0, next}});
    const float before = pane.ScrollPosition();
    Wait(0.3f);
    if (pane.ScrollPosition() == before) break;
  }
  throw OutOfReach(pane.Path() + " does not scroll that far");
}

ui::Container& Finger::ScrollToRow(ui::List& list, int index) {
  // A row that the list does not hold yet has no bounds, so its distance is judged by index. With
  // row 50 first in view, row 10 is 40 away and takes 10 notches at once; row 45 takes one.
  WheelUntil(list, [&]() -> float {
    if (ui::Container* row = list.RowAt(index)) return NotchesTowards(*row, list);
    const auto rows_away = static_cast<float>(list.FirstInView() - index);
    return std::abs(rows_away) > 20 ? rows_away / 4 : rows_away > 0 ? 1 : -1;
  });
  // Not null: the turning ends without a throw only on 0, and 0 comes only from the branch that
  // found the row.
  return *list.RowAt(index);
}

void Finger::ScrollIntoView(Widget& widget) {
  for (Widget* above = widget.Parent(); above; above = above->Parent()) {
    auto* pane = dynamic_cast<ui::ScrollPane*>(above);
    // Pagers are passed over; the nearest other scroll pane is turned, and with none the call does
    // nothing.
    if (!pane || dynamic_cast<ui::Pager*>(pane)) continue;
    WheelUntil(*pane, [&] { return NotchesTowards(widget, *pane); });
    return;
  }
}

void Finger::Wait(float seconds) {
  const double end = engine::Current().PlaySeconds() + seconds;
  // Runs one frame even for zero seconds, which keeps a press and its release in Hold apart.
  do {
    frame_();
  } while (engine::Current().PlaySeconds() < end);
}

bool Finger::WaitUntil(const std::function<bool()>& condition, float seconds) {
  const double end = engine::Current().PlaySeconds() + seconds;
  // Tested before the clock, so a condition that already holds costs no frame, and the last frame
  // still counts.
  while (!condition()) {
    if (engine::Current().PlaySeconds() >= end) return false;
    frame_();
  }
  return true;
}

}  // namespace velmora
