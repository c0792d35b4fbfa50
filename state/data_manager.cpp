// The order of the game state's start-up and of its frame.
#include "state/data_manager.h"

#include "foundation/ui_manager.h"
#include "state/save_files.h"
#include "state/saved_lists.h"

namespace velmora {
namespace {

// Takes the place of a panel when none is open.
struct NoPanel : PanelBase {
  void Init() override {}
};

}  // namespace

DataManager::DataManager()
    : scene_(std::make_unique<SceneLink>()),
      analytics_(std::make_unique<AnalyticsLink>()),
      files_(std::make_unique<SaveFiles>()) {}

DataManager::~DataManager() = default;

// Gives callers a panel in every case, so they need no null check.
PanelBase& DataManager::Panel() const {
  PanelBase* shown = UIManager::Instance().CurPanel;
  return shown ? *shown : engine::Current().Use<NoPanel>();
}

void DataManager::Init() {
  Load();
  ChangeLanguage(CurData->Language, true);
  // Must follow Load, and must come before UpgradeOldSave, which reads CurStarIndex.
  AdoptRecord();

  InitAchieve();
  InitStarInfos();
  InitTipInfos();
  InitTimelineLists();
  InitAllPopEvent();
  InitUnlockInfo();
  InitTag();
  InitCulture(false);
  InitEndCredits();
  InitActions();
  InitChatActions();
  InitGates();

  UpdataRate();
  OfflineEarnings();
  RearmRobotLosses();
  UpgradeOldSave();
  // Keeps OnUpdata idle after loading until IsStart is set again.
  CurData->IsStart = false;
  // A delay of 0 means no answer was pending. The three values are copies, so they stay valid if
  // DelayInfo is rewritten during the call.
  if (const auto [option, answer, delay] = CurData->DelayInfo; delay != 0)
    SetDelayAction(option, answer, delay);
  GetPlayerChoice();
}

void DataManager::OnUpdata() {
  // Until the game has started, no list is updated, nothing is produced and no boost runs down.
  if (!CurData->IsStart) return;
  UpdataPlanItemInfo();
  UpdataUpgradeItemInfo();
  UpdataBuildItemInfo();
  UpdataChatItemInfo();
  UpdataCollectItemInfo(false);
  UpdataCLoggerItemInfo();
  if (CurStarIndex >= kFirstWarStar) UpdataCulture();
  // The introduction shows the tap button at row 3 and gives up on the player at row 8.
  if (!IsAllowClick) IsAllowClick = AllChatItemInfo[3]->IsShow && !AllChatItemInfo[8]->IsShow;
  UpdataRate();
  UpdataActions();
  // Production stands still while IsWarp is false; boosts run down regardless.
  if (CurData->IsWarp) Produce();
  RunDownBoosts();
}

// After the record was loaded, reset or covered.
void DataManager::AdoptRecord() {
  // These working copies do not follow the record by themselves. Whoever replaces CurData must
  // call this again, or the old star, energy and date stay in use.
  GrowSavedLists(*CurData);
  CurStarIndex = CurData->CurStarIndex;
  CurShipName = CurData->CurShipName;
  CurPower = CurData->CurPower;
  CurYear = CurData->CurYear;
  CurMonth = CurData->CurMonth;
  CurDay = CurData->CurDay;
}

void DataManager::UpgradeOldSave() {
  PlayerData& data = *CurData;
  if (AllPlanItemInfo[kFirstProject].IsOwn) data.IsShowAdvMul = true;
  if (CurStarIndex > 1) data.IsFirstClickAdvMult = false;

  // Such a save counted its unlocked planets in CurUnlockIndex.
  if (data.CurUnlockPlanetNum == 3) {
    // The cases exclude each other by CurUnlockIndex: -1 gives 10, 2 gives 6 + 2 = 8, and -2 at
    // star 5 gives 5. With -2 before star 4 the count stays 3.
    if (data.CurUnlockIndex == -1) data.CurUnlockPlanetNum = 10;
    if (data.CurUnlockIndex >= 0 && data.CurUnlockIndex <= 3)
      data.CurUnlockPlanetNum = 6 + data.CurUnlockIndex;
    if (data.CurUnlockIndex == -2 && CurStarIndex >= 4) data.CurUnlockPlanetNum = CurStarIndex;
  }
  constexpr int kFirstUnlockRow = 1009;
  // Tests the count as corrected above, so a save just raised to 10 does not get the unlock entry
  // here.
  if (data.CurUnlockPlanetNum < 10 && data.CurChatIndex >= kFirstUnlockRow) data.IsShowUnlock = true;
}

}  // namespace velmora
