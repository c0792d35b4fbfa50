// The camera that sees the game's interface. Switching it off leaves the scene alone on the screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace engine {

class UiCamera : public Component {
 public:
  // A scene without such a camera always shows its interface.
  static bool ShowsInterface() {
    const auto& camera = Current().Use<Handle<UiCamera>>();
    return !camera || camera->IsRunning();
  }

 private:
  void WhenCreated() override { Current().Use<Handle<UiCamera>>() = this; }
};

}  // namespace engine
