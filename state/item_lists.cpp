// Builds the full lists from the tables and the record. A list is refilled in place, so its records never
// move. Only the flags that are facts (revealed, owned, built) are read from the record. The others are
// derived again, because a save can fall between a change and the frame step that derives them.
#include <stdexcept>

#include "foundation/panel_base.h"
#include "foundation/tables/archive_tables.h"
#include "foundation/tables/item_tables.h"
#include "foundation/tables/story_tables.h"
#include "state/data_manager.h"
#include "state/table_rows.h"

namespace velmora {
namespace {

// The list takes its length from the table, so position, ID and table row are one number. Whatever
// fill leaves out returns to its default, so IsShow and IsInCur come out false unless fill sets
// them.
template <class Row, class Record>
void Refill(std::vector<Record>& list, auto fill) {
  list.resize(RowCount<Row>());
  for (int id = 0; id < std::ssize(list); ++id) {
    list[id] = Record();
    list[id].ID = id;
    fill(list[id], RowAt<Row>(id));
  }
}

void FillLook(ItemInfoBase& record, const auto& row) {
  // A kind that ParseItemType does not know ends the build with an exception that names the table
  // file and the spelling, so no record goes on with a wrong kind.
  const std::optional<ItemType> kind = ParseItemType(row.CurType);
  if (!kind) throw std::runtime_error(std::string(row.kFileName) + " names the unknown kind " + row.CurType);
  record.ID = row.ID;
  record.CurType = *kind;
  record.ResUrl = row.ResURL;
}

void FillForSale(Item_Project& item, const auto& row, const Boolen& saved) {
  FillLook(item, row);
  item.IconURL = row.IconURL;
  item.ClipName_PurchaseSucceeded = row.ClipName_PurchaseSucceeded;
  item.ClipName_PurchaseFailed = row.ClipName_PurchaseFailed;
  // Facilities pass through here as well, with flags laid out by BuildFlag. That works because
  // IsActive is position 1 in both enums; moving it in one of them would read the wrong flag for
  // the other.
  item.IsActive = saved.BoolenValue[ItemFlag::IsActive];
}

void FillOneOff(Item_Project& item, const auto& row, const Boolen& saved) {
  FillForSale(item, row, saved);
  item.ProjectText = row.ProjectText;
  item.Cost = row.Cost;
  item.IsOwn = saved.BoolenValue[ItemFlag::IsOwn];
}

// Makes the record on the first build and later overwrites it where it stands. On a rebuild the
// slot must already hold the same kind, because As gives null for another.
template <class Record>
Record& Renew(std::unique_ptr<ItemInfoBase>& slot) {
  if (!slot) slot = std::make_unique<Record>();
  return *slot->As<Record>() = Record();
}

}  // namespace

void DataManager::InitTimelineLists() {
  InitAllPlanItem();
  InitAllUpgradeItem();
  InitAllBuildItem();
  InitAllChatItem();
  InitAllCollectItem();
  InitAllLoggerItem();
  ResetStarMap();
}

void DataManager::InitAllPlanItem() {
  // The visible list is emptied first because refilling sets IsInCur to false, and the two would
  // disagree otherwise. The texts follow the refill, which does not set them, and the update comes
  // last so that it works on finished records.
  CurPlanItemInfo.clear();
  Refill<PlanItemData>(AllPlanItemInfo, [&](Item_Project& item, const auto& row) {
    FillOneOff(item, row, CurData->ItemPlanInfos[row.ID]);
    // The advert project takes its amount from the record, so a rebuild keeps what was on offer
    // instead of going back to the table's figure.
    if (row.ID == kAdvertProject) item.Cost = CurData->Plan67Add;
  });
  RefreshPlanItemTextInfo();
  NeedRefresh_Plan = true;
  UpdataPlanItemInfo();
}

void DataManager::InitAllUpgradeItem() {
  CurUpgradeItemInfo.clear();
  Refill<UpgradeItemData>(AllUpgradeItemInfo, [&](Item_Project& item, const auto& row) {
    FillOneOff(item, row, CurData->ItemUpgradeInfos[row.ID]);
  });
  RefreshUpgradeItemTextInfo();
  NeedRefresh_Upgrade = true;
  UpdataUpgradeItemInfo();
}

// The record's rates, counts and flags need an entry for every table row, headings included, since
// one id indexes them all.
void DataManager::InitAllBuildItem() {
  const int rows = RowCount<BuildItemData>();
  CurBuildItemInfo.clear();
  AllBuildItemInfo.resize(rows);
  // From the record, after a revert too: the upgrades bought before the checkpoint keep what they gave.
  CurRatas.assign(CurData->CurRates.begin(), CurData->CurRates.begin() + rows);
  // Headings keep a rate of 0. A facility gets its unit rate times its count: at 2.5 a unit, 4
  // units give 10.
  FacilityRates.assign(rows, 0);
  for (int id = 0; id < rows; ++id) {
    const auto& row = RowAt<BuildItemData>(id);
    const Boolen& saved = CurData->ItemBuildInfos[id];
    if (row.CurType == "Item_Title") {
      auto& heading = Renew<Item_Title>(AllBuildItemInfo[id]);
      FillLook(heading, row);
      heading.IsActive = saved.BoolenValue[BuildFlag::IsActive];
    } else {
      auto& facility = Renew<Item_Project>(AllBuildItemInfo[id]);
      FillForSale(facility, row, saved);
      // A negative saved count is taken as 0. The count must be in place before the next two
      // steps: the cost is that of the next unit, and the rate multiplies CurCount, which Renew
      // has just put back to 0.
      SetFacilityCount(id, std::max(CurData->CurBuildCounts[id], 0));
      RefreshBuildItemCostAndMax(facility, id);
      FacilityRates[id] = CurRatas[id] * static_cast<float>(facility.CurCount);
    }
  }
  RefreshBuildItemTextInfo();
  NeedRefresh_Build = true;
  UpdataBuildItemInfo();
}

void DataManager::InitAllCollectItem() {
  CurCollectItemInfo.clear();
  Refill<CollectItemData>(AllCollectItemInfo, [&](Item_Collect& child, const auto& row) {
    FillLook(child, row);
    child.IconURL = row.IconURL;
    child.IsActive = CurData->ItemCollectInfos[row.ID].BoolenValue[ItemFlag::IsActive];
    // Row 9 does not follow its per-row flag but a field of its own.
    if (row.ID == kNewYearChild) child.IsActive = CurData->IsNewYearChildCollected;
  });
  RefreshCollectItemTextInfo();
  NeedRefresh_Collect = true;
  UpdataCollectItemInfo(true);
}

void DataManager::InitAllLoggerItem() {
  CurLoggerItemInfo.clear();
  Refill<LogItemData>(AllLoggerItemInfo, [&](Item_Logger& entry, const auto& row) {
    FillLook(entry, row);
    entry.IsActive = CurData->ItemLoggerInfos[row.ID].BoolenValue[ItemFlag::IsActive];
    entry.IsUnlock = CurData->LoggerUnlockInfo[row.ID];
  });
  RefreshLoggerItemTextInfo();
  NeedRefresh_Logger = true;
  UpdataCLoggerItemInfo();
}

// Title and LogOut stay keys, so no text step follows. IsShow is a saved fact here and is not
// derived again.
void DataManager::InitAllStarMap() {
  Refill<StarMap>(AllStarMapItemInfo, [&](Item_StarMap& entry, const StarMap& row) {
    entry.ResUrl = row.IconURL;
    entry.Title = row.Title;
    entry.LogOut = row.LogOut;
    entry.CompleteTime = CurData->ItemStarMapUnlockedTime[row.ID];
    entry.IsShow = CurData->ItemStarMapInfos[row.ID];
  });
}

void DataManager::InitAchieve() {
  Refill<AchievementData>(AllAchieve, [&](Item_Achievement& achievement, const AchievementData& row) {
    // The braces fill the record by position, so they must follow the field order of
    // Item_Achievement.
    achievement = {row.ID,
                   row.ResURL,
                   row.IconURL,
                   row.Title,
                   row.Content,
                   row.IsTitle,
                   CurData->AchieveUnlockInfo[row.ID]};
  });
}

void DataManager::InitUnlockInfo() {
  Refill<ChapUnlock>(AllUnlockInfo, [](Info_Unlock& step, const ChapUnlock& row) {
    step = {row.ID, row.Title, row.UnlockValue};
  });
}

// Rebuilds before it redraws, so the panel reads fresh records.
void DataManager::ResetPlanList() {
  InitAllPlanItem();
  Panel().RefreshPlanList();
}

void DataManager::ResetUpgradeList() {
  InitAllUpgradeItem();
  Panel().RefreshUpgradeList();
}

void DataManager::ResetBuildItem() {
  InitAllBuildItem();
  Panel().RefreshBuildList();
}

void DataManager::ResetChatItem() {
  InitAllChatItem();
  Panel().RefreshChatList();
}

void DataManager::ResetCollectList() {
  InitAllCollectItem();
  Panel().RefreshCollectList();
}

void DataManager::ResetLoggerList() {
  InitAllLoggerItem();
  Panel().RefreshLoggerList();
}

void DataManager::ResetStarMap() {
  InitAllStarMap();
  Panel().RefreshStarMap();
}

// Redraws from the records as they stand and rebuilds nothing, so after a change to the saved game
// the lists have to be built first.
void DataManager::RefreshAllList() {
  PanelBase& panel = Panel();
  panel.RefreshPlanList();
  panel.RefreshBuildList();
  panel.RefreshUpgradeList();
  panel.RefreshChatList();
  panel.RefreshCollectList();
  panel.RefreshLoggerList();
  panel.RefreshStarMap();
  panel.RefreshCulture();
}

}  // namespace velmora
