/*
 * Once a frame, in the Cameras phase, copies the live viewpoint's shot to its own node and Camera,
 * easing over from the last shot given when the live viewpoint changes.
 */
#include "engine/camera/camera_director.h"

#include "engine/core/ease.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"

namespace engine {

void CameraDirector::Cue::Step(Phase phase) {
  if (phase == Phase::Cameras && Director && Director->IsRunning()) Director->Direct();
}

void CameraDirector::WhenEnabled() {
  camera_ = &Owner().Require<Camera>();
  Current().Use<Cue>().Director = this;
}

void CameraDirector::Direct() {
  Viewpoint* live = Viewpoint::Live();
  if (!live) return;
  if (live_ != live) {
    // shot_ still holds what the camera was last given, even halfway through a blend, so a new
    // change starts from there without a jump.
    blend_from_ = shot_;
    blend_left_ = live_ ? live->BlendTime : 0;
    live_ = live;
  }

  shot_ = live->CurrentShot();
  blend_left_ = glm::max(blend_left_ - FrameSeconds(), 0.0f);
  if (blend_left_ > 0)
    shot_ = Blend(blend_from_, shot_, Eased(Ease::InOutCubic, 1 - blend_left_ / live->BlendTime));

  Owner().SetPosition(shot_.Position);
  Owner().SetRotation(shot_.Rotation);
  camera_->FieldOfView = shot_.FieldOfView;
}

}  // namespace engine
