#include "services/sharing/share_flow.h"

#include "engine/core/log.h"
#include "engine/ui/main_stage.h"
#include "foundation/game_manager.h"
#include "services/sharing/share_pictures.h"
#include "services/web/net_time.h"
#include "state/data_manager.h"

namespace velmora {
namespace {

constexpr float kBeforeThePicture = 0.1f;
static_assert(kBeforeThePicture < engine::ui::Stage::kRestOfDoubleTap,
              "the hold must last until the picture");

void ShowInterface(bool shown) { GameManager::Instance().Cam_UI->SetEnabled(shown); }

void HoldPresses() { engine::ui::TheStage().HoldPresses(); }

// Two shares may both have asked for the time before either answer came.
void GrantChildAtNewYear(std::uint64_t time) {
  DataManager& state = DataManager::Instance();
  if (state.CurData->IsNewYearChildCollected || !NetTime::IsNewYear(time)) return;
  state.ShowCollectItem(kNewYearChild, true);
  state.CurData->IsNewYearChildCollected = true;
}

}  // namespace

void ShareFlow::Do_Share(std::function<void()> suc, std::function<void()> cancel, ShareType type) {
  share_success_event_ = std::move(suc);
  share_cancel_event_ = std::move(cancel);
  share_type_ = type;
  if (type == ShareType::Screenshot || type == ShareType::ScreemShare) ShowInterface(false);
  // The sheet opens only once the picture is taken, so until then the share holds the rest of the tap that
  // asked for it, which would otherwise start a second share from under the vanished interface. The rest of
  // a double tap outlasts the wait for the picture, and is held again once the sheet opens, as for any
  // window that opens under the finger.
  HoldPresses();
  engine::StartRoutine(RoutineOwner(), Run());
}

engine::Routine ShareFlow::Run() {
  co_await engine::WaitSeconds(kBeforeThePicture);
  co_await engine::EndOfFrame();
  bool shared = false;
  engine::Guarded([&] { shared = ShareChosenKind(); });
  HoldPresses();
  if (!shared) OnShareCancel();
}

bool ShareFlow::ShareChosenKind() {
  switch (share_type_) {
    case ShareType::IMG:
      img_path = "Share/share_" + std::to_string(DataManager::Instance().CurEndCreditIndex);
      return DoImageShare(img_path);
    case ShareType::Screenshot: return DoTakeScreenshot();
    case ShareType::ScreemShare: return DoScreenShare();
    case ShareType::StarChildShare: return DoImageShare(img_path);
  }
  return false;
}

bool ShareFlow::DoImageShare(const std::string& path) {
  const std::optional<engine::Picture> picture = LoadSharePicture(path);
  if (picture) HandOver(*picture);
  return picture.has_value();
}

bool ShareFlow::DoTakeScreenshot() {
  HandOver(engine::Machine().Screen.Capture());
  return true;
}

bool ShareFlow::DoScreenShare() {
  const std::optional<engine::Picture> card = GetScreenShare();
  if (card) HandOver(*card);
  return card.has_value();
}

std::optional<engine::Picture> ShareFlow::GetScreenShare() {
  return MakeShareCard(DataManager::Instance().CurStarIndex, engine::Machine().Screen.Capture());
}

// Each action is guarded, so that the interface comes back whatever it does, and is a copy, because it may
// start the next share.
void ShareFlow::OnShareSuccess() {
  const bool may_bring_child =
      share_type_ == ShareType::ScreemShare || share_type_ == ShareType::StarChildShare;
  if (const auto action = share_success_event_) engine::Guarded(action);
  ShowInterface(true);
  const auto& record = DataManager::Instance().CurData;
  if (may_bring_child && record && !record->IsNewYearChildCollected) {
    NetTime::GetCurNetTime(GrantChildAtNewYear);
  }
}

void ShareFlow::OnShareCancel() {
  if (const auto action = share_cancel_event_) engine::Guarded(action);
  ShowInterface(true);
}

}  // namespace velmora
