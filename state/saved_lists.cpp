/*
 * Brings the record's per-row lists up to the length of their tables. Entries are only appended,
 * so saved progress stays at its index and a list longer than its table is left alone. Grow
 * derives each new entry from its row, while Pad adds zero or false ones.
 */
#include "state/saved_lists.h"

#include "foundation/tables/archive_tables.h"
#include "foundation/tables/item_tables.h"
#include "foundation/tables/story_tables.h"
#include "state/table_rows.h"

namespace velmora {
namespace {

// The list's size is also the next row's index: with 40 entries and 43 rows, rows 40, 41 and 42
// are added.
template <class Row>
void Grow(auto& list, auto starting_value) {
  while (std::ssize(list) < RowCount<Row>())
    list.push_back(starting_value(RowAt<Row>(static_cast<int>(list.size()))));
}

template <class Row>
void Pad(auto& list) {
  if (std::ssize(list) < RowCount<Row>()) list.resize(RowCount<Row>());
}

}  // namespace

void GrowSavedLists(PlayerData& data) {
  // Four flags here and two for archived rows are the counts that Check demands when the save is
  // read back.
  const auto for_sale = [](const auto& row) { return Boolen{{row.IsShow, row.IsActive, false, true}}; };
  const auto archived = [](const auto& row) { return Boolen{{row.IsShow, row.IsShow}}; };
  Grow<PlanItemData>(data.ItemPlanInfos, for_sale);
  Grow<UpgradeItemData>(data.ItemUpgradeInfos, for_sale);
  // Facilities start with the last two flags the other way round from plans and upgrades.
  Grow<BuildItemData>(data.ItemBuildInfos, [](const auto& row) {
    return Boolen{{row.IsShow, row.IsActive, true, false}};
  });
  Grow<BuildItemData>(data.CurRates, [](const auto& row) { return row.OutPut; });
  Pad<BuildItemData>(data.CurBuildCounts);
  Grow<ChatItemData>(data.ItemChatInfos, [](const auto& row) { return row.IsShow; });
  Grow<CollectItemData>(data.ItemCollectInfos, archived);
  Grow<LogItemData>(data.ItemLoggerInfos, archived);
  // Must come after ItemLoggerInfos has grown, since it reads that list at the row's ID.
  Grow<LogItemData>(data.LoggerUnlockInfo, [&](const auto& row) {
    return row.IsUnlock || data.ItemLoggerInfos[row.ID].BoolenValue[ItemFlag::IsShow];
  });
  Pad<StarMap>(data.ItemStarMapInfos);
  Pad<StarMap>(data.ItemStarMapUnlockedTime);
  Pad<AchievementData>(data.AchieveUnlockInfo);
  Pad<TipInfo>(data.TipShow);
}

void SetCultureInfo(PlayerData& data) {
  Grow<Culture>(data.CurCultureInfos, [](const Culture& row) {
    Info_Culture culture;
    // Check expects each ID to equal its position, so the table's IDs must count up from 0.
    culture.ID = row.ID;
    culture.Name = row.Name;
    culture.IconURL = row.IconURL;
    culture.IsShow = row.IsShow;
    // The countdown starts at a full interval.
    culture.Time_Attack = culture.ETA_Attack = row.Time_Attack;
    culture.Time_UnderAttack = row.Time_UnderAttack;
    culture.Timer_Attack = culture.Timer_UnderAttack = NowText();
    culture.MaxUnderAttack = row.HitCount;
    culture.AttackCostArray.assign(row.HitCost.begin(), row.HitCost.end());
    // Needs at least one cost in the row, as front of an empty list is undefined.
    culture.AttackCost = row.HitCost.front();
    culture.Obit = row.Obit;
    return culture;
  });
}

}  // namespace velmora
