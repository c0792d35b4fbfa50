// Each frame: derives the flags that follow from energy, counts and purchases, writes them to the record, and
// brings a visible list up to date when its refresh flag is set. A frame without a change allocates nothing.
#include <algorithm>
#include <utility>

#include "foundation/panel_base.h"
#include "state/data_manager.h"

namespace velmora {
namespace {

// Lists or unlists the record, keeping the list in order of id. Returns whether that changed anything.
template <class Record>
bool Relist(std::vector<Record*>& visible, Record& record) {
  if (record.IsShow == record.IsInCur) return false;
  record.IsInCur = record.IsShow;
  if (record.IsShow) {
    visible.insert(std::ranges::upper_bound(visible, record.ID, {}, &Record::ID), &record);
  } else {
    std::erase(visible, &record);
  }
  return true;
}

bool RelistOneOffs(std::vector<Item_Project>& all, std::vector<Item_Project*>& visible) {
  bool changed = false;
  for (Item_Project& item : all) changed |= Relist(visible, item);
  return changed;
}

// Projects and upgrades.
void DeriveOneOffs(std::vector<Item_Project>& all, std::vector<Boolen>& saved, double energy) {
  for (Item_Project& item : all) {
    std::vector<bool>& flags = saved[item.ID].BoolenValue;
    flags[ItemFlag::IsCannotBuy] = item.IsCannotBuy = energy < static_cast<double>(item.Cost);
    flags[ItemFlag::IsShow] = item.IsShow = item.IsActive && !item.IsOwn;
  }
}

// Star children and log entries.
void DeriveArchived(auto& all, std::vector<Boolen>& saved) {
  for (auto& record : all) {
    std::vector<bool>& flags = saved[record.ID].BoolenValue;
    flags[ItemFlag::IsShow] = flags[ItemFlag::IsActive] = record.IsShow = record.IsActive;
  }
}

// They are listed in the order they came and never leave. Returns whether this one is to be listed now.
bool JoinsArchive(ItemInfoBase& record) { return record.IsShow && !std::exchange(record.IsInCur, true); }

}  // namespace

void DataManager::UpdataPlanItemInfo() {
  DeriveOneOffs(AllPlanItemInfo, CurData->ItemPlanInfos, CurData->CurPower);
  if (NeedRefresh_Plan) RefreshCurPlanItem();
}

void DataManager::RefreshCurPlanItem() {
  NeedRefresh_Plan = false;
  if (RelistOneOffs(AllPlanItemInfo, CurPlanItemInfo)) Panel().RefreshPlanList();
}

void DataManager::UpdataUpgradeItemInfo() {
  DeriveOneOffs(AllUpgradeItemInfo, CurData->ItemUpgradeInfos, CurData->CurPower);
  if (NeedRefresh_Upgrade) RefreshCurUpgradeItem();
}

void DataManager::RefreshCurUpgradeItem() {
  NeedRefresh_Upgrade = false;
  if (RelistOneOffs(AllUpgradeItemInfo, CurUpgradeItemInfo)) Panel().RefreshUpgradeList();
}

void DataManager::UpdataBuildItemInfo() {
  for (const auto& row : AllBuildItemInfo) {
    std::vector<bool>& flags = CurData->ItemBuildInfos[row->ID].BoolenValue;
    if (row->CurType == ItemType::Item_Project) {
      Item_Project& facility = FacilityAt(row->ID);
      flags[BuildFlag::IsMax] = facility.IsMax = facility.CurCount >= facility.CurMaxNum;
      flags[BuildFlag::IsCannotBuy] = facility.IsCannotBuy =
          facility.IsMax || CurData->CurPower < static_cast<double>(facility.Cost);
      row->IsShow = facility.IsActive;
    } else {
      row->IsShow = row->As<Item_Title>()->IsActive;
    }
    flags[BuildFlag::IsShow] = flags[BuildFlag::IsActive] = row->IsShow;
  }
  if (NeedRefresh_Build) RefreshCurBuildItem();
}

void DataManager::RefreshCurBuildItem() {
  NeedRefresh_Build = false;
  bool changed = false;
  for (const auto& row : AllBuildItemInfo) changed |= Relist(CurBuildItemInfo, *row);
  if (changed) Panel().RefreshBuildList();
}

void DataManager::UpdataCollectItemInfo(bool is_init) {
  if (!NeedRefresh_Collect) return;
  DeriveArchived(AllCollectItemInfo, CurData->ItemCollectInfos);
  RefreshCurCollectItem(is_init);
}

void DataManager::RefreshCurCollectItem(bool is_init) {
  NeedRefresh_Collect = false;
  const std::size_t listed = CurCollectItemInfo.size();
  for (Item_Collect& child : AllCollectItemInfo) {
    if (!JoinsArchive(child)) continue;
    if (CurCollectItemInfo.empty() && !is_init) OnFirstCollect();
    CurCollectItemInfo.push_back(&child);
    if (CurCollectItemInfo.size() >= 6) GrantAchieve(Achieve::SixStarChildren);
  }
  if (CurCollectItemInfo.size() != listed) Panel().RefreshCollectList();
}

void DataManager::UpdataCLoggerItemInfo() {
  if (!NeedRefresh_Logger) return;
  DeriveArchived(AllLoggerItemInfo, CurData->ItemLoggerInfos);
  RefreshCurLoggerItem();
}

void DataManager::RefreshCurLoggerItem() {
  NeedRefresh_Logger = false;
  const std::size_t listed = CurLoggerItemInfo.size();
  for (Item_Logger& entry : AllLoggerItemInfo) {
    if (JoinsArchive(entry)) CurLoggerItemInfo.push_back(&entry);
  }
  if (CurLoggerItemInfo.size() != listed) Panel().RefreshLoggerList();
}

}  // namespace velmora
