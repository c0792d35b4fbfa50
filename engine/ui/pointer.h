// Follows the mouse or finger over a stage and tells presses, clicks and drags apart. Points are in the
// stage's space. Any widget may disappear inside any handler.
#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

class Pointer {
 public:
  explicit Pointer(Stage& stage) : stage_(stage) {}

  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up(Vec2 point);
  void Wheel(Vec2 point, float notches);
  void Cancel();
  // Once a frame, to keep track of the speed.
  void Step(float seconds);

  // The widget whose handlers get a press on `hit`.
  static Widget* Receiver(Widget* hit);

 private:
  void BeginDrag(Axis axis);
  void LetGo();

  Stage& stage_;
  Handle<Widget> hit_;
  Handle<Widget> pressed_;
  Handle<Widget> dragged_;
  Vec2 start_{0};
  Vec2 last_{0};
  Vec2 stepped_{0};  // Where it was at the last Step.
  Vec2 velocity_{0};
  bool down_ = false;
  bool undecided_ = false;  // It has not yet moved far enough to be a drag.
};

}  // namespace engine::ui
