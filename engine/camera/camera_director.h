// Sits on the real camera's node and gives it the live viewpoint's shot, after everything else has moved.
// When another viewpoint goes live, the camera travels there in that one's BlendTime. The very first shot is
// taken at once, and without a live viewpoint the camera stays where it is.
#pragma once

#include "engine/camera/viewpoint.h"
#include "engine/core/engine.h"

namespace engine {

class Camera;

class CameraDirector : public Component {
 private:
  // Calls the director in the cameras' phase.
  struct Cue : System {
    void Step(Phase phase) override;
    Handle<CameraDirector> Director;
  };

  void WhenEnabled() override;
  void Direct();

  Handle<Camera> camera_;
  Handle<Viewpoint> live_;
  Shot shot_, blend_from_;
  float blend_left_ = 0;
};

}  // namespace engine
