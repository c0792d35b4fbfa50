#include "foundation/util.h"
#include "tests/support/rules_test.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Shop = RulesTest;

// Rows are shown as 5, 1, 3 but must be listed by id. The first Step() draws them. The second one
// follows only a new amount of power and a repeated show of row 3, so it clears IsCannotBuy
// without another redraw, and the count stays at one.
TEST_F(Shop, ProjectsAreListedInOrderUntilBoughtAndRedrawnOnlyOnAChange) {
  for (const int id : {5, 1, 3}) Game().ShowPlanItem(id, true);
  const auto price = static_cast<double>(Game().AllPlanItemInfo[1].Cost);
  Game().SetPower(price - 1);
  Step();
  EXPECT_THAT(Ids(Game().CurPlanItemInfo), ElementsAre(1, 3, 5));
  EXPECT_TRUE(Data().ListNews[Badge::Projects]);
  EXPECT_TRUE(Game().AllPlanItemInfo[1].IsCannotBuy);
  Game().SetPower(price);
  Game().ShowPlanItem(3, true);
  Step();
  EXPECT_FALSE(Game().AllPlanItemInfo[1].IsCannotBuy);
  EXPECT_EQ(TimesAsked("redraw projects"), 1);

  // Power equals the price of project 1, so the first purchase brings it to 0. The repeated
  // purchase must neither change that nor add a second system line. Project 5 is withdrawn rather
  // than bought, which leaves only 3.
  Game().ShowTip(3, true);
  Game().BuyPlan(1);
  Game().BuyPlan(1);
  Game().ShowPlanItem(5, false);
  Step();
  EXPECT_THAT(Ids(Game().CurPlanItemInfo), ElementsAre(3));
  EXPECT_EQ(Game().CurPower, 0);
  EXPECT_EQ(Data().TipNews, "");
  ASSERT_EQ(Data().AddSystemItems.size(), 1U);
  EXPECT_EQ(Data().AddSystemItems[0].CurChatInfo, "tx_Plan_1_Text");
}

TEST_F(Shop, ASaveBetweenAChangeAndTheNextFrameListsTheRightRows) {
  Game().ShowPlanItem(1, true);
  Step();
  // No Step() runs between these changes and the save. Project 1 has been drawn but is now bought,
  // while 2 and logger row 4 have never been drawn, so the reopened lists must come from the state
  // and not from what was last on show.
  Game().BuyPlan(1);
  Game().BuyUpgrade(0);
  Game().ShowPlanItem(2, true);
  Game().ShowloggerItem(4, true);
  SaveAndReopen();
  EXPECT_THAT(Ids(Game().CurPlanItemInfo), ElementsAre(2));
  EXPECT_THAT(Ids(Game().CurLoggerItemInfo), ElementsAre(4));
  EXPECT_EQ(Game().CurRatas[Facility::SolarArray], 0.5F);
}

TEST_F(Shop, TheAdvertProjectPaysHalfOfTheCostlyProjectBesideIt) {
  // An odd price shows the rounding: half of 1001 is paid as 500. The price is set before
  // reopening and paid after it, so it has to survive the save.
  Game().AllPlanItemInfo[25].Cost = 1001;
  Game().ShowPlanItem(25, true);
  SaveAndReopen();
  EXPECT_THAT(Ids(Game().CurPlanItemInfo), ElementsAre(25, kAdvertProject));
  Game().ClaimAdvertPlan();
  Step();
  EXPECT_EQ(Game().CurPower, 500);
  EXPECT_THAT(Ids(Game().CurPlanItemInfo), ElementsAre(25));

  // Buying project 34 must not bring the advert project back once it has been claimed.
  Game().ShowPlanItem(34, true);
  Game().BuyPlan(34);
  Step();
  EXPECT_THAT(Ids(Game().CurPlanItemInfo), ElementsAre(25));
}

TEST_F(Shop, ABigChoiceWithdrawsItsRivalsStartsTheSequenceAndMovesTheStory) {
  for (const int id : {6, 7, 8}) Game().ShowPlanItem(id, true);
  // The clock moves before the purchase so that the reported "costtime" is a known 90.
  Time.Jump(90);
  Game().BuyPlan(7);
  Step();
  EXPECT_THAT(Game().CurPlanItemInfo, IsEmpty());
  EXPECT_EQ(Game().KillNum, 1);
  EXPECT_EQ(Data().FinishTime, 600);
  EXPECT_EQ(Data().CurChatIndex, 346);
  EXPECT_THAT(
      Asked,
      testing::IsSupersetOf(
          {"reaping", "Decision_Reaping", "notify in 600", R"(bigChoice{"curChoice":"开始抉择1"})",
           R"(brakka_game_scenemap{"costtime":90,"sceneid":101,"sceneresult":"结束","score":"收割"})"}));
  // The notes are cleared so that those of the second choice stand alone. Project 38 starts the
  // other sequence and leaves KillNum at 1. The notification text groups its digits, hence
  // "15,900".
  Asked.clear();
  Game().BuyPlan(38);
  EXPECT_EQ(Game().KillNum, 1);
  EXPECT_THAT(Asked, testing::IsSupersetOf({"symbiosis", "notify in 15,900"}));
  EXPECT_THAT(Asked, Contains(HasSubstr("嬗变")));
}

// Each of these nine projects adds one to KillNum. The number is read from the manager, not from
// the player data, and after reopening it must be neither lost nor counted twice.
TEST_F(Shop, EveryReapingStillCountsAfterReopening) {
  for (const int id : {7, 13, 19, 27, 36, 43, 51, 57, 62}) Game().BuyPlan(id);
  EXPECT_EQ(Game().KillNum, 9);
  SaveAndReopen();
  EXPECT_EQ(Game().KillNum, 9);
}

TEST_F(Shop, TheBattleProjectsCallOffTheWaves) {
  Data().CurInfoAttacker = {1, 2, 3, 4, 10, true};
  Game().BuyPlan(25);
  EXPECT_THAT(Asked, ElementsAre("waves 1 0 0 0", "fire"));
  EXPECT_EQ(Data().DelayTime, 60);
  Game().BuyPlan(33);
  EXPECT_THAT(Asked, Contains("waves 0 0 0 0"));
  EXPECT_FALSE(Data().CurInfoAttacker.CreateA3Ex);
}

TEST_F(Shop, UpgradesCompoundAndLeadToTheNext) {
  HoldStory();
  const float base = Game().CurRatas[Facility::LatentSwarm];
  // The effects multiply rather than add up: after all three the rate is exactly ten times the
  // starting one.
  for (const int id : {42, 43, 52}) Game().BuyUpgrade(id);
  EXPECT_EQ(Game().CurRatas[Facility::LatentSwarm], base * 10);

  const auto revealed = [](int id) { return Game().AllUpgradeItemInfo[id].IsActive; };
  // Upgrade 16 needs both upgrade 6 and a third robot cluster. With two it stays hidden, and the
  // reveal comes in the frame after the count reaches three.
  Game().BuyUpgrade(6);
  ArriveAt(2);
  Game().SetFacilityCount(Facility::Robotcluster, 2);
  Step();
  EXPECT_FALSE(revealed(16));
  Game().SetFacilityCount(Facility::Robotcluster, 3);
  Step();
  EXPECT_TRUE(revealed(16));

  // Leaving star 3 takes the ring's upgrades off sale for good.
  Game().BuyPlan(21);
  Game().SetPower(30'000);
  Step();
  // Upgrade 16 was revealed above, so its absence here shows that the purchase took it away again.
  EXPECT_THAT(Ids(Game().CurUpgradeItemInfo), ElementsAre(2));
}

TEST_F(Shop, AFacilityGrowsDearerUntilItsLimit) {
  // This is a reference to the live record, so its Cost moves with each unit built. The first
  // price has to be copied before building.
  const Item_Project& frame = Game().FacilityAt(Facility::StarRingFrame);
  ArriveAt(3);
  const std::int64_t first_price = frame.Cost;
  Game().SetPower(1e12);
  Build(frame.ID);
  EXPECT_EQ(Game().CurPower, 1e12 - static_cast<double>(first_price));
  EXPECT_GT(frame.Cost, first_price);
  // One unit is already standing, so CurMaxNum - 1 more reach the limit exactly. There IsCannotBuy
  // is set together with IsMax.
  Build(frame.ID, frame.CurMaxNum - 1);
  Step();
  EXPECT_TRUE(frame.IsMax && frame.IsCannotBuy);
  EXPECT_TRUE(Game().AllAchieve[Achieve::TenRingFrames].IsActive);
}

TEST_F(Shop, UnshieldedRobotsAreLostButNeverBelowNone) {
  const auto robots = [] { return Data().CurBuildCounts[Facility::Robotcluster]; };
  const std::int64_t first_price = Game().FacilityAt(Facility::Robotcluster).Cost;
  HoldStory();
  Build(Facility::Robotcluster);
  // The two waits bracket the loss: the robot outlives 39 seconds of play and is gone by 41. The
  // price must then fall back to that of the first unit.
  Play(39);
  EXPECT_EQ(robots(), 1);
  Play(2);
  EXPECT_EQ(robots(), 0);
  EXPECT_EQ(Game().FacilityAt(Facility::Robotcluster).Cost, first_price);

  Build(Facility::Robotcluster, 3);
  SaveAndReopen();
  // Of three robots, two are lost within 31 seconds of reopening and the last within 15 seconds of
  // arriving at star 2. NeedDesRobotNum must then be 0, so that no loss is left over for robots
  // built later.
  Play(31);
  EXPECT_EQ(robots(), 1);
  ArriveAt(2);
  Play(15);
  EXPECT_EQ(robots(), 0);
  EXPECT_EQ(Data().NeedDesRobotNum, 0);

  Game().BuyPlan(kRadiationShieldProject);
  Build(Facility::Robotcluster);
  Play(41);
  EXPECT_EQ(robots(), 1);
}

TEST_F(Shop, EachArrivalKeepsAndListsItsOwnFacilities) {
  // Kept holds the facilities that still have units after the arrival. Listed may be smaller than
  // the span of ids: star 6 lists 6 rows between 0 and 13, while star 4 lists all 16 from 10 to
  // 25.
  const struct {
    int Star;
    std::vector<int> Kept;
    int FirstListed, LastListed;
    std::size_t Listed;
  } arrivals[] = {{2, {4, 5}, 0, 25, 26},  {4, {}, 10, 25, 16}, {5, {11, 12}, 0, 25, 26},
                  {6, {11, 12}, 0, 13, 6}, {7, {}, 19, 25, 7},  {9, {20, 21}, 0, 25, 25},
                  {10, {}, 0, 0, 0}};
  for (const auto& arrival : arrivals) {
    SCOPED_TRACE(arrival.Star);
    // Before each arrival every row is shown and every Item_Project gets one unit, so whatever is
    // gone afterwards was removed by that arrival and not by an earlier one.
    for (const auto& row : Game().AllBuildItemInfo) {
      Game().ShowBuildItem(row->ID, true);
      if (row->As<Item_Project>()) Game().SetFacilityCount(row->ID, 1);
    }
    Game().SetPower(5);
    Data().ClickAdd = 100;
    Game().RefreshCurStarIndex(arrival.Star);
    Step();

    std::vector<int> kept;
    for (int row = 0; row < 26; ++row) {
      if (Data().CurBuildCounts[row] > 0) kept.push_back(row);
    }
    EXPECT_EQ(kept, arrival.Kept);
    EXPECT_EQ(Game().CurPower, 0);
    // ClickAdd goes back to 1 only where no facility is kept: star 4 resets the 100, star 2 leaves
    // it.
    EXPECT_EQ(Data().ClickAdd, arrival.Kept.empty() ? 1 : 100);
    ASSERT_EQ(Game().CurBuildItemInfo.size(), arrival.Listed);
    // front() and back() must not be called on an empty list. For star 10 the two ids in the table
    // are therefore not used.
    if (arrival.Listed == 0) continue;
    EXPECT_EQ(Game().CurBuildItemInfo.front()->ID, arrival.FirstListed);
    EXPECT_EQ(Game().CurBuildItemInfo.back()->ID, arrival.LastListed);
  }
}

TEST_F(Shop, TheLastStarClosesTheMenusAndJudgesTheVoyage) {
  std::vector<std::string> menus;
  // This callback is told whether to close, while the next two are told whether to show, so true
  // and false read the other way round.
  Game().SetShowDeter([&](bool close) { menus.push_back(close ? "deterrence closed" : "deterrence"); });
  Game().SetAdvBtn([&](bool show) { menus.push_back(show ? "advert button" : "no advert button"); });
  Game().SetAdvMulOpen([&](bool show) { menus.push_back(show ? "advert window" : "no advert window"); });
  Game().ShowStarMap(2, true);
  // Cumulative: what each arrival has earned so far.
  const struct {
    int Reapings;
    bool KnockersDead;
    bool Spared, Mostly, Hardly;
  } arrivals[] = {
      {4, true, false, false, false}, {7, false, true, true, false}, {2, false, true, true, true}};
  for (const auto& arrival : arrivals) {
    SCOPED_TRACE(arrival.Reapings);
    Game().KillNum = arrival.Reapings;
    Game().AllCulture[4]->IsDead = arrival.KnockersDead;
    Data().IsShowDeter = Data().IsShowAdvMul = true;
    const int progress = Data().CurStarMapProgress;
    menus.clear();
    Asked.clear();
    // Without this jump a RoundStartTime left from the previous pass could still equal NowText().
    Time.Jump(60);
    ArriveAt(kLastStar);

    EXPECT_EQ(Data().CurStarMapProgress, progress + 1);
    EXPECT_EQ(Data().CurCamIndex, 1);
    EXPECT_FALSE(Data().IsShowDeter);
    EXPECT_FALSE(Data().IsShowAdvMul);
    EXPECT_EQ(Data().RoundStartTime, NowText());
    EXPECT_THAT(menus, ElementsAre("deterrence closed", "no advert button", "no advert window"));
    EXPECT_EQ(Data().AchieveUnlockInfo[Achieve::KnockersSpared], arrival.Spared);
    EXPECT_EQ(Data().AchieveUnlockInfo[Achieve::MostlyReaped], arrival.Mostly);
    EXPECT_EQ(Data().AchieveUnlockInfo[Achieve::HardlyReaped], arrival.Hardly);
    EXPECT_THAT(Asked,
                testing::IsSupersetOf(
                    {"ArrivePlanet_10", R"(chapter{"curStar":"到达10号星球"})",
                     R"(brakka_game_scenemap{"sceneid":110,"sceneresult":"开始","score":"前进至该章节"})"}));
  }
}

// Unlike projects, these rows keep the order in which they came. The achievement is still locked
// before each one is shown, the sixth included, so only the sixth can unlock it. The first-collect
// callback runs once for all six.
TEST_F(Shop, StarChildrenAreListedAsTheyComeAndEarnAchievements) {
  int firsts = 0;
  Game().SetFirstCollect([&] { ++firsts; });
  for (const int id : {4, 0, 3, 1, 2, 8}) {
    EXPECT_FALSE(Data().AchieveUnlockInfo[Achieve::SixStarChildren]);
    Game().ShowCollectItem(id, true);
    Step();
  }
  EXPECT_THAT(Ids(Game().CurCollectItemInfo), ElementsAre(4, 0, 3, 1, 2, 8));
  EXPECT_EQ(firsts, 1);
  EXPECT_TRUE(Data().AchieveUnlockInfo[Achieve::SixStarChildren]);
  EXPECT_TRUE(Data().AchieveUnlockInfo[9]);

  // The star map row takes the game's date when it is shown, padded to four digits for the year
  // and two each for month and day.
  Game().RefreshTime(12, 2, 7);
  Game().ShowStarMap(5, true);
  SaveAndReopen();
  EXPECT_EQ(Game().AllStarMapItemInfo[5].CompleteTime, "0012.02.07");
}

TEST_F(Shop, ALanguageChangeTranslatesTheRecordsAndTheTipsOnShow) {
  std::string tips;
  Game().SetTipInfo([&](const std::string& text) { tips = text; });
  // Tips are shown as 5, then 2, but joined by id with a line break. The language change must send
  // the text again through the callback, with its "{0}" filled in.
  Game().ShowTip(5, true);
  Game().ShowTip(2, true);
  const std::string english = tips;
  Game().ChangeLanguage(0, false);
  EXPECT_NE(tips, english);
  EXPECT_EQ(tips, Game().AllTipInfos[2] + "\n" + Game().AllTipInfos[5]);
  EXPECT_EQ(tips.find("{0}"), std::string::npos);
  EXPECT_EQ(Game().FacilityAt(4).ProjectName, Util::ToLanguageText("tx_Build_4_Name"));
  EXPECT_EQ(Game().AllLoggerItemInfo[0].Title, Util::ToLanguageText("tx_Log_0_Title"));
}

}  // namespace
}  // namespace velmora
