/*
 * Shows a value as the extent of a child shape, set afresh at every Paint, and lets a slider take
 * its value from the point pressed. Finish has to find the children before the first Paint.
 */
#include "engine/ui/progress_bar.h"

#include "engine/ui/attributes.h"
#include "engine/ui/shape.h"

namespace engine::ui {
namespace {

constexpr double kFull = 100;

}  // namespace

void ProgressBar::Configure(Attributes& attributes) {
  Container::Configure(attributes);
  value_ = attributes.Get("value", 0.f);
}

void ProgressBar::Finish() { bar_ = &Child<Shape>("bar"); }

// Written so that a value that is not a number shows an empty bar.
float ProgressBar::Share() const {
  return value_ > 0 ? static_cast<float>(std::min(value_, kFull) / kFull) : 0;
}

void ProgressBar::Paint(Painter& painter) {
  bar_->SetExtent(Share());
  Container::Paint(painter);
}

void Slider::Finish() {
  ProgressBar::Finish();
  grip_ = &Child("grip");
}

void Slider::Paint(Painter& painter) {
  grip_->GetPose().Offset.x = Share() * Inside(Box().Size()).Size().x;
  ProgressBar::Paint(painter);
}

void Slider::Pressed(Vec2 point) {
  const Rect track = Inside(Box().Size());
  // On a track that starts at 10 and is 200 wide, a press at 60 gives 25. Points beyond the ends
  // give 0 or 100.
  SetValue(kFull * std::clamp((point.x - track.Min.x) / track.Size().x, 0.f, 1.f));
}

void Slider::Drag(Vec2 point, Vec2) { Pressed(point); }

}  // namespace engine::ui
