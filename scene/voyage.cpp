// The ship's part of ModelManager: its assembly, its launch and the jumps between stars.
#include "scene/cam_manager.h"
#include "scene/model_manager.h"
#include "scene/models/ship.h"
#include "scene/models/star_rings.h"
#include "scene/surroundings.h"

namespace velmora {
namespace {

// Shared by the first launch and the later jumps, so a change moves everything timed after the
// warp in both.
constexpr double kWarpSeconds = 10;
constexpr int kKeepTappingTip = 0;

void TrackStep(const std::string& step) { Data().Analytics().Track("step", {{"curStep", step}}); }

void ShowPlanetView() {
  CamManager::Instance().ChangeCamState(CamManager::kPlanetView, Record().CurCamIndex);
}

}  // namespace

void ModelManager::CheckCurARKState() {
  // Only works out the stage and reports the percentage. ARKStateEvent is what applies the stage
  // to the ship, so ARKState has to be set before that runs.
  const Assembly assembly = AssemblyAt(Record().AllPower);
  CallIfSet(OnARKAssembly, assembly.Percent);
  ARKState = static_cast<CurARKState>(assembly.Stage);
}

void ModelManager::ARKStateEvent(bool is_init) {
  // The ship gets the flag as it stood before this stage. Step_1 sets it a few lines below, so the
  // ship learns of it at the next call.
  ship_->SetBuilded(Record().IsBuilded);
  CallIfSet(OnARKAssemblyEnd);
  CallIfSet(OnShowARKAssembly, true);

  ship_->ApplyStage(_ARKState(), !is_init);
  if (ARKState == CurARKState::Step_1) Record().IsBuilded = true;
  if (ARKState == CurARKState::Step_15) {
    FinishAssembly(is_init);
  } else if (ARKState != CurARKState::None && !is_init) {
    TrackStep("飞船拼装_" + std::to_string(_ARKState()));
  }
  // Comes last, so that whatever is called above still finds the previous stage here.
  PreARKState = ARKState;
}

void ModelManager::FinishAssembly(bool is_init) {
  ARK_LOD->SetActive(true);
  Data().ShowTip(kKeepTappingTip, false);
  Data().OnBtnFlick(false);
  // Zero marks a ship whose first launch is not over: Launch overwrites it only 11 seconds after
  // it starts.
  if (Record().PreStarIndex == 0) return Launch(is_init);

  // The ship left long ago; Init goes on to switch the cameras.
  ship_->ARK->SetActive(false);
  CamManager::Instance().CurState = CamManager::kPlanetView;
}

void ModelManager::Launch(bool is_init) {
  CamManager::Instance().ChangeCamState(CamManager::kShipView);
  CallIfSet(OnShowARKAssembly, false);
  ship_->ShowWarp();
  if (!is_init) Play3DEvent("3D_WarpFly");

  // Counted from here, the warp ends at 10 seconds, the planet view follows at 11 and the reply
  // tip at 16. The inner timers start together when the warp ends.
  After(kWarpSeconds, *this, [this] {
    CallIfSet(OnWarpEnd);
    After(1, *this, [this] {
      Record().PreStarIndex = Record().CurStarIndex;
      ship_->Effect_Warp->SetActive(false);
      ship_->ARK->SetActive(false);
      ShowPlanetView();
    });
    After(6, *this, [this] { CallIfSet(OnShowReplyTip); });
  });

  Data().Analytics().SendStat("AssemblyComplete");
  TrackStep("飞船拼装完成");
}

void ModelManager::WarpJump() {
  ship_->ShowWhole();
  rings_->HideElevator();
  CamManager::Instance().ChangeCamState(CamManager::kShipView);
  // Stays false during the jump. Arrive sets it again after 0.2 seconds, about 12.2 seconds from
  // now.
  Record().IsWarp = false;
  Data().SetPower(0);
  Data().OnAdvOffLineOpen(false, Data().CurOffEaring);

  After(1, *this, [this] {
    ship_->ShowWarp();
    // CurStarIndex is still the star being left, as Arrive raises it only after the warp.
    if (IsSiegeStar(Data().CurStarIndex)) ResetCombatBuilds();
    After(kWarpSeconds, *this, [this] {
      CallIfSet(OnWarpEnd);
      After(1, *this, [this] { Arrive(); });
    });
  });
}

void ModelManager::Arrive() {
  // Must precede the tests below, which take `star` as the new star and `star - 1` as the one just
  // left. On a jump from 4 to 5, rings and war ring are judged by 4, the siege by 5.
  Data().RefreshCurStarIndex(Data().CurStarIndex + 1);
  const int star = Data().CurStarIndex;
  ResetBuilds(false, false);
  // What was built at the last star goes.
  if (IsRingStar(star - 1)) ResetStarRings();
  if (IsWarStar(star - 1)) ResetWarRingModel();
  if (IsSiegeStar(star)) {
    DEFENCE_SYSTEM->SetActive(true);
    ATTACK_SYSTEM->SetActive(true);
  }

  ShowPlanetView();
  ship_->ARK->SetActive(false);
  ARK_LOD->SetActive(true);
  Record().IsChoiceModeOne = false;
  After(0.2, *this, [this] {
    Record().IsWarp = true;
    IsComplete = false;
  });
}

}  // namespace velmora
