// A component that shows a window onto taller content. It is dragged, flung or wheeled, and clips what it
// holds.
#pragma once

#include "engine/ui/container.h"
#include "engine/ui/scroller.h"

namespace engine::ui {

class ScrollPane : public Container {
 public:
  using Container::Container;

  // These measure the content as it is now, even while the pane is hidden.
  float ContentHeight();
  float ViewHeight();
  float ScrollPosition();
  bool IsAtEnd();

  void ScrollTo(float position, bool animated = false);
  void ScrollToTop(bool animated = false) { ScrollTo(0, animated); }
  void ScrollToEnd(bool animated = false);
  // Moves by a number of the layout's scroll steps; downwards when positive.
  void ScrollSteps(float steps, bool animated = true);

  // Whether the player can move it. The code always can.
  bool IsSwipeEnabled() const { return swipe_enabled_; }
  void SetSwipeEnabled(bool enabled) { swipe_enabled_ = enabled; }

 protected:
  void Configure(Attributes& attributes) override;
  Vec2 Arrange(const Room& room) override;
  void Paint(Painter& painter) override;
  bool BeginDrag(Axis axis) override;
  void Drag(Vec2 point, Vec2 moved) override;
  void EndDrag(Vec2 velocity) override;
  bool Halt() override;
  float SecondsInMotion() const override { return static_cast<float>(scroller_.SecondsToRest()); }
  bool Wheel(float notches) override;
  bool Step(float seconds) override;

  // Once scrolled, the content fades in over this much of the top of the view; and, where asked, fades out
  // over the bottom while there is more below, more gently, since nothing stands below it to meet its edge.
  static constexpr float kSoftTop = 48;
  static constexpr float kSoftBottom = 96;

  // Tells the scroller how tall the content turned out.
  void SetContentHeight(double content, float view);
  void Moved();

  Scroller scroller_;
  bool wants_end_ = false;  // The next layout goes to the end, wherever that turns out to be.

 private:
  double content_height_ = 0;
  double moved_at_ = kLongAgo;
  float step_ = 100;
  bool swipe_enabled_ = true;
  bool softens_bottom_ = false;
};

}  // namespace engine::ui
