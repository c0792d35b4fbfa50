/*
 * Checks how energy is produced, multiplied, spent and paid out for absences, and when adverts and
 * their offers come up. The fixture fixes production at a round rate, so expected amounts follow
 * from seconds times rate. Play() lets game time pass, while Time.Jump() moves the clock without
 * any play, which is how an absence is made. Game() holds the running state and Data() the record
 * that is saved, and some tests compare the two.
 */
#include "tests/support/rules_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Economy : public RulesTest {
 protected:
  // Ten energy a second.
  Economy() {
    HoldStory();
    // 4 facilities at 2.5 each make 10. Both numbers are exact in binary, which lets many checks
    // below compare with EXPECT_EQ.
    Game().CurRatas[Facility::SolarArray] = 2.5F;
    Game().SetFacilityCount(Facility::SolarArray, 4);
    Step(0);
  }

  // Returns the difference, so calls can follow one another in a test whatever has been earned
  // before. Negative seconds set the clock back.
  double GainOfAbsence(double seconds) {
    const double before = Game().CurPower;
    Time.Jump(seconds);
    Game().OfflineEarnings();
    return Game().CurPower - before;
  }
};

TEST_F(Economy, ProducesOnlyAtAStarAndOnlyOncePlayHasBegun) {
  Play(10);
  EXPECT_NEAR(Game().CurPower, 100, 0.01);
  EXPECT_EQ(Data().CurPower, Game().CurPower);
  EXPECT_EQ(Data().AllPower, Game().CurPower);

  // With IsWarp off, neither the tap nor the ten seconds add anything; with IsStart off, time adds
  // nothing either. The total stays at 100.
  Data().IsWarp = false;
  Game().ClickAdd();
  Play(10);
  Data().IsWarp = true;
  Data().IsStart = false;
  Play(10);
  EXPECT_NEAR(Game().CurPower, 100, 0.01);
}

TEST_F(Economy, BoostsMultiplyAndRunOutOneByOne) {
  int advert_ends = 0;
  Game().SetAdvMultEnd([&](bool) { ++advert_ends; });
  Data().ExtraRate = 5, Data().Timer_ExtraRate = 10;
  Data().ExtraMultiple = 1.5F, Data().Timer_ExtraMultiple = 20;
  Data().ADVRestartMultiple = 3;
  Game().AdvPlaySuc();
  // At 1 second the rate is (10 + 5) × 1.5 × 2 × 3 = 135, the 2 coming from the advert. By 11
  // seconds the added 5 is gone (90), by 21 the 1.5 (60), and by 122 the advert's 120 seconds are
  // over (30). The restart multiple of 3 has no timer.
  for (const auto& [seconds, rate] : {std::pair{1, 135}, {10, 90}, {10, 60}, {101, 30}}) {
    Play(seconds);
    EXPECT_EQ(Game().TotalRates, rate);
  }
  EXPECT_EQ(advert_ends, 1);
}

TEST_F(Economy, ATapRaisesTheMultiplierWhichThenSinks) {
  Data().ClickAdd = 7, Data().ClickMultiple = 3;
  Game().ClickAdd();
  EXPECT_EQ(Game().CurPower, 7);
  EXPECT_EQ(Data().ClickNum, 1);
  // The tap's multiple of 3 has sunk to 2 after 5 seconds and is back at 1 after 11.
  Play(5);
  EXPECT_NEAR(Game().TotalRates, 20, 0.01);
  Play(6);
  EXPECT_EQ(Game().TotalRates, 10);
}

TEST_F(Economy, PayingNeverGivesEnergyOrLeavesADebt) {
  Game().SetPower(10);
  Game().Pay(-5);
  EXPECT_EQ(Game().CurPower, 10);
  Game().Pay(11);
  EXPECT_EQ(Data().CurPower, 0);
}

TEST_F(Economy, AnAbsenceIsPaidOnceUpToTheCapAndAClockSetBackTakesNothing) {
  EXPECT_EQ(GainOfAbsence(100), 1000);
  EXPECT_FALSE(Data().OutLineEarningInfo.IsShow);
  EXPECT_EQ(GainOfAbsence(0), 0);
  // 7200 seconds would bring 72000, but an absence is paid for 600 seconds at most.
  EXPECT_EQ(GainOfAbsence(7200), 6000);

  Game().AdvPlaySuc();
  EXPECT_EQ(GainOfAbsence(-86400), 0);
  EXPECT_EQ(Data().Timer_ADV, 120);
  EXPECT_EQ(GainOfAbsence(50), 1000);
  // The advert had 120 seconds, 50 of them used by the absence before. So 70 × 20 + 530 × 10 =
  // 6700, which also shows that the cap is on time and not on energy.
  EXPECT_EQ(GainOfAbsence(600), 6700);
  EXPECT_EQ(Data().Timer_ADV, 0);
}

TEST_F(Economy, TheOfflineLineAndItsOfferLastUntilTheNextAbsence) {
  GameManager::Instance().IsOpenExAdv = true;
  std::vector<std::pair<bool, std::int64_t>> offers;
  Game().SetAdvOffLineOpen([&](bool show, std::int64_t gain) { offers.emplace_back(show, gain); });
  const auto lines = [] { return std::ranges::count(Game().CurChatItemInfo, &Data().OutLineEarningInfo); };

  GainOfAbsence(600);
  Play(1);
  EXPECT_EQ(lines(), 1);
  EXPECT_EQ(Data().OutLineEarningInfo.Earing, 6000);
  const double before = Game().CurPower;
  Game().AddExOfflineEarn();
  // The extra payment is half of the 6000 already received.
  EXPECT_NEAR(Game().CurPower - before, 3000, 0.01);

  Game().ChoseOutLine();
  EXPECT_EQ(lines(), 0);
  GainOfAbsence(200);
  Play(1);
  EXPECT_EQ(lines(), 1);
  // The second call withdraws the offer and still names the old 6000, not the 2000 of the later
  // absence.
  EXPECT_THAT(offers, ElementsAre(std::pair{true, 6000}, std::pair{false, 6000}));
}

TEST_F(Economy, TimeClosedIsPaidOnlyIfPlayHadBegun) {
  SaveAndReopen(300);
  EXPECT_EQ(Game().CurPower, 3000);
  Data().IsStart = false;
  SaveAndReopen(300);
  EXPECT_EQ(Game().CurPower, 3000);
}

TEST_F(Economy, AdvertsStackToALimitAndTheQuotaRefillsAfterMidnight) {
  int refills = 0;
  Game().SetAdvUpdate([&] { ++refills; });
  Game().SetUnlockAdvUpdate([] { FAIL() << "that quota was full"; });
  Game().AdvPlaySuc();
  Data().IsFirstClickAdvMult = false;
  // With the first, 13 adverts of 120 seconds would make 1560, but the timer stops at 1440. The
  // first costs no quota, so 12 of the 24 are left.
  for (int i = 0; i < 12; ++i) Game().AdvPlaySuc();
  EXPECT_EQ(Data().Timer_ADV, 1440);
  Game().RefreshData();
  EXPECT_EQ(Data().CurMultAdvNum, 12);

  Time.Jump(86400);
  Game().RefreshData();
  EXPECT_EQ(Data().CurMultAdvNum, 24);
  // Another advert on the same day must not cause a second refill.
  Game().AdvPlaySuc();
  Game().RefreshData();
  EXPECT_EQ(refills, 1);

  Game().AddExRTEarn(300);
  Game().AdvUnlockSuc();
  EXPECT_NEAR(Data().CurPower, 3450, 0.01);
  EXPECT_EQ(Data().CurUnlockNum, 3);
}

TEST_F(Economy, TheMultiplierIsOfferedAtFixedCountsAndNotTooOften) {
  GameManager::Instance().IsOpenExAdv = true;
  int offers = 0;
  Game().SetAdvMulOpen([&](bool) { ++offers; });
  Build(Facility::StarRingRelayPoint, 5);
  EXPECT_EQ(offers, 0);
  Build(Facility::StarRingRelayPoint);
  // The sixth relay point and the two frames 200 seconds later bring one offer between them. After
  // 101 more seconds a seventh relay point brings none, but five reactors do.
  Play(200, 1);
  Build(Facility::StarRingFrame, 2);
  EXPECT_EQ(offers, 1);
  Play(101, 1);
  Build(Facility::StarRingRelayPoint);
  EXPECT_EQ(offers, 1);
  Build(Facility::StarRingReactor, 5);
  EXPECT_EQ(offers, 2);
}

}  // namespace
}  // namespace velmora
