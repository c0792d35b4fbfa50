/*
 * Ties component classes to the names that templates use for them, in one function to be run
 * before templates that name them are built.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/mixing_camera.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render_components.h"
#include "engine/ui/scene_widget.h"
#include "engine/ui/ui_camera.h"

namespace engine {

void RegisterEngineComponents() {
  RegisterRenderComponents();
  // The string is what template files depend on: a class can be renamed without touching them, but
  // a changed string breaks those that use the old one.
  RegisterComponent<AudioSource>("AudioSource");
  RegisterComponent<Animator>("Animator");
  RegisterComponent<CameraDirector>("CameraDirector");
  RegisterComponent<Collider>("Collider");
  RegisterComponent<MixingCamera>("MixingCamera");
  RegisterComponent<RigidBody>("RigidBody");
  RegisterComponent<TargetGroup>("TargetGroup");
  RegisterComponent<VirtualCamera>("VirtualCamera");
  RegisterComponent<UiCamera>("UiCamera");
  // The name leaves out the ui namespace.
  RegisterComponent<ui::SceneText>("SceneText");
  RegisterComponent<ui::SceneImage>("SceneImage");
}

}  // namespace engine
