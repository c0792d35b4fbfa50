// Plays the rules as a plain player would, a second at a time: taps, answers, buys whatever it can afford and
// skips the long waits by the clock. It earns every unit of energy it spends.
#pragma once

#include <set>

#include "story/chat_link.h"
#include "tests/support/rules_rig.h"

namespace testing_support {

struct RulesVoyager {
  // Until the story is at or past the row, or has ended. False if it stalls for two hours of play.
  bool PlayTo(int row) {
    for (int seen = -1, stalled = 0;
         Rig.Data().CurChatIndex < row && Rig.Data().CurChatIndex != kFleeEnding;) {
      stalled = std::exchange(seen, Rig.Data().CurChatIndex) == Rig.Data().CurChatIndex ? stalled + 1 : 0;
      if (stalled > 7200) return false;
      PlaySecond();
    }
    return true;
  }
  bool PlayToEnd() { return PlayTo(4515); }

  void PlaySecond() {
    DataManager& game = Rig.Game();
    PlayerData& data = Rig.Data();
    Rig.Step(1);
    if (game.IsAllowClick) game.ClickAdd(), game.ClickAdd();
    if (data.IsShowDeter) data.DeterTipComplete = true;
    if (!game.Scene().IsSequenceComplete()) Rig.Time.Jump(data.FinishTime);

    const int row = data.CurChatIndex;
    if (game.AllChatItemInfo[row]->NextID == velmora::chat_link::kChoice) {
      game.ChatItemActions.Run(FirstOptions.contains(row - 2) ? row - 2 : row - 1);
    }
    if (data.CurPopEventIdnex != velmora::kNoEvent) {
      const auto& first_button =
          game.AllPopEventInfo[std::exchange(data.CurPopEventIdnex, velmora::kNoEvent)].ClickEvent_1;
      if (first_button) first_button();
    }
    if (row == kGreatEnemyGate) Strike(*game.AllCulture[velmora::kGreatEnemy]);
    Shop(game);
  }

  RulesRig& Rig;
  std::set<int> Declined = {};  // Projects that it does not buy: the other side of each big choice.
  std::set<int> FirstOptions =
      {};  // Choices, by their first row, at which it takes the first option, not the second.

 private:
  static constexpr int kFleeEnding = 4506;
  static constexpr int kGreatEnemyGate = 4296;

  static bool Affords(const velmora::Item_Project& item) {
    return RulesRig::Data().CurPower >= static_cast<double>(item.Cost);
  }

  static void Strike(velmora::Info_Culture& culture) {
    if (culture.IsDead || culture.IsUnderAttack || RulesRig::Data().CurPower < culture.AttackCost) return;
    RulesRig::Game().UnderAttackStart(culture);
    RulesRig::Game().Pay(culture.AttackCost);
  }

  void Shop(DataManager& game) const {
    for (const auto* project : game.CurPlanItemInfo) {
      const bool wanted =
          project->IsActive && project->ID != velmora::kAdvertProject && !Declined.contains(project->ID);
      if (wanted && Affords(*project)) game.BuyPlan(project->ID);
    }
    for (const auto* upgrade : game.CurUpgradeItemInfo) {
      if (upgrade->IsActive && Affords(*upgrade)) game.BuyUpgrade(upgrade->ID);
    }
    for (const auto* row : game.CurBuildItemInfo) {
      const auto* facility = row->As<velmora::Item_Project>();
      if (!facility || !facility->IsActive) continue;
      // Unshielded robots are money thrown away, once the story has had its one.
      const auto& shield = game.AllPlanItemInfo[velmora::kRadiationShieldProject];
      if (facility->ID == velmora::Facility::Robotcluster && shield.IsShow) continue;
      const bool is_full = facility->CurCount >= facility->CurMaxNum;
      if (!is_full && Affords(*facility)) RulesRig::Build(facility->ID);
      if (is_full && facility->ID == velmora::Facility::CtrledNuclearBerg)
        game.BuildItemActions.Run(facility->ID);
    }
  }
};

}  // namespace testing_support
