/*
 * Drives the timer manager with a clock moved by hand and checks which callbacks ran, when and in
 * what order. Callbacks append letters to one string, r for a run and ! for the over call; Pass
 * moves the clock, lets the manager run what is due, then returns the string and empties it. The
 * manager is one shared instance, so the fixture calls Init again before each test registers its
 * tasks.
 */
#include <gmock/gmock.h>

#include "foundation/timer_manager.h"
#include "tests/support/engine_test.h"

namespace velmora {
namespace {

class Timers : public EngineTest {
 protected:
  Timers() { timers_.Init(20); }

  Action Note(char letter) {
    return [this, letter] { notes_ += letter; };
  }
  std::shared_ptr<TimeTask> Register(double delay, int count) {
    auto task = std::make_shared<TimeTask>(delay, Note('r'), count, Note('!'));
    timers_.RegistTimeTask(task);
    return task;
  }
  // What ran in that time.
  std::string Pass(double seconds) {
    Time.Advance(seconds);
    timers_.TimerUpdata();
    return std::exchange(notes_, "");
  }

  TimerManager& timers_ = TimerManager::Instance();
  std::string notes_;
};

TEST_F(Timers, ATaskRunsNoSoonerThanItsSecondTick) {
  Register(0, 1);
  EXPECT_EQ(Pass(0.03), "");
  // Ticks are 20 ms apart: 0.03 s holds one, at 0.02, and 0.05 s holds the second, at 0.04.
  EXPECT_EQ(Pass(0.02), "r!");
  EXPECT_EQ(Pass(1), "");
}

TEST_F(Timers, ACountedTaskEndsWithItsOverCall) {
  Register(0.25, 2);
  EXPECT_EQ(Pass(0.3), "r");
  EXPECT_EQ(Pass(0.3), "r!");
  EXPECT_EQ(timers_.TaskCount(), 0);
}

TEST_F(Timers, AClockThatIsSetBackDelaysNothing) {
  Register(1, 1);
  EXPECT_EQ(Pass(0.5), "");
  Time.Jump(-3600);
  After(1, Note('n'));
  EXPECT_EQ(Pass(0.4), "");
  EXPECT_EQ(Pass(0.2), "r!");
  EXPECT_EQ(Pass(0.5), "n");
}

TEST_F(Timers, AnEndlessTaskCatchesUpOneRunPerTickUntilCancelled) {
  const auto task = Register(0.5, -1);
  EXPECT_EQ(Pass(0.11), "");
  Time.Jump(3);
  EXPECT_EQ(Pass(0.04), "rr");
  // Six runs came due, at 0.5 to 3 s. Two ticks gave two of them; about ten ticks here give just
  // the remaining four.
  EXPECT_EQ(Pass(0.2), "rrrr");
  timers_.LogoutTimeTask(task);
  EXPECT_EQ(Pass(5), "");
}

TEST_F(Timers, CancellingAndResettingSpareOnlyWhatWasHandedOver) {
  timers_.LogoutTimeTask(Register(0, 1));
  After(0.1, Note('a'));
  After(5, Note('b'));
  Time.Advance(1);
  timers_.ResetTimer();
  EXPECT_EQ(Pass(10), "a");
}

TEST_F(Timers, ACallbackThatThrowsLeavesTheRestForTheNextFrame) {
  After(0, [] { throw std::runtime_error("boom"); });
  After(0, Note('a'));
  EXPECT_THROW(Pass(1), std::runtime_error);
  EXPECT_EQ(Pass(0), "a");
}

TEST_F(Timers, TasksKeepTheirTimesWhileTheTickingStands) {
  After(1, Note('a'));
  timers_.StopTimer();
  EXPECT_EQ(Pass(5), "");
  timers_.ReStartTimer();
  EXPECT_EQ(Pass(0.05), "a");
}

TEST_F(Timers, ATaskWhoseOwnerIsGoneDoesNothing) {
  engine::Node& owner = engine::SceneRoot().AddChild("owner");
  After(1, OwnedBy(&owner, Note('a')));
  After(3, OwnedBy(&owner, Note('b')));
  EXPECT_EQ(Pass(2), "a");
  owner.Destroy();
  EXPECT_EQ(Pass(2), "");
}

}  // namespace
}  // namespace velmora
