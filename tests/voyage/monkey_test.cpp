// Whatever a player does, and whenever, the game logs no error and can still be finished.
// --gtest_random_seed=N lets another monkey try.
#include "tests/voyage/monkey.h"

#include <gtest/gtest.h>

#include <set>

#include "scene/model_manager.h"
#include "tests/support/long_form.h"
#include "tools/autoplay/player.h"
#include "tools/autoplay/reading.h"

namespace velmora::autoplay {
namespace {

using testing_support::Rounds;

class MonkeyTest : public testing::TestWithParam<int> {
 protected:
  int Play(const Plan& plan = {}) { return Player(sitting, route, seed).Play(plan); }

  const std::uint64_t seed = GTEST_FLAG_GET(random_seed) * 100 + GetParam();
  Route route = Routes()[(GTEST_FLAG_GET(random_seed) + GetParam()) % Routes().size()];
  platform::HeadlessPlatform machine;
  Sitting sitting{machine, seed};
  Monkey monkey{machine, sitting, seed};
};

using FromEachStar = MonkeyTest;

TEST_P(FromEachStar, TheVoyageCanStillBeFinished) {
  Play({.Until = [] { return State().CurStarIndex == GetParam() && Record().IsWarp; }});
  // The monkey earns too little to get far, so the player helps it on between its romps.
  const int romps = Rounds(4, 30);
  for (int romp = 0; romp < romps; ++romp) {
    monkey.MayRestart = romp >= romps * 9 / 10;
    monkey.Romp(120);
    Play({.Seconds = 120});
  }
  EXPECT_GE(Play(), 0);
}

// The short form begins at the first star of each age; the delicate moments below visit all ten.
INSTANTIATE_TEST_SUITE_P(Monkey, FromEachStar, testing::Range(1, kLastStar + 1, Rounds(3, 1)),
                         testing::PrintToStringParamName());

// Names what is under way that runs on timers or holds the screen; empty in quiet times.
std::string DelicateMoment(const Finger& finger) {
  const std::string star = " at star " + std::to_string(State().CurStarIndex);
  if (IsEnding()) return finger.Sees("win_EndCredits") ? "the credits" : "the ending";
  if (!Record().IsWarp) return "the jump" + star;
  if (const auto* guide = finger.ActiveGuide()) return guide->Name();
  if (Record().IsNeedRevert) return "the revert";
  if (Record().PreStarIndex == 0 && ModelManager::Instance().ARKState == CurARKState::Step_15)
    return "the launch";
  if (Record().CurPopEventIdnex != kNoEvent) return "an event" + star;
  if (FixedWaitLeft() > 0) return (Record().IsChoiceModeOne ? "the reaping" : "a wait") + star;
  if (Record().StarEngaged) return "the siege" + star;
  if (Record().IsShowTar) return "the missiles" + star;
  if (std::ranges::any_of(State().CurCulture, &Info_Culture::IsUnderAttack)) return "a strike" + star;
  if (std::ranges::any_of(State().CurCulture, &Info_Culture::IsAttacking)) return "an attack" + star;
  return "";
}

class AtDelicateMoments : public MonkeyTest {
 protected:
  // Plays through to the new round, and calls `upset` when each moment first comes.
  void PlayUpsetBy(const std::function<void()>& upset) {
    std::set<std::string> met{""};
    const auto is_new = [&] { return !met.contains(DelicateMoment(sitting.Hand)); };
    while (Play({.Until = is_new}) < 0 && Record().CurRound == 1) {
      const std::string moment = DelicateMoment(sitting.Hand);
      SCOPED_TRACE(moment);
      met.insert(moment);
      sitting.Pass(dice.Range(0.1f, 1.f));
      for (int second = dice.Range(-6, 12); second > 0; --second) sitting.Hand.Wait(1);
      ASSERT_NO_THROW(upset());
    }
    for (const char* moment :
         {"the launch", "the jump at star 9", "the siege at star 5", "the ending", "tipmask_1"}) {
      EXPECT_TRUE(met.contains(moment)) << moment;
    }
  }

  engine::Random dice{seed};
};

TEST_P(AtDelicateMoments, RandomPressesDoNoHarm) {
  monkey.MayReopen = false;
  PlayUpsetBy([&] { monkey.Romp(30); });
  for (const char* button : {"btn_Language", "btn_ConfirmRename", "btn_Play", "btn_Expense"}) {
    EXPECT_GT(monkey.PressesOn(button), 0) << button;
  }
}

TEST_P(AtDelicateMoments, ClosingTheGameDoesNoHarm) {
  PlayUpsetBy([&] {
    if (dice.Value() < 0.5f) engine::Current().SetPaused(true);
    machine.Time.Jump(dice.Value() < 0.5f ? 5 : 5000);
    sitting.Reopen();
  });
}

// It is set while the game runs, is in the background, or is closed.
TEST_P(AtDelicateMoments, AClockSetBackAYearOrForwardTenDoesNoHarm) {
  constexpr double kYear = 365.0 * engine::DateTime::kSecondsPerDay;
  PlayUpsetBy([&] {
    const double earned = Record().AllPower, wait = FixedWaitLeft();
    const double most_gain = kYear / 52 * std::max(State().TotalRates, 100.f);
    const bool is_back = dice.Value() < 0.7f;
    const int state = dice.Range(0, 3);
    engine::Current().SetPaused(state > 0);
    machine.Time.Jump(is_back ? -kYear : 10 * kYear);
    state == 2 ? sitting.Reopen() : engine::Current().SetPaused(false);
    sitting.Hand.Wait(10);
    EXPECT_GE(State().CurPower, 0);
    EXPECT_LE(Record().AllPower, earned + most_gain);
    // At worst a wait begins again.
    if (wait > 0) {
      EXPECT_LE(FixedWaitLeft(), std::max(Record().FinishTime, Record().DelayTime));
    }
  });
  EXPECT_LT(sitting.Log.AwaySeconds, kYear / 12);
}

// After each restart the old files are put back, and the voyage goes on to the next moment.
TEST_P(AtDelicateMoments, ARestartLeavesNothingBehind) {
  int restarts = 0;
  PlayUpsetBy([&] {
    const platform::MemoryFiles files = machine.Disk;
    if (!Hands(sitting.Hand).Restart()) return;
    ++restarts;
    Play({.Seconds = 30, .Idle = true});
    EXPECT_EQ(State().CurStarIndex, 1);
    EXPECT_EQ(Record().PreStarIndex, 0);
    EXPECT_EQ(Record().AllPower, 0);
    EXPECT_TRUE(Record().IsWarp);
    EXPECT_FALSE(Record().StarEngaged || Record().IsNeedRevert || Record().IsChoiceModeOne);
    EXPECT_LT(Record().CurChatIndex, chat_link::kFirstStoryRow);
    Play({.UntilRow = Rounds(130, 345)});
    machine.Disk = files;
    sitting.Reopen();
  });
  EXPECT_GT(restarts, 20);
}

INSTANTIATE_TEST_SUITE_P(Monkey, AtDelicateMoments, testing::Range(0, Rounds(1, 5)));

}  // namespace
}  // namespace velmora::autoplay
