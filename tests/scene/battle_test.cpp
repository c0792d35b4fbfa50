// The units' bookkeeping: waves, losses, the shield and the saved battle.
#include <gmock/gmock.h>

#include "foundation/tables/item_tables.h"
#include "scene/battle/system_attack.h"
#include "scene/weapons/weapon_platform_base.h"
#include "state/table_rows.h"
#include "tests/support/scene_test.h"

namespace velmora {
namespace {

using namespace staging;

class BattleTest : public SceneTest {
 protected:
  static engine::Node& Aliens(int group) { return Models().ATTACK_SYSTEM->Child(group); }
  static engine::Node& Ours(int group) { return Models().DEFENCE_SYSTEM->Child(group); }
  static CombatSystem& Unit(const engine::Node& group, int index) {
    return group.Child(index).Require<CombatSystem>();
  }

  static int Wings() {
    return static_cast<int>(
        std::ranges::count(Running<System_Attack>(), FcilityType::A3_Ex, &CombatSystem::CurType));
  }

  // Damage far beyond any hit points is dealt to each platform in turn; the frame then lets the
  // game take note of the loss.
  void Destroy(CombatSystem& unit) {
    for (const auto& platform : unit.Attacker) platform->UnderAttack(1e9f);
    Frame();
  }
};

TEST_F(BattleTest, ALostUnitCostsFacilitiesByItsKindAndTheStar) {
  // One row for each defence group and one column for each star from 4 to 6. Losing a unit of
  // group 2 at star 5 costs losses[2][1], which is 4.
  const std::array<int, 3> losses[] = {{1, 3, 6}, {1, 1, 3}, {3, 4, 5}, {2, 3, 4}, {1, 1, 2}};
  for (int star = 4; star <= 6; ++star) {
    OpenAt(star);
    BuildAllDefences();
    Frame();
    for (int group = 0; group < 5; ++group) {
      // Facility numbers run against the groups: group 0 is AnnihilateCore and each later group is
      // one lower.
      const int facility = Facility::AnnihilateCore - group;
      const int left = CountOf(facility) - losses[group][star - 4];
      Destroy(Unit(Ours(group), 0));
      EXPECT_EQ(CountOf(facility), left) << "D" << group << " at star " << star;
      EXPECT_EQ(Record().CurBuildCounts[facility], left);
    }
  }
}

TEST_F(BattleTest, ALossBelowZeroIsPricedAsNoneAndAResetCostsNothingSaved) {
  OpenAt(5);
  BuildAllDefences();
  Frame();
  // The loss at star 5 is 4, so 2 becomes -2. The saved count keeps that, while the count in play
  // stops at 0 and the price is that of the first row.
  SetCount(Facility::Fortress, 2);
  Destroy(Unit(Ours(2), 0));
  EXPECT_EQ(CountOf(Facility::Fortress), 0);
  EXPECT_EQ(Record().CurBuildCounts[Facility::Fortress], -2);
  EXPECT_EQ(Data().FacilityAt(Facility::Fortress).Cost,
            RowAt<BuildItemCostData>(0).Cost[FacilityKind::Fortress]);

  const int guns = CountOf(Facility::XRayer);
  Unit(Ours(4), 0).Rst();
  EXPECT_EQ(CountOf(Facility::XRayer), 0);
  // Rst empties the count in play but must leave the saved one alone, or resetting the scene would
  // wipe what the player has built.
  EXPECT_EQ(Record().CurBuildCounts[Facility::XRayer], guns);
}

TEST_F(BattleTest, EachDefenceOpensFireInItsOwnTime) {
  OpenAt(4);
  BuildAllDefences();
  const auto firing = [] {
    std::string groups;
    // One letter for each group, in order: "----x" means that only group 4 is firing.
    for (int group = 0; group < 5; ++group) groups += Unit(Ours(group), 0).OpenFire ? "x" : "-";
    return groups;
  };
  Run(2.9);
  EXPECT_EQ(firing(), "----x");
  Run(0.2);
  EXPECT_EQ(firing(), "-xxxx");
  Data().BuyPlan(25);
  EXPECT_EQ(firing(), "xxxxx");
  Run(0.1);
  Reopen();
  // After reopening, groups 1 to 3 have to wait again, while group 0, opened by the plan, and
  // group 4 fire at once.
  EXPECT_EQ(firing(), "x---x");
}

TEST_F(BattleTest, WavesAreFilledAfterASecondAndReplacedOnlyWhileAskedFor) {
  OpenAt(5);
  SendWaves({1, 0, 2, 0, 20, false});
  EXPECT_NEAR(SecondsUntil([] { return ActiveChildren(Aliens(2)) == 2; }), 1, 0.1);
  EXPECT_TRUE(Aliens(0).Child(0).IsActive());
  auto& frigate = Aliens(2).Child(0).Require<System_Attack>();
  EXPECT_NEAR(SecondsUntil([&] { return frigate.OpenFire; }), frigate.ETA_Time, 0.1);

  Destroy(frigate);
  EXPECT_EQ(frigate.Owner().LocalPosition(), frigate.OrgPos);
  EXPECT_NEAR(SecondsUntil([&] { return frigate.IsRunning(); }), 1, 0.1);
  // With an empty wave asked for, the lost frigate is not replaced, but the other one stays: hence
  // one active unit at the end.
  SendWaves({});
  Destroy(frigate);
  Run(3);
  EXPECT_EQ(ActiveChildren(Aliens(2)), 1);
}

TEST_F(BattleTest, SurvivorsOfOneSiegeAreNotMissingFromTheNext) {
  OpenAt(5);
  SendWaves({1, 2, 0, 0, 20, false});
  Run(5);
  Models().WarpJump();
  Run(13);
  // The same wave again, after the jump. If units of the first siege still counted as present,
  // fewer than two would appear in group 1.
  SendWaves({1, 2, 0, 0, 20, false});
  Run(2);
  EXPECT_EQ(ActiveChildren(Aliens(1)), 2);
  EXPECT_TRUE(Aliens(0).Child(1).IsActive());
}

TEST_F(BattleTest, EveryWingReachesAnUndefendedPlanetAndGoesBackToThePool) {
  OpenAt(6);
  RaiseShield(1e6f);
  // The 10 is the number of seconds until the first wing, as the next line checks.
  SendWaves({1, 0, 0, 0, 10, true});
  EXPECT_NEAR(SecondsUntil([] { return Wings() == 1; }), 10, 0.1);
  Run(600);
  EXPECT_THAT(Running<System_Attack>(), testing::Contains(testing::Truly([](const System_Attack* formation) {
                return formation->Owner().Name == "A3-BEx";
              })));
  SendWaves({});
  Destroy(Unit(Aliens(0), 1));
  EXPECT_LT(SecondsUntil([] { return Wings() == 0; }), 35);
  // The wings must have cost the shield more than 60 * 3 * 500 = 90000 points, leaving it under
  // 910000.
  EXPECT_LT(Record().StarDefence, 1e6f - 60 * 3 * 500);
}

TEST_F(BattleTest, WingsInFlightDoNotOutliveAReset) {
  OpenAt(6);
  SendWaves({0, 0, 0, 0, 1, true});
  Run(3);
  ASSERT_GT(Wings(), 0);
  Models().Rst(false);
  EXPECT_EQ(Wings(), 0);
}

TEST_F(BattleTest, ABrokenShieldIsRefilledAndTheFortressesRebuilt) {
  OpenAt(4);
  RaiseShield(100);
  Record().StarEngaged = false;
  // Five times the shield's strength, yet nothing is lost, as the star is not engaged.
  Planets::Instance().UnderAttack(500);
  EXPECT_FALSE(Record().IsChoiceModeOne);

  Record().StarEngaged = true;
  Planets::Instance().UnderAttack(60);
  EXPECT_EQ(Record().StarDefence, 40);
  // 40 points are left, so 60 break the shield. It then stands at its full 100 again instead of
  // -20, and the failure is reported once.
  Planets::Instance().UnderAttack(60);
  EXPECT_EQ(Record().StarDefence, 100);
  EXPECT_EQ(Record().CurPopEventIdnex, 17);
  EXPECT_TRUE(Record().IsChoiceModeOne);
  EXPECT_TRUE(Data().AllAchieve[5].IsActive);
  EXPECT_EQ(Phone.Tracker().Named("missionFailed").size(), 1u);
  Frame();
  EXPECT_EQ(ActiveChildren(Ours(2)), 3);
}

// Which units are there, with their hit points.
std::vector<std::string> Snapshot(const std::vector<CombatSystem*>& units) {
  std::vector<std::string> lines;
  for (const CombatSystem* unit : units) {
    // Wings are left out, so the snapshots compare just the other formations.
    if (unit->CurType == FcilityType::A3_Ex) continue;
    std::string& line = lines.emplace_back(unit->Owner().Name + " " + std::to_string(unit->Index) + ":");
    for (const auto& platform : unit->Attacker) {
      line += platform->IsRunning() ? " " + std::to_string(platform->Value_Blood) : " fallen";
    }
  }
  return lines;
}

TEST_F(BattleTest, ABattleThatIsClosedAndOpenedGoesOnAsItWas) {
  OpenAt(5);
  BuildAllDefences();
  SendWaves(kFullWaves);
  Run(150);
  // Time stands still, but the shots in flight land.
  for (int frame = 0; frame < 300; ++frame) Frame(0);
  // Writes the state in play to the record; the copy is taken before Reopen, so that the positions
  // compared below are the saved ones.
  Data().RefreshData();
  const std::vector<CombatData> saved = Record().A2;
  const auto before = Snapshot(Running<CombatSystem>());
  // Without a fallen platform the comparison would not show that losses are restored too.
  EXPECT_THAT(before, testing::Contains(testing::HasSubstr("fallen")));

  Reopen();
  EXPECT_EQ(Snapshot(Running<CombatSystem>()), before);
  for (int i = 0; i < Aliens(2).ChildCount(); ++i) {
    EXPECT_LT(glm::distance(Aliens(2).Child(i).LocalPosition(), saved[i].CurPos), 0.3f);
  }
}

TEST_F(BattleTest, RestoredFormationsFillTheirWaveFirst) {
  OpenAt(5);
  SendWaves({0, 0, 3, 0, 20, false});
  Run(2);
  SendWaves({0, 0, 2, 0, 20, false});
  Destroy(Unit(Aliens(2), 0));
  Reopen();
  Run(3);
  // Two of the three formations were left when the game closed, and the wave asks for two. If the
  // restored ones were not counted, new ones would join them.
  EXPECT_EQ(ActiveChildren(Aliens(2)), 2);
}

TEST_F(BattleTest, SavedUnitsThatDoNotFitStartAfreshAndEmptyOnesRetire) {
  OpenAt(5);
  const auto saved = [](std::vector<bool> alive, std::vector<float> blood) {
    return CombatData{false, engine::Vec3(1), engine::Vec3(5), true, std::move(alive), std::move(blood)};
  };
  Record().A2[0] = saved({true}, {1});
  // A platform marked alive with -5 hit points does not fit, so the unit starts again at full
  // strength. The row with all its platforms dead is retired instead.
  Record().A2[1] = saved({true, true}, {5, -5});
  Record().A2[2] = saved({false, false}, {5, 5});
  Record().D4[0] = saved({true, false, true}, {1, 1, 1});
  Reopen();

  for (CombatSystem* unit : {&Unit(Aliens(2), 0), &Unit(Aliens(2), 1), &Unit(Ours(4), 0)}) {
    EXPECT_EQ(unit->TeamSize, unit->Owner().ChildCount());
    EXPECT_EQ(unit->Attacker[0]->Value_Blood, unit->Attacker[0]->Value_DefaultBlood);
  }
  EXPECT_FALSE(Aliens(2).Child(2).IsActive());
  EXPECT_FALSE(Record().A2[2].CurActive);
}

TEST_F(BattleTest, TheSameSeedFightsTheSameBattle) {
  const auto fight = [](std::uint64_t seed) {
    platform::HeadlessPlatform machine;
    std::optional<Game> game(std::in_place, machine.Services(), seed);
    SaveAtStar(5);
    // emplace destroys the first game before it builds the second, so two never exist together.
    // The second starts from the save with the seed afresh, whatever the first one drew.
    game.emplace(machine.Services(), seed);
    BeginPlay();
    BuildAllDefences();
    SendWaves(kFullWaves);
    machine.Run(90);
    return Snapshot(Running<CombatSystem>());
  };
  const auto first = fight(7);
  EXPECT_NE(fight(8), first);
  // Another seed was fought in between, so an equal result also shows that nothing carries over
  // from one fight to the next.
  EXPECT_EQ(fight(7), first);
}

}  // namespace
}  // namespace velmora
