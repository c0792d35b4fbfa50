// The screen, and the little else that belongs to holding a device.
#pragma once

#include "engine/core/math.h"
#include "engine/core/picture.h"

namespace engine {

class Display {
 public:
  virtual ~Display() = default;

  virtual glm::ivec2 Size() const = 0;  // In pixels.
  // Draws the running game as it is now, the scene and then the interface, and hands back the picture.
  virtual Picture Capture() = 0;
  virtual void KeepAwake() = 0;
  virtual void Vibrate() = 0;
  // Text events arrive between these two. The input method shows its candidates beside the given pixels.
  virtual void BeginTextInput(Vec2 corner, Vec2 size) = 0;
  virtual void EndTextInput() = 0;
};

}  // namespace engine
