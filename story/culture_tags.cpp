// Which traits each civilisation reveals, in order. Some depend on what the player has done.
#include "foundation/panel_base.h"
#include "state/conditions.h"
#include "state/data_manager.h"
#include "state/effects.h"
#include "story/scripts.h"

namespace velmora::script {
namespace {

using When = TagRule;

// The record is looked up when the effect runs, not when the table is built, because InitCulture
// rebuilds AllCulture. The redraw follows the change so that the panel shows the new state.
Effect Change(int civilisation, void (*change)(Info_Culture&)) {
  const auto run = [=](DataManager& game) {
    change(*game.AllCulture[civilisation]);
    game.Panel().RefreshCulture();
  };
  return Effect(run, {{Reference::kCivilisation, civilisation}});
}

void CallOffAttack(Info_Culture& culture) { culture.IsAttacking = false; }

// Clearing both flags keeps IsAttackDue and IsStrikeDue from passing for a dead civilisation.
void DieOut(Info_Culture& culture) {
  culture.IsAttacking = culture.IsUnderAttack = false;
  culture.IsDead = true;
}

}  // namespace

TagRule::TagRule(int tag) : Pick([=](const DataManager&) { return tag; }) {
  if (tag != kNone) Names.push_back({Reference::kTag, tag});
}

// The condition is tested at every Pick, so the answer can change as the player progresses. Names
// collects from both branches, so it lists each tag the rule could give, whatever the state.
TagRule::TagRule(const Condition& condition, const TagRule& then, const TagRule& otherwise)
    : Pick([=](const DataManager& game) { return (condition(game) ? then : otherwise).Pick(game); }),
      Names(condition.Names) {
  for (const TagRule* rule : {&then, &otherwise})
    Names.insert(Names.end(), rule->Names.begin(), rule->Names.end());
}

// The place in the array is the number of tags already held. Places left out are kNone, so
// civilisation 8 has nothing after its fourth tag. Civilisation 1 gets tag 12 fourth if row 2960
// was shown, else 13 if row 2950 or 2974 was. With none of them shown it waits there, and tag 14
// waits behind it.
const std::map<int, std::array<TagRule, kMostTags>>& TagRules() {
  // clang-format off
  static const std::map<int, std::array<TagRule, kMostTags>> kRules = {
      {0, {0, 1, 2, 3, 4, 5, 6, When(Bought(7), 7, When(Bought(8), 8))}},
      {1, {9, 10, 11, When(RowShown(2960), 12, When(RowShown(2950) || RowShown(2974), 13)), 14, 15, 16, 17}},
      {2, {18, 19, 20, 21, 22, 23, 24, 25}},
      {3, {26, 27, 28, 29, 30, 31, 32, 33}},
      {4, {34, 35, 36, 37, 38, 39, 40, 41}},
      {5, {42, 43, 44, 45, 46, 47, 48, 49}},
      {6, {50, 51, 52, 53, When(Reaped(6), 54, 55), 56, 57, 58}},
      {7, {59, 60, When(Reaped(3), 62, 61), 63, 64, 65, 66, When(Reaped(8), 67, When(Reaped(5), 68, 69))}},
      {8, {70, 71, 72, 73}},
      {9, {74, 75, 76, 77, 78, 79, 80, When(Reaped(5), 82, 81)}},
  };
  // clang-format on
  return kRules;
}

const ScriptTable& TagScripts() {
  static const ScriptTable kScripts = {
      {41, Change(4, CallOffAttack)},
      {67, Achievement(Achieve::GreatEnemysHeir)},
      {73, Change(8, DieOut)},
  };
  return kScripts;
}

}  // namespace velmora::script
