// Components that show one text or one picture over the interface for as long as they run.
//
//   <SceneText Corner="24 24" Size="400 60" FontSize="40" Color="#ff8000"/>
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::ui {

class SceneWidget : public Component {
 public:
  // In design units from the stage's top left corner. Without a size, a text takes what it needs.
  void Place(Vec2 corner, std::optional<Vec2> size);
  void Read(const Settings& settings) override;

 protected:
  explicit SceneWidget(std::unique_ptr<Widget> widget)
      : off_stage_(std::move(widget)), widget_(*off_stage_) {}

  Widget& Shown() const { return widget_; }

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;
  void AfterFrame() override;

  std::unique_ptr<Widget> off_stage_;  // Owns the widget while the stage does not.
  Widget& widget_;
};

class SceneText : public SceneWidget {
 public:
  SceneText();

  Text& Get() const { return Shown().As<Text>(); }
  void Read(const Settings& settings) override;
};

class SceneImage : public SceneWidget {
 public:
  SceneImage();

  Image& Get() const { return Shown().As<Image>(); }
};

}  // namespace engine::ui
