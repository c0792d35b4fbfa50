// Tweens and routines.
#include <gmock/gmock.h>

#include "engine/core/node_tweens.h"
#include "engine/core/routine.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Motion : public EngineTest {
 protected:
  Node& node_ = SceneRoot().AddChild("node");
};

TEST_F(Motion, ATweenEasesEndsOnItsTargetAndStartsTheNext) {
  TweenScale(node_, Vec3(3), 1).OnComplete([&] {
    TweenLocalPosition(node_, Axis::Y, 8, 1).SetEase(Ease::Linear);
  });
  Frame(0.5f);
  // The default easing is ahead of linear at half time: 1 + 2 * 0.75 = 2.5, where linear would
  // give 2.
  EXPECT_EQ(node_.LocalScale(), Vec3(2.5f));
  Frame(0.75f);
  EXPECT_EQ(node_.LocalScale(), Vec3(3));
  // This frame ends at 1.25 seconds, but the next tween does not receive the 0.25 left over. It
  // starts from 0 and reaches 8 * 0.25 = 2 in the following frame.
  EXPECT_EQ(node_.LocalPosition().y, 0);
  Frame(0.25f);
  EXPECT_EQ(node_.LocalPosition().y, 2);
}

TEST_F(Motion, ATweenThatIsKilledOrOrphanedNeverCompletes) {
  const auto start = [](Node& node) {
    return TweenScale(node, Vec3(2), 1).OnComplete([] { ADD_FAILURE() << "completed"; });
  };
  start(node_).Kill();
  Node& doomed = SceneRoot().AddChild("doomed");
  start(doomed);
  doomed.Destroy();
  Run(2);
  EXPECT_EQ(node_.LocalScale(), Vec3(1));

  // A tween of no length completes at once and clears the list while the tweens are being run. The
  // one started after it must go as well, or its completion fails the test.
  TweenPosition(node_, kUp, 0).OnComplete(KillAllTweens);
  start(node_);
  Run(2);
  EXPECT_EQ(Current().Use<Tweens>().Count(), 0);
}

TEST_F(Motion, ALookAtStartedEveryFrameTurnsTheNodeAndDoesNotPileUp) {
  for (int frame = 0; frame < 90; ++frame) {
    // Each call comes long before the previous half second is over, so a new look-at has to
    // replace the one already running on the node.
    TweenLookAt(node_, kRight, 0.5f);
    Frame();
  }
  EXPECT_GT(node_.Forward().x, 0.99f);
  EXPECT_LE(Current().Use<Tweens>().Count(), 1);
}

// Notes the frame number after each kind of wait, then throws once the signal is given. It keeps
// the pointers across frames, so what they point to must outlive the routine.
Routine Count(std::vector<std::int64_t>* frames, const bool* go_on) {
  frames->push_back(Current().FrameCount());
  co_await NextFrame();
  frames->push_back(Current().FrameCount());
  co_await EndOfFrame();
  frames->push_back(Current().FrameCount());
  co_await WaitSeconds(2.5f);
  frames->push_back(Current().FrameCount());
  const Wait signal = WaitUntil([go_on] { return *go_on; });
  co_await signal;
  throw std::runtime_error("the routine gave up");
}

TEST_F(Motion, ARoutineWaitsAsItAsksAndAnExceptionEndsIt) {
  std::vector<std::int64_t> frames;
  bool go_on = false;
  const auto routine = StartRoutine(&node_, Count(&frames, &go_on));
  Run(10, 1);
  // The routine runs up to its first wait as soon as it is started, in frame 0. EndOfFrame stays
  // within frame 1. With frames of one second, 2.5 seconds are over after three more, in frame 4.
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 4));
  EXPECT_TRUE(routine);

  const ExpectedError error("gave up");
  go_on = true;
  Frame();
  EXPECT_FALSE(routine);
}

TEST_F(Motion, ARoutineEndsWithItsOwnerOrWhenStopped) {
  std::vector<std::int64_t> frames;
  const bool go_on = false;
  StartRoutine(&SceneRoot(), Count(&frames, &go_on))->Stop();
  StartRoutine(&node_, Count(&frames, &go_on));
  node_.Destroy();
  Run(10, 1);
  // Both routines noted frame 0 when they were started, and neither got past its first wait.
  EXPECT_THAT(frames, ElementsAre(0, 0));
}

}  // namespace
}  // namespace engine
