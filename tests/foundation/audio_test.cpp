/*
 * Checks the audio manager against a recording device that notes each sound started, with its name
 * and volume. The fixture supplies 0.2 as the music volume and 0.5 for effects before Init, which
 * already starts the first music. TakeNames and TakePlayed empty the record as they read it, so
 * each expectation covers what was played since the previous one.
 */
#include <gmock/gmock.h>

#include "foundation/audio_manager.h"
#include "tests/foundation/foundation_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::MatchesRegex;
using testing::Pointwise;

class Sound : public FoundationTest {
 protected:
  Sound() {
    GameManager::Instance().Volumes = {[] { return 0.2f; }, [] { return 0.5f; }};
    audio_.Init(*GameManager::Instance().Owner().Find("Audio"));
  }

  template <class T>
  std::vector<T> TakePlayed(T platform::RecordingAudio::Sound::*field) {
    std::vector<T> values;
    // Swapping in an empty list makes the next call see new sounds only.
    for (const auto& sound : std::exchange(Audio.Played, {})) values.push_back(sound.*field);
    return values;
  }
  std::vector<std::string> TakeNames() { return TakePlayed(&platform::RecordingAudio::Sound::Name); }

  AudioManager& audio_ = AudioManager::Instance();
};

TEST_F(Sound, MutingPausesTheMusicAndStopsTheEffects) {
  EXPECT_THAT(TakeNames(), ElementsAre(MatchesRegex("Music_BG_[01]")));
  audio_.Play3DEvent("3D_WarpFly");
  audio_.SetMute(true);
  EXPECT_FALSE(audio_.Audio_BG->IsPlaying());
  EXPECT_FALSE(audio_.Audio_3D->IsPlaying());

  audio_.SetMute(false);
  EXPECT_TRUE(audio_.Audio_BG->IsPlaying());
  EXPECT_EQ(audio_.Audio_BG->Volume(), 0.2f);
  EXPECT_EQ(audio_.Audio_Project->Volume(), 0.5f);
  // A restart would have added a second music name to the record.
  EXPECT_THAT(TakeNames(), ElementsAre("3D_WarpFly")) << "the music goes on; it does not start again";
}

TEST_F(Sound, FastTapsFadeFallSilentAndRecover) {
  const auto volumes = [&] { return TakePlayed(&platform::RecordingAudio::Sound::Volume); };
  volumes();
  // Each tap lowers the factor by 0.175, so the volume falls by 0.0875 from 0.5. The seventh would
  // be at -0.025 and is not played, which leaves six volumes for seven taps.
  for (int tap = 0; tap < 7; ++tap) audio_.BtnClick();
  EXPECT_THAT(volumes(), Pointwise(FloatNear(1e-4f), {0.5f, 0.4125f, 0.325f, 0.2375f, 0.15f, 0.0625f}));

  // From -0.225 at 0.2 a second.
  Frame(6);
  // After 6 seconds the factor is -0.225 + 1.2 = 0.975, just short of 1; another 0.2 seconds
  // carries it over and the next tap is at full volume.
  audio_.OnUpdata();
  EXPECT_TRUE(audio_.IsCD);
  Frame(0.2f);
  audio_.OnUpdata();
  audio_.BtnClick();
  EXPECT_THAT(volumes(), ElementsAre(0.5f));
}

TEST_F(Sound, EveryPageAndListHasItsClip) {
  // Drops the opening music from the record. The 13 calls below give nine clips, so some of them
  // are silent.
  TakeNames();
  for (int index = -1; index <= 4; ++index) audio_.ChangePage(index, 1);
  for (int index : {0, 2, 3}) audio_.SwitchBuildType(index);
  for (int index = 0; index <= 3; ++index) audio_.ChangeSubPage(index);
  EXPECT_THAT(TakeNames(), ElementsAre("Page_Chat", "Page_View", "List_Plan", "Page_Centre", "List_Build",
                                       "List_Upgrade", "Page_Collect", "Page_Chat", "Page_StarMap"));
}

TEST_F(Sound, TheEndingThemeKeepsTheStageUntilItHasFadedBack) {
  audio_.ChangeBGM(true);
  Run(2.2);
  // A change of the music volume must neither wake the background music nor disturb the ending
  // theme.
  audio_.SetMusic(1);
  EXPECT_FALSE(audio_.Audio_BG->IsPlaying());
  EXPECT_TRUE(audio_.Audio_Ending->IsPlaying());
  EXPECT_EQ(audio_.Audio_Ending->Volume(), 0.2f);

  audio_.ChangeBGM(false);
  Run(1.5);
  // The flag holds until the fade is over, somewhere between 1.5 and 2.2 seconds after the change
  // back.
  EXPECT_TRUE(audio_.IsPlayEnd);
  Run(0.7);
  EXPECT_FALSE(audio_.IsPlayEnd);
  EXPECT_FALSE(audio_.Audio_Ending->IsPlaying());
  EXPECT_TRUE(audio_.Audio_BG->IsPlaying());
  EXPECT_EQ(audio_.Audio_BG->Volume(), 0.2f);
}

TEST_F(Sound, ThePlaylistGoesOnWhenATrackHasRunItsLength) {
  audio_.PlayBGM("Music_1", true, false);
  const float length = audio_.Audio_BG->Clip->Seconds;
  EXPECT_GT(length, 60);
  TakeNames();
  // One frame stops a second before the track's end, the next goes a second beyond it.
  Frame(length - 1);
  EXPECT_THAT(TakeNames(), ElementsAre());
  Frame(2);
  EXPECT_THAT(TakeNames(), ElementsAre(MatchesRegex("Music_[1-6]")));
}

}  // namespace
}  // namespace velmora
