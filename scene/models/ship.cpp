/*
 * Maps earned energy to an assembly stage and applies that stage to the animator, the ship
 * cameras, the engines' spin and the glow of Mat_ARK. AssemblyAt only computes; ApplyStage looks
 * up the same kStages table by index and makes the changes. Cells that hold nothing leave the
 * earlier state standing, so the look of the ship builds up over successive calls.
 */
#include "scene/models/ship.h"

#include <array>
#include <optional>

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "scene/cam_manager.h"
#include "scene/material_names.h"
#include "scene/surroundings.h"

namespace velmora {
namespace {

struct Stage {
  double Energy;  // From which on it holds.
  // The animator parameters "Ani_Step<n>" to set; 0 for none.
  int ShipStep, CameraStep;
  // An empty value keeps the present setting, whereas 0 is a real speed: stage 4 stops Engine_I,
  // and stage 5 sets it to 6.
  std::optional<float> SpeedI, SpeedII, Glow;
  const char* Sound;
};

constexpr auto kKept = std::nullopt;
// Energy must rise from row to row, because AssemblyAt takes the first row whose successor lies
// above the energy and divides by the gap between them.
constexpr std::array<Stage, 16> kStages = {{
    {0, 0, 0, 0, 0, 1, nullptr},
    {10, 1, 1, kKept, kKept, kKept, "3D_MainCabinEnter"},
    {26, 2, 2, kKept, kKept, kKept, "3D_SecondaryCabinEnter"},
    {51, 3, 3, kKept, kKept, kKept, "3D_SecondaryCabinEnter"},
    {81, 4, 4, 0, kKept, kKept, "3D_EngineEnter"},
    {120, 4, 4, 6, kKept, kKept, nullptr},
    {167, 6, 6, kKept, kKept, kKept, "3D_MainCabinEnter"},
    {224, 6, 7, kKept, kKept, kKept, nullptr},
    {293, 8, 8, kKept, kKept, kKept, "3D_SecondaryCabinEnter"},
    {375, 9, 9, kKept, kKept, kKept, "3D_EngineEnter"},
    {482, 9, 9, kKept, -18, kKept, nullptr},
    {589, 9, 9, 12, -26, 7, "3D_EngineCharge"},
    {678, 9, 9, 18, -34, 13, "3D_EngineCharge"},
    {747, 9, 9, 24, -42, 19, "3D_EngineCharge"},
    {800, 9, 9, 30, -50, 25, "3D_EngineChargeEnd"},
    {840, 9, 0, 30, -50, 25, nullptr},
}};
constexpr int kRadarStage = 7;
constexpr int kLastStep = 9;

std::string StepParameter(int step) { return "Ani_Step" + std::to_string(step); }

}  // namespace

Assembly AssemblyAt(double energy) {
  if (energy >= kStages.back().Energy) return {static_cast<int>(kStages.size()) - 1, 0};
  for (int stage = 0; stage + 1 < std::ssize(kStages); ++stage) {
    const double from = kStages[stage].Energy, below = kStages[stage + 1].Energy;
    // Energy 18 lies between 10 and 26, so it gives stage 1 and (18 - 10) / 16 * 100 = 50 percent.
    if (energy < below) return {stage, static_cast<float>((energy - from) / (below - from) * 100)};
  }
  // Reached only by NaN, which fails every comparison above.
  return {};
}

void Ship::Read(const engine::Settings& settings) {
  settings.Read("ARK", ARK);
  settings.Read("ARK", Ani);
  settings.Read("Effect_Warp", Effect_Warp);
  settings.Read("Home", Home);
  settings.Read("Engine_I", Engine_I);
  settings.Read("Engine_II", Engine_II);
  settings.Read("Emisson", Emisson);
  settings.Read("Mat_ARK", Mat_ARK);
}

void Ship::SetBuilded(bool is_builded) {
  Ani->SetBool("Ani_Builded", is_builded);
  CamManager::Instance().ChangeShipCam("Ani_Builded", is_builded);
}

void Ship::ApplyStage(int stage, bool with_sound) {
  CamManager& cameras = CamManager::Instance();
  if (stage == 0) {
    // The table only ever switches steps on, so those of an earlier assembly would stay set
    // without this loop.
    for (int step = 1; step <= kLastStep; ++step) Ani->SetBool(StepParameter(step), false);
    cameras.RstShipCam();
  }
  if (stage == 1) cameras.ChangeCamState(CamManager::kShipView);
  if (stage == kRadarStage) engine::LogInfo("雷达工作");

  // at() throws for a stage outside 0 to 15.
  const Stage& row = kStages.at(stage);
  if (row.ShipStep) Ani->SetBool(StepParameter(row.ShipStep), true);
  if (row.CameraStep) cameras.ChangeShipCam(StepParameter(row.CameraStep), true);
  if (row.SpeedI) Engine_I->RoteSpeed = *row.SpeedI;
  if (row.SpeedII) Engine_II->RoteSpeed = *row.SpeedII;
  // Scales from Emisson, not from the current colour, so applying a stage twice gives the same
  // glow.
  if (row.Glow) Mat_ARK->SetColor(kEmissionColor, Emisson * *row.Glow);
  if (row.Sound && with_sound) Play3DEvent(row.Sound);
}

void Ship::ShowWhole() {
  Home->SetActive(false);
  ARK->SetActive(true);
  Ani->SetBool(StepParameter(kLastStep), true);
  CamManager::Instance().ChangeShipCam(StepParameter(kLastStep), true);
}

void Ship::ShowWarp() {
  ApplySoundVolume(*Effect_Warp);
  Effect_Warp->SetActive(true);
}

void Ship::Dismantle() {
  Home->SetLocalPosition(engine::Vec3(0));
  Home->SetActive(true);
  for (int module = 1; module < ARK->ChildCount(); ++module) ARK->Child(module).SetActive(false);
  ARK->SetActive(true);
}

}  // namespace velmora
