/*
 * Hands a widget to the stage's root while the component is enabled and takes it back when it is
 * disabled. Only the ownership moves, so `widget_` refers to the same widget throughout.
 */
#include "engine/ui/scene_widget.h"

#include "engine/assets/template.h"
#include "engine/ui/main_stage.h"

namespace engine::ui {

void SceneWidget::Place(Vec2 corner, std::optional<Vec2> size) {
  for (const Axis axis : kAxes) {
    // Without a size the span hugs its content on both axes.
    Span span{.Start = Length{corner[axis]}, .Hugs = !size};
    if (size) span.Size = Length{(*size)[axis]};
    widget_.SetSpan(axis, span);
  }
}

void SceneWidget::Read(const Settings& settings) {
  Vec2 corner{0}, size{0};
  settings.Read("Corner", corner);
  Place(corner, settings.Read("Size", size) ? std::optional(size) : std::nullopt);
  if (Color color; settings.Read("Color", color)) widget_.SetColor(color);
}

void SceneWidget::WhenEnabled() { TheStage().Root().Add(std::move(off_stage_)); }

void SceneWidget::WhenDisabled() { off_stage_ = TheStage().Root().Remove(widget_); }

// Stays above panels that were shown after it.
void SceneWidget::AfterFrame() {
  Container& root = TheStage().Root();
  // Only a container in last place sets this off. If it moved whenever it was not last, two scene
  // widgets would trade places every frame.
  if (root.ChildAt(root.ChildCount() - 1).AsContainer()) root.Add(root.Remove(widget_));
}

SceneText::SceneText() : SceneWidget(std::make_unique<Text>(TheStage())) {}

void SceneText::Read(const Settings& settings) {
  SceneWidget::Read(settings);
  if (float size = 0; settings.Read("FontSize", size)) Get().SetFontSize(size);
}

SceneImage::SceneImage() : SceneWidget(std::make_unique<Image>(TheStage())) {}

}  // namespace engine::ui
