// The tables against the scripts that name their rows, and against the limits that the rules assume.
#include <set>

#include "foundation/tables/archive_tables.h"
#include "foundation/tables/item_tables.h"
#include "foundation/tables/story_tables.h"
#include "state/table_rows.h"
#include "story/scripts.h"
#include "tests/support/rules_test.h"

namespace velmora {
namespace {

using script::Reference;
using Tables = RulesTest;

// Lists the rows that scripts are filed under as well as those they name, so a script attached to
// a missing row is found too. Duplicates are kept: Exists just checks them again, and the count of
// distinct rows goes through sets.
script::References AllReferences() {
  using namespace script;
  References all = UpgradeChains().Names();
  // The owner is added even if its script names nothing.
  const auto add = [&](Reference::Kind kind, int id, const References& names) {
    all.push_back({kind, id});
    all.insert(all.end(), names.begin(), names.end());
  };
  for (const auto& [id, effect] : ProjectScripts()) add(Reference::kProject, id, effect.Names());
  for (const auto& [id, effect] : UpgradeScripts()) add(Reference::kUpgrade, id, effect.Names());
  for (const auto& [id, effect] : FacilityScripts()) add(Reference::kFacility, id, effect.Names());
  for (const auto& [id, effect] : StoryScript()) add(Reference::kChatRow, id, effect.Names());
  for (const auto& [id, effect] : TagScripts()) add(Reference::kTag, id, effect.Names());
  for (const auto& [id, gate] : Gates()) add(Reference::kChatRow, id, gate.Names);
  // An event is listed once for each of its buttons, so one without buttons is not listed here.
  for (const auto& [id, buttons] : EventButtons()) {
    for (const Effect& button : buttons) add(Reference::kEvent, id, button.Names());
  }
  for (const auto& [id, rules] : TagRules()) {
    for (const TagRule& rule : rules) add(Reference::kCivilisation, id, rule.Names);
  }
  return all;
}

template <class Row>
bool Has(int id) {
  return DBModelOf<Row>::Instance().Get(id) != nullptr;
}

// Looks a reference up in the table that its kind belongs to. Some kinds share a table, and two
// ask for more than a row: a facility must be of type Item_Project, and an achievement must not be
// a title.
bool Exists(Reference name) {
  switch (name.What) {
    case Reference::kProject:
    case Reference::kRevealedProject: return Has<PlanItemData>(name.Id);
    case Reference::kUpgrade: return Has<UpgradeItemData>(name.Id);
    case Reference::kFacility:
      // The row is looked up first, so that RowAt is asked only for one that exists.
      return Has<BuildItemData>(name.Id) && RowAt<BuildItemData>(name.Id).CurType == "Item_Project";
    case Reference::kFacilityRow: return Has<BuildItemData>(name.Id);
    case Reference::kTip: return Has<TipInfo>(name.Id);
    case Reference::kEvent: return Has<PopWin>(name.Id);
    case Reference::kStarMap: return Has<StarMap>(name.Id);
    case Reference::kLog: return Has<LogItemData>(name.Id);
    case Reference::kStarChild: return Has<CollectItemData>(name.Id);
    case Reference::kCivilisation: return Has<Culture>(name.Id);
    case Reference::kTag: return Has<CultureTag>(name.Id);
    case Reference::kStarText: return Has<StarInfo>(name.Id);
    case Reference::kAchievement:
      return Has<AchievementData>(name.Id) && !RowAt<AchievementData>(name.Id).IsTitle;
    case Reference::kChatRow:
    case Reference::kNextRow: return Has<ChatItemData>(name.Id);
    case Reference::kEnding: return Has<EndCredits>(name.Id);
  }
  // Reached only by a value that is none of the cases above.
  return false;
}

TEST_F(Tables, HoldEveryRowThatAScriptNames) {
  for (const Reference& name : AllReferences())
    EXPECT_TRUE(Exists(name)) << "kind " << name.What << ", row " << name.Id;
}

TEST_F(Tables, HoldNoProjectLogEntryOrTagThatNothingReveals) {
  // The advert project counts as revealed from the start, whether or not a script names it.
  std::map<Reference::Kind, std::set<int>> named = {{Reference::kRevealedProject, {kAdvertProject}}};
  for (const Reference& name : AllReferences()) named[name.What].insert(name.Id);
  // Equal counts prove that each row is named only together with the test above, which shows that
  // all named rows exist. On its own, a table with rows 0, 1, 2 would also match the names 0, 1,
  // 9.
  EXPECT_EQ(std::ssize(named[Reference::kRevealedProject]), RowCount<PlanItemData>());
  EXPECT_EQ(std::ssize(named[Reference::kUpgrade]), RowCount<UpgradeItemData>());
  EXPECT_EQ(std::ssize(named[Reference::kLog]), RowCount<LogItemData>());
  EXPECT_EQ(std::ssize(named[Reference::kStarMap]), RowCount<StarMap>());
  EXPECT_EQ(std::ssize(named[Reference::kTag]), RowCount<CultureTag>());
}

TEST_F(Tables, KeepToTheLimitsThatTheRulesAssume) {
  for (int star = 1; star <= kLastStar; ++star) {
    SCOPED_TRACE(star);
    // The facilities are read anew after each arrival, so the limits are checked as they stand at
    // that star.
    ArriveAt(star);
    for (const auto& row : Game().AllBuildItemInfo) {
      const auto* facility = row->As<Item_Project>();
      // Rows of other types have no such limits and are skipped.
      if (!facility) continue;
      // The scene divides by the limit.
      EXPECT_GT(facility->CurMaxNum, 0) << row->ID;
      // The limit must stay below the number of cost rows: with 50 rows, 49 passes and 50 fails.
      EXPECT_LT(facility->CurMaxNum, RowCount<BuildItemCostData>()) << row->ID;
      // A need equal to the limit can still be met, a higher one could not.
      EXPECT_LE(facility->NeedValue, facility->CurMaxNum) << row->ID;
    }
  }
  // The first guide locks the pages as soon as the player holds 3 energy.
  EXPECT_EQ(RowAt<BuildItemCostData>(0).Cost[FacilityKind::SolarArray], 3);
  for (const Culture& culture : CultureDBModel::Instance().GetList()) {
    // A culture may list more costs than it takes hits, but not fewer.
    EXPECT_LE(culture.HitCount, std::ssize(culture.HitCost));
  }
}

}  // namespace
}  // namespace velmora
