/*
 * Takes the advert manager through the courses a video can run: watched, skipped, broken off,
 * missing or unable to start. Ask() makes a request whose actions merely count, and Report() plays
 * the SDK's part by sending events and letting a moment pass. The counts, the mute state, the
 * number of videos requested and the tracked events then show how the manager answered. Start()
 * comes before the first request in each test.
 */
#include "foundation/audio_manager.h"
#include "tests/services/services_test.h"

namespace velmora {
namespace {

using engine::Properties;
using testing::ElementsAre;
using enum engine::VideoEvent;

class Adverts : public ServicesTest {
 protected:
  // With the scripted reports cleared, showing a video brings no events by itself, and each test
  // sends its own through Report().
  Adverts() { Sdk.ShowReports.clear(); }

  void Ask(ADType type = ADType::AD_Plan) {
    ADManager::Instance().ShowAd(
        type, [this] { ++Rewards; }, [this] { ++Failures; });
  }
  void Report(std::initializer_list<engine::VideoEvent> events) {
    for (const auto event : events) Sdk.Report(event);
    Run(0.1);
  }
  static bool Muted() { return AudioManager::Instance().IsMute; }

  platform::ScriptedSdk& Sdk = Phone.Sdk();
  int Rewards = 0, Failures = 0;
};

TEST_F(Adverts, AWatchedVideoMutesRewardsOnceAndIsReplaced) {
  Start();
  Ask();
  Report({Show, PlayStart, Click, PlayComplete});
  EXPECT_TRUE(Muted());
  // Playing to the end pays nothing yet. The reward comes with the events below, and once only,
  // though both Reward and PlayClose could give it.
  EXPECT_EQ(Rewards, 0);

  Report({Reward, PlayClose});
  EXPECT_FALSE(Muted());
  EXPECT_EQ(Rewards, 1);
  EXPECT_EQ(Failures, 0);
  // One video was requested at the start and one to replace the video just watched.
  EXPECT_EQ(Sdk.VideosRequested, 2);
  EXPECT_THAT(Phone.Tracker().Named("adv_Get"),
              ElementsAre(Properties{{"adv_ID", ""}, {"adv_Source", "AD_Plan"}, {"get_Complete", true}}));
  EXPECT_THAT(Phone.Tracker().Named("adv_End"),
              ElementsAre(Properties{{"adv_ID", ""}, {"adv_Source", "AD_Plan"}, {"view_Complete", true}}));
  EXPECT_EQ(Phone.Tracker().User.at("total_ad"), engine::PropertyValue(1));
}

TEST_F(Adverts, ClosingRewardsTooAndOnlyTheLatestRequest) {
  Start();
  ADManager::Instance().ShowAd(
      ADType::AD_RT, [] { ADD_FAILURE() << "a replaced action ran"; }, nullptr);
  Ask();
  // No Reward is sent here: the close alone pays, and it pays the later request.
  Report({PlaySkip, PlayClose});
  EXPECT_EQ(Rewards, 1);
}

TEST_F(Adverts, WithoutAVideoTheRequestFailsAtOnceAndAsksAgain) {
  Sdk.LoadError = engine::SdkError{20001, "no fill"};
  Start();
  EXPECT_EQ(Sdk.VideosRequested, 1);

  Sdk.LoadError.reset();
  // The error is gone but no time has passed, so no video is there yet and both requests fail on
  // the spot.
  Ask(ADType::AD_OffLine);
  Ask(ADType::AD_OffLine);
  EXPECT_EQ(Failures, 2);
  EXPECT_FALSE(Muted());
  EXPECT_EQ(Phone.Tracker().Named("adv_Get").at(0).at("get_Complete"), engine::PropertyValue(false));

  // Of the two videos that now arrive, one is kept.
  Run(0.1);
  Ask();
  Report({Reward});
  EXPECT_EQ(Rewards, 1);
  // One request at the start, one after each of the two failures, and one to replace the video
  // watched.
  EXPECT_EQ(Sdk.VideosRequested, 4);
}

TEST_F(Adverts, AVideoThatBreaksOffUnmutesAtOnceAndItsCloseRewards) {
  Start();
  Ask();
  Report({Show, PlayError});
  EXPECT_FALSE(Muted());
  EXPECT_EQ(Rewards + Failures, 0);
  // The error gives the sound back but settles nothing: neither action has run and no new video is
  // asked for until the close.
  EXPECT_EQ(Sdk.VideosRequested, 1);

  Report({PlayClose});
  EXPECT_EQ(Rewards, 1);
  EXPECT_EQ(Failures, 0);
  EXPECT_EQ(Sdk.VideosRequested, 2);
  EXPECT_EQ(Phone.Tracker().Named("adv_End").size(), 1u);
}

TEST_F(Adverts, AVideoThatCannotStartUnmutesReportsFailureAndIsReplaced) {
  Start();
  Sdk.ShowThrows = true;
  Ask();
  EXPECT_FALSE(Muted());
  EXPECT_EQ(Failures, 1);
  EXPECT_EQ(Rewards, 0);
  EXPECT_EQ(Sdk.VideosRequested, 2);

  Sdk.ShowThrows = false;
  // The replacement needs a moment to arrive before it can be shown.
  Run(0.1);
  Ask();
  Report({Reward});
  EXPECT_EQ(Rewards, 1);
}

TEST_F(Adverts, ARewardThatThrowsDoesNotSpoilTheNextVideo) {
  Start();
  const ExpectedError error("broken reward");
  ADManager::Instance().ShowAd(
      ADType::AD_RT, [] { throw std::runtime_error("broken reward"); }, nullptr);
  // The close that follows the exception must still be handled, or the next request would find no
  // video.
  Report({Reward, PlayClose});
  Ask();
  Report({Reward});
  EXPECT_EQ(Rewards, 1);
  EXPECT_FALSE(Muted());
}

TEST_F(Adverts, AReportForAClosedGameReachesNobody) {
  Start();
  Ask();
  // A second start closes the game that asked, while its video is still open. The late reward must
  // reach neither the old action nor the tracker.
  Start();
  Report({Reward});
  EXPECT_EQ(Rewards, 0);
  EXPECT_TRUE(Phone.Tracker().Named("adv_End").empty());
}

TEST_F(Adverts, TheManagersTickAndItsOneDelayedCallKeepTime) {
  Start();
  float ticked = 0;
  std::vector<std::string> slots;
  const auto note = [&](const std::string& slot) { slots.push_back(slot); };
  ADManager::Instance().AddCheckEvent([&](float seconds) { ticked += seconds; });
  ADManager::Instance().DelayDo(note, "first", 2);
  // One delayed call can wait at a time. This one would be due first, at one second, so the empty
  // list at 1.5 shows that it was turned away.
  ADManager::Instance().DelayDo(note, "refused", 1);
  Run(1.5);
  EXPECT_TRUE(slots.empty());
  Run(1);
  EXPECT_THAT(slots, ElementsAre("first"));
  // In all 2.5 seconds have run and the tick has handed over 2, so it goes by whole seconds and
  // the half is still outstanding.
  EXPECT_EQ(ticked, 2);
}

}  // namespace
}  // namespace velmora
