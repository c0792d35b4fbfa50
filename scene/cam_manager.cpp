/*
 * Switches the scene between its virtual cameras and sets what goes with them: the planet view's
 * distance, the ship animator's parameters and the screen effects. Init must run before the other
 * methods, since it finds the effects on the main camera and collects the cameras from the node's
 * children. A view's number is its place among those children. Changing views goes through
 * ChangeCamState, while Rst only puts back values and leaves the live camera alone.
 */
#include "scene/cam_manager.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/camera/mixing_camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/node_tweens.h"
#include "engine/render/camera.h"
#include "engine/render/screen_effects.h"
#include "scene/look_at_ctrl.h"
#include "scene/surroundings.h"

namespace velmora {
namespace {

using engine::Vec3;

constexpr std::array kPlanetViewZ = {-16.0f, -23.0f, -30.0f, -52.5f};
constexpr float kPlanetViewY = -0.5f;

constexpr std::array kShipCamParameters = {"Ani_Builded", "Ani_Step1", "Ani_Step2", "Ani_Step3", "Ani_Step4",
                                           "Ani_Step6",   "Ani_Step7", "Ani_Step8", "Ani_Step9"};

struct RestingLens {
  float FieldOfView;
  bool RewindsDolly;
  Vec3 AimOffset;
};
// One row for each entry of VCams, in the same order.
const std::array<RestingLens, 4> kRestingLenses = {{
    {40, true, {0, 0, 0}},
    {40, false, {0, 0.25f, 0}},
    {60, true, {1.65f, 0, 0}},
    {40, true, {-0.3f, 0.25f, -0.15f}},
}};

}  // namespace

void CamManager::Read(const engine::Settings& settings) {
  settings.Read("CurState", CurState);
  settings.Read("Ani", Ani);
  settings.Read("PlanetsCamPos", PlanetsCamPos);
  settings.Read("TargetGroup", TargetGroup);
  settings.Read("TargetCtrl", TargetCtrl);
  settings.Read("MixCam", MixCam);
  settings.Read("VCams", VCams);
}

void CamManager::Init() {
  engine::Node& camera = engine::Camera::Main()->Owner();
  Post_1 = &camera.Require<engine::ColorGrade>();
  Post_2 = &camera.Require<engine::Glow>();
  Post_3 = &camera.Require<engine::CinematicStack>();
  // Needs the three effects found just above.
  SwitchPost();

  VirtualCams = Owner().Children();
  for (int i = 0; const auto& view : VirtualCams) view->SetActive(i++ == CurState);
}

void CamManager::SwitchPost() {
  const int level = Record().PostLevel;
  // An unknown level leaves the effects as they are, while level 0 switches all three off.
  if (level < 0 || level > 3) return;
  // Level 1 has the colour grade alone, level 2 adds the glow, and level 3 replaces both with the
  // stack.
  Post_1->SetEnabled(level == 1 || level == 2);
  Post_2->SetEnabled(level == 2);
  Post_3->SetEnabled(level == 3);
}

void CamManager::ChangeCamState(int index, int near_star_state, float speed) {
  CurState = index;
  if (index == kPlanetView) MovePlanetView(near_star_state, speed);
  // Exactly one camera stays active; an index beyond the children would switch all of them off.
  for (int i = 0; const auto& view : VirtualCams) view->SetActive(i++ == index);
}

void CamManager::MovePlanetView(int distance, float seconds) {
  if (distance < 0 || distance >= std::ssize(kPlanetViewZ)) return;
  // An earlier, slower move would outlast this one and carry the view off again.
  planet_move_.Kill();
  // Distance 2 gives the place (0, -0.5, -30).
  const Vec3 place(0, kPlanetViewY, kPlanetViewZ[distance]);
  // The nearest distance is taken at once, whatever `seconds` says.
  if (distance == 0) {
    PlanetsCamPos->SetPosition(place);
  } else {
    planet_move_ = engine::TweenPosition(*PlanetsCamPos, place, seconds);
  }
}

void CamManager::ChangeShipCam(std::string_view bool_value, bool is_show) {
  Ani->SetBool(bool_value, is_show);
}

void CamManager::RstShipCam() {
  if (Ani->Owner().IsActive()) {
    for (const char* parameter : kShipCamParameters) Ani->SetBool(parameter, false);
  }
  ChangeCamState(kSeedView);
  // The seed view does not move the planet view, so it is sent back to its nearest place here.
  MovePlanetView(0, 0);
}

void CamManager::Rst() {
  for (auto& member : TargetGroup->Members) member.Weight = 0;
  TargetCtrl->Values.fill(0);
  MixCam->Weights.fill(0);
  for (std::size_t i = 0; i < kRestingLenses.size(); ++i) {
    // Fails with an exception if fewer than four cameras are configured.
    engine::VirtualCamera& camera = *VCams.at(i);
    camera.FieldOfView = kRestingLenses[i].FieldOfView;
    camera.Aim.Offset = kRestingLenses[i].AimOffset;
    // The second camera keeps its dolly where it is.
    if (kRestingLenses[i].RewindsDolly) {
      camera.Track.Position = 0;
      camera.Track.Offset = Vec3(0);
    }
  }
}

}  // namespace velmora
