// Pop-up events and civilisations.
#include "tests/support/rules_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = RulesTest;

TEST_F(Events, OneWaitsAtATimeAndOnlyTheWipeTakesItsPlace) {
  for (Item_PopEvent& event : Game().AllPopEventInfo) event.Odds = 1;
  Game().AllPopEventInfo[15].Odds = 0;
  // The pairs build on each other. Event 15 has no odds and does not come, 5 takes the free place,
  // 13 is turned away while 5 waits, and 16 replaces it.
  for (const auto& [offered, waiting] : {std::pair{15, kNoEvent}, {5, 5}, {13, 5}, {16, 16}}) {
    Game().ShowPopEvent(offered);
    EXPECT_EQ(Data().CurPopEventIdnex, waiting);
  }
}

TEST_F(Events, AFollowUpNeedsTheUnlockingAnswerAndUsesItUp) {
  // Row 329 is shown twice, before and after the first answer of event 1. Only the second time
  // brings event 2, and that clears NextPopUnlocked again.
  Game().ShowChatItem(329, true);
  EXPECT_EQ(Data().CurPopEventIdnex, kNoEvent);
  Game().AllPopEventInfo[1].ClickEvent_1();
  Game().ShowChatItem(329, true);
  EXPECT_EQ(Data().CurPopEventIdnex, 2);
  EXPECT_FALSE(Data().NextPopUnlocked);
}

TEST_F(Events, ButtonsGiveTakeAndBoost) {
  const auto& events = Game().AllPopEventInfo;
  // A button that an event does not have is an empty function, so it tests as false and must not
  // be called.
  EXPECT_FALSE(events[1].ClickEvent_3 || events[17].ClickEvent_1);
  events[1].ClickEvent_2();
  EXPECT_EQ(Game().CurPower, 80'000);
  // The gift raises CurPower but is not counted in AllPower.
  EXPECT_EQ(Data().AllPower, 0);
  events[13].ClickEvent_1();
  EXPECT_EQ(Game().CurPower, 0);
  events[9].ClickEvent_1();
  EXPECT_EQ(Data().ExtraMultiple, 1.8F);
  EXPECT_EQ(Data().Timer_ExtraMultiple, 300);
}

class Civilisations : public RulesTest {
 protected:
  // With AttackIndex at 0 on every tag, tags do not start attacks of their own accord. A test that
  // wants one sets the index itself, as is done for tag 26.
  Civilisations() {
    HoldStory();
    ArriveAt(7);
    for (auto& [id, tag] : Game().AllTags) tag.AttackIndex = 0;
  }

  // The reference belongs to the running game. Take a new one after SaveAndReopen().
  Info_Culture& Meet(int id) {
    Game().ShowCulture(id, true);
    Step();
    return *Game().AllCulture[id];
  }
  // The clock jumps in one go and a single frame follows. That settles what is due by the clock,
  // but hardly moves what counts played time, for which Play() is needed.
  void Wait(int seconds) {
    Time.Jump(seconds);
    Step();
  }
  void Strike(Info_Culture& culture) {
    Game().UnderAttackStart(culture);
    Wait(culture.Time_UnderAttack);
  }
  static std::vector<int> Tags(const Info_Culture& culture) {
    std::vector<int> ids;
    for (const Info_Tag& tag : culture.CurTags) ids.push_back(tag.ID);
    return ids;
  }
};

TEST_F(Civilisations, TagsComeWithPlayAndWaitForWhatTheyDependOn) {
  const Info_Culture& planters = Meet(0);
  EXPECT_EQ(Data().DeterMenuState, DeterNotice::NewCulture);
  // An hour on the clock brings no tag. The first comes from played time, between 119 and 122
  // seconds.
  Wait(3600);
  Play(119, 1);
  EXPECT_THAT(planters.CurTags, IsEmpty());
  Play(3, 1);
  EXPECT_THAT(Tags(planters), ElementsAre(0));
  EXPECT_EQ(Data().DeterMenuState, DeterNotice::NewTag);
  Play(1200, 1);
  EXPECT_EQ(planters.CurTags.size(), 7U);
  // Tag 8 waits for this project. Once it is owned, 8 is added while 7 is still missing.
  Game().AllPlanItemInfo[8].IsOwn = true;
  Play(400, 1);
  EXPECT_THAT(Tags(planters), ElementsAre(0, 1, 2, 3, 4, 5, 6, 8));
}

TEST_F(Civilisations, AnAttackThatATagStartedComesAgainAndAgain) {
  Game().AllTags[26].AttackIndex = 100;
  const Info_Culture& hermits = Meet(3);
  Play(123, 1);
  EXPECT_EQ(Data().DeterMenuState, DeterNotice::AttackWarning);
  // AttackStart() is never called here. The tag starts the first attack, and each hit must be
  // followed by another after the same wait, until project 59 empties the list of cultures.
  for (const int hits : {1, 2}) {
    Wait(hermits.Time_Attack);
    EXPECT_EQ(TimesAsked("hit"), hits);
    EXPECT_EQ(Data().UnderAttackNum, hits);
  }
  Game().BuyPlan(59);
  Wait(hermits.Time_Attack);
  EXPECT_THAT(Game().CurCulture, IsEmpty());
  EXPECT_EQ(TimesAsked("hit"), 2);
}

TEST_F(Civilisations, TwoStandDownByThemselves) {
  Info_Culture &knockers = Meet(4), &load = Meet(8);
  Game().AttackStart(knockers);
  Game().AttackStart(load);
  // The long wait gives both attacks time to land if nothing stopped them. Culture 4 gives up
  // alive, culture 8 dies, and no hit is asked of the scene.
  Play(8 * 122, 1);
  EXPECT_FALSE(knockers.IsAttacking || knockers.IsDead);
  EXPECT_TRUE(load.IsDead);
  EXPECT_THAT(Tags(load), ElementsAre(70, 71, 72, 73));
  EXPECT_EQ(TimesAsked("hit"), 0);
}

TEST_F(Civilisations, StrikesGrowDearerAreAnsweredAndFinallyDestroy) {
  Info_Culture &discharged = Meet(5), &mourners = Meet(6), &enemy = Meet(kGreatEnemy);
  Strike(discharged);
  Strike(mourners);
  EXPECT_FALSE(discharged.IsAttacking);
  EXPECT_TRUE(mourners.IsAttacking);
  EXPECT_EQ(mourners.AttackCost, mourners.AttackCostArray[1]);

  // This enemy attacks as soon as the strike is launched, before it lands. The loop then checks
  // that it is alive before every strike, so only the last of MaxUnderAttack can destroy it.
  Game().UnderAttackStart(enemy);
  EXPECT_TRUE(enemy.IsAttacking);
  for (int strike = 0; strike < enemy.MaxUnderAttack; ++strike) {
    EXPECT_FALSE(enemy.IsDead);
    Strike(enemy);
  }
  EXPECT_TRUE(enemy.IsDead && !enemy.IsAttacking);
  EXPECT_TRUE(Game().AllAchieve[Achieve::GreatEnemyDestroyed].IsActive);
  EXPECT_EQ(Data().AddSystemItems.back().Obit, enemy.Obit);
}

TEST_F(Civilisations, AnAttackThatFellDueWhileClosedIsPostponedOnce) {
  Game().AttackStart(Meet(2));
  // The attack falls due during the day away, so it is put off with a notice, and 99 seconds later
  // it has not landed. It then falls due while closed a second time, and now it must hit.
  SaveAndReopen(86400);
  Wait(99);
  EXPECT_EQ(TimesAsked("hit"), 0);
  EXPECT_EQ(Data().AddSystemItems.back().CurChatInfo, "tx_SystemInput_8");
  SaveAndReopen(102);
  Step();
  EXPECT_EQ(TimesAsked("hit"), 1);
}

TEST_F(Civilisations, ALostCoverTakesAThirdOfTheLimitAndLowersThePrice) {
  const Item_Project& covers = Game().FacilityAt(Facility::CoveringRing);
  const std::int64_t first_price = covers.Cost;
  // A loss takes a third of the limit, so one unit remains after the first. The second loss finds
  // only that one and must stop at zero.
  Build(covers.ID, covers.CurMaxNum / 3 + 1);
  Game().DistoryACover();
  EXPECT_EQ(Data().CurBuildCounts[covers.ID], 1);
  Game().DistoryACover();
  EXPECT_EQ(covers.CurCount, 0);
  EXPECT_EQ(covers.Cost, first_price);
}

}  // namespace
}  // namespace velmora
