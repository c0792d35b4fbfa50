// Components that show a value from 0 to 100 by the extent of their shape "bar".
#pragma once

#include "engine/ui/container.h"

namespace engine::ui {

class Shape;

class ProgressBar : public Container {
 public:
  using Container::Container;

  // The value is kept as given; only the drawing is limited to the range.
  double Value() const { return value_; }
  void SetValue(double value) { value_ = value; }

 protected:
  void Configure(Attributes& attributes) override;
  void Finish() override;
  void Paint(Painter& painter) override;

  float Share() const;

 private:
  Shape* bar_ = nullptr;
  double value_ = 0;
};

// A bar that the player sets by pressing or dragging along it. Its child "grip" marks the value.
class Slider : public ProgressBar {
 public:
  using ProgressBar::ProgressBar;

 protected:
  void Finish() override;
  void Paint(Painter& painter) override;
  bool TakesClicks() const override { return true; }
  void Pressed(Vec2 point) override;
  bool BeginDrag(Axis) override { return true; }
  void Drag(Vec2 point, Vec2 moved) override;

 private:
  Widget* grip_ = nullptr;
};

}  // namespace engine::ui
