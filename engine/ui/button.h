// A component that takes clicks, answers a press at once by sinking a little, and may make a sound.
#pragma once

#include "engine/ui/container.h"

namespace engine::ui {

class Button : public Container {
 public:
  using Container::Container;

 protected:
  void Configure(Attributes& attributes) override;
  void Paint(Painter& painter) override;
  bool TakesClicks() const override { return true; }
  void Pressed(Vec2 point) override;
  void Released() override;
  void Clicked() override;

 private:
  std::string sound_;
  float held_scale_ = 0.96f;
  double released_at_ = kLongAgo;
  bool held_ = false;
};

}  // namespace engine::ui
