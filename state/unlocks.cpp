// Revealing and withdrawing rows, with the badges, achievements and reports that go with it; tips;
// achievements.
#include <algorithm>
#include <span>

#include "engine/core/format.h"
#include "foundation/panel_base.h"
#include "state/data_manager.h"

namespace velmora {
namespace {

struct Reward {
  int Row;
  int Achievement;
};
constexpr Reward kStarChildRewards[] = {{3, 9}, {5, 10}, {6, 11}, {7, 12}};
constexpr Reward kStarMapRewards[] = {{5, 3}, {13, 4}, {17, 6}};

// A row without an entry earns nothing. Row 5 gives achievement 10 through the star-child table
// but 3 through the star-map table, so the caller must pass the table that matches its row.
void GrantReward(DataManager& game, std::span<const Reward> rewards, int row) {
  const auto reward = std::ranges::find(rewards, row, &Reward::Row);
  if (reward != rewards.end()) game.GrantAchieve(reward->Achievement);
}

// Sets the live record and its saved flag together so that they cannot drift apart. `saved` is
// indexed by the record's ID without a check. IsShow is left alone, as the per-frame update
// derives it from IsActive.
void Activate(auto& record, std::vector<Boolen>& saved, bool active) {
  saved[record.ID].BoolenValue[ItemFlag::IsActive] = record.IsActive = active;
}

}  // namespace

void DataManager::ShowPlanItem(int index, bool show) {
  Activate(AllPlanItemInfo.at(index), CurData->ItemPlanInfos, show);
  NeedRefresh_Plan = true;
  if (!show) return;
  CurData->ListNews[Badge::Projects] = true;
  if (std::ranges::count(kCostlyProjects, index) > 0) {
    // The advert project costs half of the costly one just revealed, so 1000 gives 500. The price
    // goes to the save as well as to the record. The nested call ends only because kAdvertProject
    // is not itself costly, which must stay true.
    AllPlanItemInfo[kAdvertProject].Cost = CurData->Plan67Add = AllPlanItemInfo[index].Cost / 2;
    ShowPlanItem(kAdvertProject, true);
  }
}

void DataManager::ShowUpgradeItem(int index, bool show) {
  Activate(AllUpgradeItemInfo.at(index), CurData->ItemUpgradeInfos, show);
  NeedRefresh_Upgrade = true;
  if (show) CurData->ListNews[Badge::Upgrades] = true;
}

void DataManager::ShowBuildItem(int index, bool show) {
  if (auto* heading = AllBuildItemInfo.at(index)->As<Item_Title>()) {
    Activate(*heading, CurData->ItemBuildInfos, show);
  } else {
    Activate(FacilityAt(index), CurData->ItemBuildInfos, show);
  }
  NeedRefresh_Build = true;
  if (show) CurData->ListNews[Badge::Facilities] = true;
  // Runs on hiding too, after the flag has changed.
  if (index == Facility::Robotcluster) Scene().ShowRobots();
}

void DataManager::ShowCollectItem(int index, bool show) {
  Activate(AllCollectItemInfo.at(index), CurData->ItemCollectInfos, show);
  NeedRefresh_Collect = true;
  if (!show) return;
  GrantReward(*this, kStarChildRewards, index);
  CurData->ListNews[Badge::StarChildren] = true;
  Analytics().SendStat("Decision_Collect");
  // The offsets keep the reported ids of the three kinds apart while each table has at most 100
  // rows: row 5 is 105 here, 205 on the star map and 305 in the log.
  ReportTask("星之子收集", index + 100, AllCollectItemInfo[index].Title);
}

void DataManager::ShowloggerItem(int index, bool show) {
  Activate(AllLoggerItemInfo.at(index), CurData->ItemLoggerInfos, show);
  NeedRefresh_Logger = true;
  if (!show) return;
  CurData->ListNews[Badge::Log] = true;
  ReportTask("航行日志", index + 300, AllLoggerItemInfo[index].Title);
}

void DataManager::ShowStarMap(int index, bool show) {
  PlayerData& data = *CurData;
  Item_StarMap& entry = AllStarMapItemInfo.at(index);
  data.ItemStarMapInfos[index] = entry.IsShow = show;
  // Stamped on hiding as well, with the game's calendar and not the clock: year 2150, month 3, day
  // 7 gives "2150.03.07".
  data.ItemStarMapUnlockedTime[index] = entry.CompleteTime =
      engine::Format("{0:D4}.{1:D2}.{2:D2}", data.CurYear, data.CurMonth, data.CurDay);
  if (show) {
    GrantReward(*this, kStarMapRewards, index);
    data.ListNews[Badge::StarMap] = true;
    // Counts calls, not distinct entries, so reveal an entry once; hiding takes nothing off.
    ++data.CurStarMapProgress;
    ReportTask("航行星图", index + 200, entry.Title);
  }
  Panel().RefreshStarMap();
}

void DataManager::ReportTask(const char* type, int id, const std::string& name) {
  Analytics().SendEvent(
      "brakka_game_task",
      {{"tasktype", type}, {"taskid", std::to_string(id)}, {"taskname", name}, {"taskresult", 1}});
}

// Needs the flags sized by InitTipShow, or at() throws. The index becomes the newest tip even when
// it is being hidden.
void DataManager::ShowTip(int index, bool show) {
  CurData->TipShow.at(index) = show;
  CurData->TipNewIndex = index;
  JoinTips();
}

void DataManager::InitTipShow() { CurData->TipShow.assign(AllTipInfos.size(), false); }

// Rebuilds the whole text in order of index, whatever order the tips came in: tips 2 and 0 give
// tip 0, a line break, tip 2. With none shown, the listener gets an empty text.
void DataManager::JoinTips() {
  std::string& text = CurData->TipNews;
  text.clear();
  for (std::size_t tip = 0; tip < AllTipInfos.size(); ++tip) {
    if (CurData->TipShow[tip]) text.append(text.empty() ? "" : "\n").append(AllTipInfos[tip]);
  }
  OnTipInfoChange(text);
}

void DataManager::ShowAchieve(int index) {
  AllAchieve.at(index).IsActive = true;
  CurData->AchieveUnlockInfo[index] = true;
  CurData->IsNewAchieve = true;
  OnAchieveNew();
}

// Announces an achievement once, whereas ShowAchieve raises the new mark on each call.
void DataManager::GrantAchieve(int index) {
  if (!AllAchieve.at(index).IsActive) ShowAchieve(index);
}

}  // namespace velmora
