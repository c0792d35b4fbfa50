/*
 * Judges a parsed record against the game's tables and against itself, and throws Unreadable at
 * the first field that does not fit. Check runs the single-index tests first, then hands the
 * story, the added lines, the civilisations and the battle lists to helpers that all report
 * through Require. Nothing is repaired and the record is not changed. LoadTables comes first, so
 * that a table's own failure is not met in the middle of judging a save.
 */
#include "state/save_check.h"

#include <algorithm>

#include "foundation/tables/story_tables.h"
#include "state/save_json.h"
#include "state/table_rows.h"

namespace velmora::save {
namespace {

void Require(bool holds, const char* field) {
  if (!holds) throw Unreadable(std::string(field) + " does not fit the game");
}

template <class Row>
bool IsRow(int id) {
  // Valid ids run from 0 to RowCount - 1. Sentinels such as -1 fail here, so a field that allows
  // one has to be tested for it first.
  return id >= 0 && id < RowCount<Row>();
}

bool IsChatRow(int id, std::string_view kind) {
  // The range test must stay on the left: it keeps RowAt from being asked for a row that does not
  // exist.
  return IsRow<ChatItemData>(id) && RowAt<ChatItemData>(id).CurType == kind;
}

void CheckFlags(const std::vector<Boolen>& rows, std::size_t flags, const char* field) {
  for (const Boolen& row : rows) Require(row.BoolenValue.size() == flags, field);
}

// The story only moves forward, and stalls if the row after the current one is shown already.
void CheckStory(const PlayerData& data) {
  const int current = data.CurChatIndex;
  // The saved list and the table can differ in length, so only rows present in both are examined.
  // With 90 saved entries and 100 table rows, the current row may be at most 89.
  const int rows = std::min(static_cast<int>(data.ItemChatInfos.size()), RowCount<ChatItemData>());
  // Row 0 passes even if the list is empty or the row is still hidden; a later current row must
  // already be shown.
  Require(current == 0 || (current > 0 && current < rows && data.ItemChatInfos[current]), "CurChatIndex");
  for (int row = current + 1; row < rows; ++row) {
    Require(!data.ItemChatInfos[row] || IsChatRow(row, "Item_TxtContent"), "ItemChatInfos");
  }

  // A delay of 0 means no answer is pending, and the two row numbers are then not looked at.
  const auto [option, answer, delay] = data.DelayInfo;
  if (delay == 0) return;
  // For option 7, rows 7 and 5 must both be player choices and the answer must be row 8 or later.
  // Option 1 fails, because row -1 is refused before any lookup.
  Require(delay > 0 && IsChatRow(option, "Item_PlayerChoose") && IsChatRow(option - 2, "Item_PlayerChoose") &&
              answer > option && IsRow<ChatItemData>(answer),
          "DelayInfo");
}

// The screen picks a line's template by these.
bool IsLine(const ItemInfoBase& line, ItemType kind, std::string_view look) {
  return IsRow<ChatItemData>(line.ID) && line.CurType == kind && line.ResUrl == look;
}

void CheckAddedLines(const PlayerData& data) {
  for (const auto& line : data.AddSystemItems) {
    Require(IsLine(line, ItemType::Item_SystemImport, kSystemLineTemplate), "AddSystemItems");
  }
  for (const auto& line : data.AddPlayerItems) {
    Require(IsLine(line, ItemType::Item_PlayerImport, kPlayerLineTemplate), "AddPlayerItems");
  }
  const Item_SystemImport& offline = data.OutLineEarningInfo;
  // The offline line is a single record and not a list, so a hidden one may hold values that match
  // no row.
  Require(!offline.IsShow || IsLine(offline, ItemType::Item_SystemImport, kSystemLineTemplate),
          "OutLineEarningInfo");
}

void CheckCultures(const std::vector<Info_Culture>& cultures) {
  Require(std::ranges::count(cultures, true, &Info_Culture::IsShow) <= kMostCulturesShown, "CurCultureInfos");
  for (int id = 0; const Info_Culture& culture : cultures) {
    // Ids must equal positions: the third entry needs ID 2. The increment sits in the first
    // operand, so it happens even when a later test fails. MaxUnderAttack may not exceed the
    // number of attack costs.
    Require(culture.ID == id++ && std::ssize(culture.CurTags) <= kMostTags &&
                culture.MaxUnderAttack <= std::ssize(culture.AttackCostArray),
            "CurCultureInfos");
  }
}

void CheckBattle(const PlayerData& data) {
  using P = PlayerData;
  // A new-game record supplies the expected length of each battle list, so the sizes are not
  // repeated here.
  const PlayerData fresh;
  for (const auto list : {&P::D0, &P::D1, &P::D2, &P::D3, &P::D4, &P::A0, &P::A1, &P::A2, &P::A3}) {
    Require((data.*list).size() == (fresh.*list).size(), "a list of battle units");
    for (const CombatData& unit : data.*list)
      Require(unit.WeaponState.size() == unit.WeaponBlood.size(), "WeaponState");
  }
}

}  // namespace

// Keep this in step with the row types that Check looks up.
void LoadTables() {
  ChatItemDataDBModel::Instance();
  PopWinDBModel::Instance();
  TipInfoDBModel::Instance();
  StarInfoDBModel::Instance();
}

void Check(const PlayerData& data) {
  // Nothing is saved between stars, and nothing would ever end such a jump.
  Require(data.IsWarp, "IsWarp");
  Require(data.CurPopEventIdnex == kNoEvent || IsRow<PopWin>(data.CurPopEventIdnex), "CurPopEventIdnex");
  Require(data.TipNewIndex == -1 || IsRow<TipInfo>(data.TipNewIndex), "TipNewIndex");
  Require(IsRow<StarInfo>(data.CurStarInfoIndex), "CurStarInfoIndex");
  CheckFlags(data.ItemPlanInfos, 4, "ItemPlanInfos");
  CheckFlags(data.ItemUpgradeInfos, 4, "ItemUpgradeInfos");
  CheckFlags(data.ItemBuildInfos, 4, "ItemBuildInfos");
  CheckFlags(data.ItemCollectInfos, 2, "ItemCollectInfos");
  CheckFlags(data.ItemLoggerInfos, 2, "ItemLoggerInfos");
  CheckStory(data);
  CheckAddedLines(data);
  CheckCultures(data.CurCultureInfos);
  CheckBattle(data);
}

}  // namespace velmora::save
