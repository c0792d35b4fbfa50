// The calendar, the ship's name and the arrival at a star.
#include <algorithm>

#include "engine/core/format.h"
#include "state/data_manager.h"

namespace velmora {
namespace {

using F = Facility;

// What an arrival does to the facility list. Every facility that is not carried over loses its units.
struct Arrival {
  std::vector<int> CarriedOver = {};
  int HideThrough = -1;              // Rows 0 to this are hidden.
  bool HideCleared = false;          // So are the facilities that lost their units,
  bool HideHeading = false;          // and the war ring's heading.
  std::vector<int> Facilities = {};  // Revealed.
  std::vector<int> Upgrades = {};
  bool ResetTaps = false;
};

// Nothing reveals it: at the war stars the list holds one kind of facility and needs no heading.
constexpr int kWarRingHeading = 19;

Arrival ArrivalAt(int star) {
  // clang-format off
  switch (star) {
    case 2:
    case 3:  return {.CarriedOver = {F::SolarArray, F::ColdFusionGenerator}};
    case 4:  return {.HideThrough = 9, .Facilities = {F::MagneticSkin, F::ArkReactor}, .Upgrades = {21, 29}, .ResetTaps = true};
    case 5:  return {.CarriedOver = {F::MagneticSkin, F::ArkReactor}};
    case 6:  return {.CarriedOver = {F::MagneticSkin, F::ArkReactor}, .HideCleared = true, .HideHeading = true};
    case 7:  return {.HideThrough = 18, .Facilities = {F::MiniBlock, F::LatentSwarm}, .Upgrades = {37}, .ResetTaps = true};
    case 8:
    case 9:  return {.CarriedOver = {F::MiniBlock, F::LatentSwarm}, .HideHeading = true};
    default: return {.HideThrough = F::StarCtrlStruct, .HideCleared = true, .ResetTaps = true};
  }
  // clang-format on
}

}  // namespace

void DataManager::RefreshTime(int year, int month, int day) {
  CurData->CurYear = year;
  CurData->CurMonth = month;
  CurData->CurDay = day;
  CurData->LastTime = NowText();
  CurData->MendTimes();
  if (CurData->IsWarp) RefreshData();
}

void DataManager::RefreshName(const std::string& name) { CurShipName = CurData->CurShipName = name; }

void DataManager::RefreshCurStarIndex(int index) {
  PlayerData& data = *CurData;
  data.IsWarp = false;
  CurStarIndex = data.CurStarIndex = data.PreStarIndex = std::clamp(index, 1, kLastStar);
  data.ExtraRate = data.Timer_ExtraRate = 0;
  SetPower(0);
  data.IsChoiceModeOne = data.Is3rdChoice = false;
  data.CurCamIndex = CurStarIndex >= kFirstWarStar ? 1 : 0;
  if (CurStarIndex > 1) ClearOutBuildCounts();
  if (CurStarIndex == kLastStar) ReachLastStar();
  RefreshAllList();
  if (CurStarIndex == 1) return;

  Analytics().SendStat(engine::Format("ArrivePlanet_{0}", CurStarIndex));
  Analytics().Track("chapter", {{"curStar", engine::Format("到达{0}号星球", CurStarIndex)}});
  Analytics().SendEvent("brakka_game_scenemap",
                        {{"sceneid", data.SceneId()}, {"sceneresult", "开始"}, {"score", "前进至该章节"}});
  data.RoundStartTime = NowText();
}

void DataManager::ClearOutBuildCounts() {
  const Arrival arrival = ArrivalAt(CurStarIndex);
  for (const auto& row : AllBuildItemInfo) {
    bool hide = row->ID <= arrival.HideThrough || (arrival.HideHeading && row->ID == kWarRingHeading);
    if (auto* facility = row->As<Item_Project>()) {
      if (std::ranges::count(arrival.CarriedOver, row->ID) == 0) {
        SetFacilityCount(row->ID, 0);
        hide = hide || arrival.HideCleared;
      }
      RefreshBuildItemCostAndMax(*facility, row->ID);
    }
    if (hide) ShowBuildItem(row->ID, false);
  }
  for (const int row : arrival.Facilities) ShowBuildItem(row, true);
  for (const int id : arrival.Upgrades) ShowUpgradeItem(id, true);
  if (arrival.ResetTaps) {
    CurData->ClickAdd = 1;
    CurData->ClickMultiple = 1;
  }
}

void DataManager::ReachLastStar() {
  ++CurData->CurStarMapProgress;
  CloseMenus();
  // Star-map entry 2 is what brings civilisation 4 after us.
  if (AllStarMapItemInfo[2].IsShow && !AllCulture[4]->IsDead) GrantAchieve(Achieve::KnockersSpared);
  if (KillNum > 6) GrantAchieve(Achieve::MostlyReaped);
  if (KillNum <= 2) GrantAchieve(Achieve::HardlyReaped);
}

void DataManager::CloseMenus() {
  CurData->IsShowDeter = false;
  CurData->IsShowAdvMul = false;
  OnCloseDeterBtn(true);
  OnAdvBtnOpen(false);
  OnAdvMulOpen(false);
}

void DataManager::GetPlayerChoice() {
  // All nine reapings, the last star's too: reopening the game must not change which ending it reaches.
  KillNum = static_cast<int>(
      std::ranges::count_if(kReapingProjects, [&](int id) { return AllPlanItemInfo[id].IsOwn; }));
}

}  // namespace velmora
