// The facilities' counts, prices and limits, and the robots that radiation destroys.
#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/panel_base.h"
#include "foundation/tables/item_tables.h"
#include "foundation/timer_manager.h"
#include "state/data_manager.h"
#include "state/table_rows.h"

namespace velmora {
namespace {

// An empty result means that this kind has no needed count in the limits, which differs from a
// need of 0. The caller then keeps the facility's NeedValue.
std::optional<int> NeededUnits(const BuildItemMaxNumData& limits, int kind) {
  switch (kind) {
    case FacilityKind::StarRingRelayPoint: return limits.NeedValue_RayPoint;
    case FacilityKind::StarRingReactor: return limits.NeedValue_Reactor;
    case FacilityKind::StarRingFrame: return limits.NeedValue_Frame;
    case FacilityKind::Rampart: return limits.NeedValue_Rampart;
    case FacilityKind::AnnihilateCore: return limits.NeedValue_AnnihilateCore;
    case FacilityKind::StarCtrlFrame: return limits.NeedValue_StarCtrlFrame;
    case FacilityKind::FTLEjector: return limits.NeedValue_FTLEjector;
    case FacilityKind::StarCtrlStruct: return limits.NeedValue_StarCtrlStruct;
    default: return std::nullopt;
  }
}

}  // namespace

// Throws for a row outside the list as well as for a heading. The type check must come before the
// cast, which would otherwise treat a heading as an Item_Project.
const Item_Project& DataManager::FacilityAt(int row) const {
  const ItemInfoBase& record = *AllBuildItemInfo.at(row);
  if (record.CurType != ItemType::Item_Project) throw std::out_of_range("a heading was taken for a facility");
  return static_cast<const Item_Project&>(record);
}

// Without as_const this overload would call itself forever. Casting const away is valid because
// the list's records are not const objects.
Item_Project& DataManager::FacilityAt(int row) {
  return const_cast<Item_Project&>(std::as_const(*this).FacilityAt(row));
}

// Does not touch the price. Cost depends on the count, so RefreshBuildItemCostAndMax has to follow
// where the price matters.
void DataManager::SetFacilityCount(int row, int count) {
  FacilityAt(row).CurCount = CurData->CurBuildCounts[row] = count;
}

// Prices are looked up by the units already owned: with 3 built, entry 3 prices the next one. If
// the table has no entry for that count, or the kind is out of range, cost and limits keep their
// former values.
void DataManager::RefreshBuildItemCostAndMax(Item_Project& facility, int row) {
  facility.CurCount = std::max(facility.CurCount, 0);
  const int kind = RowAt<BuildItemData>(row).CostType;
  const BuildItemCostData* prices = BuildItemCostDataDBModel::Instance().Get(facility.CurCount);
  if (!prices || kind < 0 || kind >= FacilityKind::kCount) return;
  const auto& limits = RowAt<BuildItemMaxNumData>(CurStarIndex);
  facility.Cost = prices->Cost[kind];
  facility.CurMaxNum = limits.Max[kind];
  facility.NeedValue = NeededUnits(limits, kind).value_or(facility.NeedValue);
}

void DataManager::GetCurAndMaxCount(int row, int& count, int& max) const {
  count = FacilityAt(row).CurCount;
  max = FacilityAt(row).CurMaxNum;
}

void DataManager::GetCurAndNeedCount(int row, int& count, int& need) const {
  count = FacilityAt(row).CurCount;
  need = FacilityAt(row).NeedValue;
}

// The pending loss is counted in the record because the timer itself is not part of it.
// RearmRobotLosses sets new timers from that count.
void DataManager::DoomRobot() {
  ++CurData->NeedDesRobotNum;
  After(40, [this] { OnRobotLossTimer(); });
}

// Losses are spread out rather than simultaneous: three pending ones fall due after 15, 30 and 45
// seconds.
void DataManager::RearmRobotLosses() {
  for (int loss = 1; loss <= CurData->NeedDesRobotNum; ++loss)
    After(15 * loss, [this] { OnLoadRobotLossTimer(); });
}

// A timer that fires after the pending count has dropped to 0 must not take a robot.
void DataManager::OnRobotLossTimer() {
  if (CurData->NeedDesRobotNum > 0) OnLoadRobotLossTimer();
}

// The count is lowered before the price is refreshed, since the price follows from it. Neither the
// robots nor the pending losses go below 0.
void DataManager::OnLoadRobotLossTimer() {
  Item_Project& robots = FacilityAt(Facility::Robotcluster);
  SetFacilityCount(robots.ID, std::max(robots.CurCount - 1, 0));
  CurData->NeedDesRobotNum = std::max(CurData->NeedDesRobotNum - 1, 0);
  RefreshBuildItemCostAndMax(robots, robots.ID);
  Panel().RefreshBuildList();
}

}  // namespace velmora
