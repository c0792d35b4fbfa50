// The eye through which the scene is drawn, looking along its node's forward axis.
#pragma once

#include "engine/core/math.h"
#include "engine/render/roster.h"

namespace engine {

enum class CameraClear { Sky, Solid };

class Camera : public Rostered<Camera> {
 public:
  // The camera that is drawn from, or null when none runs.
  static Camera* Main() { return Newest(); }

  float FieldOfView = 60;  // From top to bottom, in degrees.
  float Near = 0.3f;
  float Far = 2000;
  CameraClear Clear = CameraClear::Sky;
  Color Background{0, 0, 0, 1};  // What CameraClear::Solid clears to.

  Mat4 ViewMatrix() const;
  // A picture narrower than 9:16 sees more above and below instead of losing its sides.
  Mat4 ProjectionMatrix(float aspect) const;

  void Read(const Settings& settings) override;
};

}  // namespace engine
