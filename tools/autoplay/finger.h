// A player's finger. It works the interface only by posting pointer events at real pixels and running frames,
// so whatever it can do a player can do, and what is hidden, covered or disabled is out of its reach.
//
// A path is names joined by '/'. Each name is looked for anywhere below the one before it, among the widgets
// that are shown: "win_Advertising/btn_Close". Asking for what cannot be done throws OutOfReach.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/ui/widgets.h"

namespace velmora {

struct OutOfReach : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Finger {
 public:
  using Widget = engine::ui::Widget;

  // `frame` runs one frame of the game. The finger outlives any one opening of it.
  explicit Finger(std::function<void()> frame) : frame_(std::move(frame)) {}

  // Null when nothing of that name is shown.
  Widget* Find(std::string_view path) const;
  template <class T = Widget>
  T& Get(std::string_view path) const {
    return Require(path).As<T>();
  }
  bool Sees(std::string_view path) const { return Find(path) != nullptr; }
  bool CanPress(std::string_view path) const;
  bool CanPress(Widget& widget) const;
  // Every button, slider and field that a press can reach now.
  std::vector<Widget*> Pressable() const;
  // The guide overlay that dims the screen now, if any.
  engine::ui::Spotlight* ActiveGuide() const;

  // Once what it aims at has stood still long enough to take a press, and the screen holds no presses: down
  // in one frame, up in the next, and one more frame for the result to be drawn.
  void Press(std::string_view path) { Press(Require(path)); }
  void Press(Widget& widget);
  void PressAt(engine::Vec2 pixel);
  // Posts a whole tap for the next frame without running it, so that several can land in one frame.
  void QueueTap(Widget& widget);
  // Two quick taps on one place, as many players tap on a pad or a phone.
  void DoubleTapAt(engine::Vec2 pixel);
  void Hold(Widget& widget, float seconds);
  // Drags from the widget's middle by a distance in design units, rests, and lets go.
  void Swipe(Widget& widget, engine::Vec2 by);
  // Types into the field that has the keyboard.
  void Type(std::string_view text);

  // Turn the wheel over the list, or the scroll pane around the widget, until all of it is in view.
  engine::ui::Container& ScrollToRow(engine::ui::List& list, int index);
  void ScrollIntoView(Widget& widget);

  void Wait(float seconds);
  // Runs frames until the condition holds. False if it still does not after `seconds` of play.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);

 private:
  Widget& Require(std::string_view path) const;
  engine::Vec2 Aim(Widget& widget) const;
  // `notches` says how far to turn the wheel next; 0 ends it.
  void WheelUntil(engine::ui::ScrollPane& pane, const std::function<float()>& notches);

  std::function<void()> frame_;
};

}  // namespace velmora
