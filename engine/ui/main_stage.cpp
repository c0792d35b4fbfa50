/*
 * Drives the stage from the engine's phases: input is fed in one, and the interface is updated
 * with the frame's time in another.
 */
#include "engine/ui/main_stage.h"

namespace engine::ui {

MainStage::MainStage() {
  FollowDisplay();
  OnKeyboard = [](std::optional<Rect> field) {
    if (field) {
      Machine().Screen.BeginTextInput(field->Min, field->Size());
    } else {
      Machine().Screen.EndTextInput();
    }
  };
}

void MainStage::FollowDisplay() {
  const Vec2 before = ScreenSize();
  SetScreenSize(Machine().Screen.Size());
  if (ScreenSize() != before && OnResize) OnResize();
}

void MainStage::Step(Phase phase) {
  if (phase == Phase::Input) {
    // Runs before the events, so they meet the new size and OnResize has already run.
    FollowDisplay();
    for (const InputEvent& event : Current().InputEvents()) Feed(event);
  } else if (phase == Phase::Interface) {
    Update(FrameSeconds());
  }
}

void MainStage::Pause(bool paused) {
  if (paused) CancelPress();
}

}  // namespace engine::ui
