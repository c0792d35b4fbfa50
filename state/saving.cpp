// Loading, saving, the new round and the checkpoint.
#include <utility>

#include "engine/core/log.h"
#include "foundation/timer_manager.h"
#include "state/data_manager.h"
#include "state/save_check.h"
#include "state/save_files.h"

namespace velmora {

void DataManager::Load() {
  // A save is judged against the tables. If one of those is damaged, it must not pass for a damaged save.
  save::LoadTables();
  CurData = files_->LoadGame();
  if (!CurData) SetInitDate();
  RevertData = files_->LoadCheckpoint();
}

void DataManager::SetInitDate() {
  CurData = std::make_unique<PlayerData>();
  switch (engine::Machine().Device.Language) {
    case engine::SystemLanguage::ChineseSimplified: break;
    case engine::SystemLanguage::ChineseTraditional:
      CurData->Language = 1;
      CurData->CurShipName = "空想級MKIII";
      break;
    case engine::SystemLanguage::Other:
      CurData->Language = 2;
      CurData->CurShipName = "ARK_MKIII";
      break;
  }
}

void DataManager::RefreshData() {
  // A jump is a chain of timers, which a save cannot hold.
  if (CurData->IsWarp) files_->WriteDataToLocal(*CurData, SaveFiles::kCurrent);
  AdvDailyUpdate("00:00:00");
}

// Lets go of everything that belongs to the record's present contents.
void DataManager::LeaveTimeline() {
  ++step_serial_;
  is_reg_ = false;
  ClearDelayAction();
  org_open_time_.reset();
  CurChatItemInfo.clear();
  CurCulture.clear();
}

void DataManager::RstData() {
  TimerManager::Instance().ResetTimer();
  LeaveTimeline();
  CurData->Reset();
  InitTipShow();
  AdoptRecord();
  KillNum = 0;
  OnStarInfoChange(AllStarInfos.front());
  RefreshData();
  Analytics().SendStat("Decision_Restart");
  Analytics().Track("restart", {});
}

void DataManager::SaveRevertData() {
  if (!RevertData) RevertData = std::make_unique<PlayerData>();
  RevertData->Cover(*CurData);
  files_->WriteDataToLocal(*RevertData, SaveFiles::kCheckpoint);
}

void DataManager::ReadRevertData() {
  // The checkpoint in memory is never older than its file, and newer if writing that failed.
  if (!RevertData) RevertData = files_->LoadCheckpoint();
  if (!RevertData) return SparePlanet();

  // What adverts have earned since is kept.
  RevertData->CurUnlockNum = CurData->CurUnlockNum;
  RevertData->CurUnlockAdvNum = CurData->CurUnlockAdvNum;
  RevertData->CurUnlockIndex = CurData->CurUnlockIndex;
  RevertData->CurUnlockPlanetNum = CurData->CurUnlockPlanetNum;
  RevertData->ADVRestartMultiple = CurData->ADVRestartMultiple;
  RevertData->RestartMulRstIndex = CurData->RestartMulRstIndex;
  ++RevertData->RevertTime;
  files_->WriteDataToLocal(*RevertData, SaveFiles::kCheckpoint);

  ReInit(*RevertData);
  OnRstTime();
  RestoreView();
  GetPlayerChoice();

  Analytics().SendStat("Revert");
  Analytics().Track("revert", {});
  Analytics().SendEvent(
      "brakka_game_scenemap",
      {{"sceneid", CurData->SceneId()}, {"sceneresult", "开始"}, {"score", "回档至该星球"}});
  GrantAchieve(Achieve::Reverted);
}

// With nowhere to go back to, a lost planet would stay lost for good. So the hit is forgiven and play goes
// on.
void DataManager::SparePlanet() {
  if (!std::exchange(CurData->IsNeedRevert, false)) return;
  engine::LogWarning("There is no checkpoint to return to; the planet is spared");
  CurData->UnderAttackNum = 0;
  // Resetting the scene forgets a reaping or a symbiosis, which has to run on here.
  const int sequence = CurData->CurFrameIndex;
  RestoreView();
  CurData->CurFrameIndex = sequence;
}

void DataManager::RestoreView() {
  Scene().ResetForRevert();
  Scene().MovePlanetCamera(CurData->CurCamIndex, 3);
  OnUIReGraph();
}

void DataManager::ReInit(const PlayerData& data) {
  LeaveTimeline();
  CurData->Cover(data);
  AdoptRecord();
  // The civilisations have moved; no redraw below may find the old addresses.
  AllCulture.clear();
  InitTimelineLists();
  InitCulture(false);
  SetPop();
  OnStarInfoChange(AllStarInfos[CurData->CurStarInfoIndex]);
  // The checkpoint's own tip text may be in another language.
  JoinTips();
}

}  // namespace velmora
