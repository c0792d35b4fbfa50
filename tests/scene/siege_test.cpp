// The three sieges as games: the story's waves against a player who keeps rebuilding and one who does not.
#include "foundation/timer_manager.h"
#include "scene/weapons/weapon_platform_base.h"
#include "tests/support/scene_test.h"

namespace velmora {
namespace {

using namespace staging;

// One step of a siege: the aliens sent, how long they are fought, and what must have been built
// first.
struct Wave {
  int Minutes;
  AvangerNum Aliens;
  // What the story demands before it.
  int Facility = Facility::XRayer;
  // A floor, not an exact number. Fight() takes the larger of this and what is already built, so
  // the default 0 demands nothing and leaves the default facility as it is.
  int Count = 0;
};

struct Siege {
  int Star;
  float Shield;
  std::vector<Wave> Waves;
};

// The waves in the story's order. Those that last as long as the player saves up are given ten minutes or
// more.
const Siege kSieges[] = {
    {4,
     100'000,
     {{1, {0, 0, 0, 3, 10, true}, Facility::XRayer, 6},
      {4, {0, 0, 0, 6, 10, true}},
      {5, {0, 0, 2, 4, 10, true}},
      {10, {0, 0, 7, 6, 10, true}},
      {5, {0, 2, 4, 6, 10, true}},
      {15, {0, 4, 4, 6, 10, true}, Facility::Fortress, 1},
      {15, {0, 4, 4, 6, 10, true}, Facility::Rampart, 4}}},
    {5,
     155'000,
     {{3, {0, 0, 1, 3, 10, true}, Facility::XRayer, 1},
      {10, {0, 0, 2, 4, 10, true}},
      {10, {0, 0, 7, 6, 10, true}},
      {10, {0, 4, 7, 6, 10, true}, Facility::Fortress, 4},
      {15, {1, 2, 5, 3, 10, true}, Facility::Rampart, 1},
      {15, {1, 4, 7, 6, 10, true}, Facility::Rampart, 4}}},
    {6,
     175'000,
     {{10, {0, 0, 2, 4, 20, false}, Facility::OrbitNode, 4},
      {20, {0, 2, 4, 6, 20, false}, Facility::Fortress, 5},
      {20, {1, 2, 7, 6, 20, false}, Facility::Fortress, 10},
      {10, {1, 4, 7, 6, 20, false}, Facility::Rampart, 2}}},
};

// What Fight() gathers over all the waves of one siege.
struct Outcome {
  int ShieldsLost = 0;
  float LowestShield = 1;        // As a share.
  std::array<int, 10> Fallen{};  // Units, by FcilityType.

  // The type's numeric value is the index, so it has to stay below the array's ten entries.
  int operator[](FcilityType type) const { return Fallen[static_cast<int>(type)]; }
};

class SiegeTest : public SceneTest, public testing::WithParamInterface<Siege> {
 protected:
  static constexpr int kVisitSeconds = 10;

  // The player looks in every few seconds.
  Outcome Fight(const std::function<void()>& visit) {
    OpenAt(GetParam().Star);
    RaiseShield(GetParam().Shield);
    // The units are gathered once, before the first wave, each with a flag for whether it was
    // running in the frame before. The flags start as false, so a unit that has not yet appeared
    // is not taken for a fallen one.
    std::vector<std::pair<CombatSystem*, bool>> units;
    Models().Owner().ForEachBelow([&](engine::Node& node) {
      if (auto* unit = node.Get<CombatSystem>()) units.emplace_back(unit, false);
    });

    Outcome outcome;
    for (const Wave& wave : GetParam().Waves) {
      // Taking the larger number keeps whatever the player has built beyond the story's demand.
      SetCount(wave.Facility, std::max(CountOf(wave.Facility), wave.Count));
      SendWaves(wave.Aliens);
      // A second is 45 frames, so a minute is 2,700. The seven waves of star 4 last 55 minutes
      // together, which makes 148,500 frames.
      for (int frame = 0; frame < wave.Minutes * 60 * 45; ++frame) {
        // A visit falls on every 450th frame, starting with frame 0 of each wave. A wave of one
        // minute therefore gets six visits.
        if (frame % (kVisitSeconds * 45) == 0) visit();
        // Read after the visit and before the frame, so that a change made by the visit itself
        // does not count as a lost shield.
        const float shield = Record().StarDefence;
        Frame();
        // The shield falls under fire, so a rise within one frame is taken as a new shield in
        // place of a lost one. The count holds as long as nothing else raises the value during a
        // frame.
        outcome.ShieldsLost += Record().StarDefence > shield;
        outcome.LowestShield = std::min(outcome.LowestShield, Record().StarDefence / GetParam().Shield);
        for (auto& [unit, was_there] : units) {
          // Counts the change from running to not running. A unit that is rebuilt and falls again
          // is counted again.
          outcome.Fallen[static_cast<int>(unit->CurType)] += was_there && !unit->IsRunning();
          was_there = unit->IsRunning();
        }
      }
    }
    return outcome;
  }
};

TEST_P(SiegeTest, APlayerWhoKeepsRebuildingHoldsThePlanetAndBothSidesLoseUnits) {
  const Outcome outcome = Fight([] {
    // One purchase a visit, of the cheapest kind that is short.
    for (const int facility : kDefences) {
      // The return ends the visit after one purchase, so a kind later in kDefences is bought only
      // when those before it are at their maximum.
      if (CountOf(facility) < Data().FacilityAt(facility).CurMaxNum)
        return SetCount(facility, CountOf(facility) + 1);
    }
  });
  EXPECT_EQ(outcome.ShieldsLost, 0);
  EXPECT_GT(outcome.LowestShield, 0.4f);
  for (const FcilityType type : {FcilityType::A1, FcilityType::A2, FcilityType::A3, FcilityType::D2,
                                 FcilityType::D3, FcilityType::D4}) {
    EXPECT_GT(outcome[type], 0) << "type " << static_cast<int>(type);
  }
}

TEST_P(SiegeTest, APlayerWhoBuildsOnlyWhatIsDemandedLosesTheShieldButFightsOn) {
  const Outcome outcome = Fight([] {});
  // With an empty visit, the counts are raised by the waves' demands alone. Between one and nine
  // shields may be lost.
  EXPECT_GT(outcome.ShieldsLost, 0);
  EXPECT_LT(outcome.ShieldsLost, 10);
  EXPECT_GT(outcome[FcilityType::A2], 0);
}

TEST_P(SiegeTest, TheCoreClearsTheSkyBeforeTheStoryGoesOnAndSparesOurOwn) {
  OpenAt(GetParam().Star);
  RaiseShield(GetParam().Shield);
  BuildAllDefences();
  SendWaves(GetParam().Waves.back().Aliens);
  // Gives the last and listed wave 45 seconds to fill the sky, so that the core has something to
  // clear.
  Run(45);

  // Taken just before the core fires, because the fight so far may already have cost some shield.
  // The 0.95 below is a share of this value, not of the full shield.
  const float shield = Record().StarDefence;
  // An empty set of aliens replaces the wave, so that newcomers do not keep the sky from clearing.
  SendWaves({});
  Data().Scene().FireMainDefence();
  const auto sky_is_clear = [] {
    return std::ranges::all_of(Models().ATTACK_SYSTEM->Children(),
                               [](auto& group) { return !ActiveChildren(*group); });
  };
  EXPECT_LT(SecondsUntil(sky_is_clear), 60);
  EXPECT_GT(Record().StarDefence, 0.95f * shield);
  for (const int facility : {Facility::Fortress, Facility::Rampart, Facility::AnnihilateCore}) {
    EXPECT_EQ(CountOf(facility), Data().FacilityAt(facility).CurMaxNum);
  }
}

// The star's number becomes the suffix of the test's name, such as Star4, so the stars in kSieges
// must differ from each other.
INSTANTIATE_TEST_SUITE_P(Stars, SiegeTest, testing::ValuesIn(kSieges),
                         [](const auto& each) { return "Star" + std::to_string(each.param.Star); });

using LongSiegeTest = SceneTest;

TEST_F(LongSiegeTest, AnHourLeavesNodesTweensAndTimersFlatAndTheTargetListsTrue) {
  OpenAt(5);
  RaiseShield(155'000);
  SendWaves(kFullWaves);

  struct Peak {
    int Nodes = 0, Tweens = 0, Timers = 0;
  };
  // Returns the highest number of tweens and timers seen at the end of any second. Nodes are
  // counted once, when the stretch is over.
  const auto fight = [&](int minutes) {
    Peak peak;
    for (int second = 0; second < minutes * 60; ++second) {
      if (second % 30 == 0) BuildAllDefences();
      Run(1);
      peak.Tweens = std::max(peak.Tweens, engine::Current().Use<engine::Tweens>().Count());
      peak.Timers = std::max(peak.Timers, TimerManager::Instance().TaskCount());
      // Checked after every second for both sides: a unit that has stopped running must not remain
      // in a list from which targets are picked.
      for (const auto* side : {&Data().AttackPlatform, &Data().DefencePlatform}) {
        for (const auto& list : *side) {
          EXPECT_TRUE(std::ranges::all_of(list, [](const auto& platform) { return platform->IsRunning(); }));
        }
      }
    }
    engine::SceneRoot().ForEachBelow([&](engine::Node&) { ++peak.Nodes; });
    return peak;
  };
  // The two stretches run in this order and continue the same siege. The first 15 minutes set the
  // level, and the 45 after them may exceed it by less than a tenth in nodes and three tenths in
  // tweens and timers.
  const Peak early = fight(15), late = fight(45);
  EXPECT_LT(late.Nodes, early.Nodes * 1.1);
  EXPECT_LT(late.Tweens, early.Tweens * 1.3);
  EXPECT_LT(late.Timers, early.Timers * 1.3);
}

}  // namespace
}  // namespace velmora
