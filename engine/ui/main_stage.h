// The engine's own stage: the one that follows the display's size, gets the frame's input before the
// components run, and is updated after them.
#pragma once

#include "engine/core/engine.h"
#include "engine/ui/stage.h"

namespace engine::ui {

class MainStage : public System, public Stage {
 public:
  MainStage();

  void Step(Phase phase) override;
  void Pause(bool paused) override;

  // Runs when the display has changed its size, before anything is laid out for it.
  std::function<void()> OnResize;

 private:
  void FollowDisplay();
};

inline MainStage& TheStage() { return Current().Use<MainStage>(); }

}  // namespace engine::ui
