/*
 * Plays the endings from the cutscene through the typed credits to the restart, and checks
 * achievements, texts, the darkening of the screen and the round that follows. PlayToCredits has
 * to come before FinishAndRestart, which waits for the buttons at the end of the credits and keeps
 * their text in credits. The waits have generous limits, because the cutscene and the typing run
 * in game time.
 */
#include <gmock/gmock.h>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/ui/snapshot.h"
#include "scene/model_manager.h"
#include "tests/screen/screen_test.h"

namespace velmora {
namespace {

class EndingTest : public ScreenTest {
 protected:
  void SetUp() override { BeginVoyage(); }

  void PlayToCredits(int ending) {
    State().CurEndCreditIndex = ending;
    State().OnCGPlay();
    // GroupMain goes when the cutscene takes over. The planet is inactive during it and must be
    // active again by the time the credits show.
    ASSERT_TRUE(finger.WaitUntil([&] { return !finger.Sees("GroupMain"); }, 15));
    EXPECT_FALSE(ModelManager::Instance().Planet->IsActive());
    ASSERT_TRUE(finger.WaitUntil([&] { return finger.Sees("win_EndCredits"); }, 180));
    EXPECT_TRUE(ModelManager::Instance().Planet->IsActive());
  }

  void FinishAndRestart() {
    ASSERT_TRUE(finger.WaitUntil([&] { return finger.CanPress("btn_EndRestart"); }, 900));
    EXPECT_TRUE(finger.CanPress("btn_EndShare"));
    // The text is kept before the restart is pressed, since the credits are gone once the new
    // round starts.
    credits = Read("label_Content");
    Press("btn_EndRestart");
    ASSERT_TRUE(finger.WaitUntil([] { return Save().IsStart; }, 15));
  }

  // Returns the IDs in the order of AllAchieve, so the expected lists must follow that order as
  // well.
  static std::vector<int> Earned() {
    std::vector<int> earned;
    for (const Item_Achievement& achievement : State().AllAchieve) {
      if (achievement.IsActive) earned.push_back(achievement.ID);
    }
    return earned;
  }

  std::string credits;
};

TEST_F(EndingTest, EachEndingGrantsItsAchievementsAndTypesItsOwnCredits) {
  // Achievements add up from one ending to the next: the second adds 18 and 22, the third 21 and
  // 24, the fourth 19, and the fifth nothing new.
  const std::vector<std::vector<int>> earned_so_far = {
      {20}, {18, 20, 22}, {18, 20, 21, 22, 24}, {18, 19, 20, 21, 22, 24}, {18, 19, 20, 21, 22, 24}};
  for (int ending = 0; ending < 5; ++ending) {
    // Two paragraphs of a title each keep the typing short.
    Info_EndCredits& record = State().AllEndCredits[ending];
    record.Content = {record.Title, "tx_UIPageSet_txSimCN"};
    PlayToCredits(ending);
    EXPECT_EQ(Earned(), earned_so_far[ending]);
    EXPECT_EQ(Read("win_EndCredits/txt_Title"), Say(record.Title));
    EXPECT_FALSE(finger.Sees("btn_EndRestart"));
    // The character takes three bytes in UTF-8. Catching the text right after it appears proves
    // that typing goes by whole characters, with the next one not yet there.
    ASSERT_TRUE(finger.WaitUntil([&] { return Read("label_Content").find("简") != std::string::npos; }, 30));
    EXPECT_THAT(Read("label_Content"), testing::EndsWith("\n\n简")) << "one whole character at a time";
    FinishAndRestart();
    EXPECT_EQ(credits, Say(record.Title) + "\n\n简体中文");
    // Each restart adds a round, so ending 0 leads to round 2 and ending 4 to round 6.
    EXPECT_EQ(Save().CurRound, ending + 2);
  }
  Run(1);
  EXPECT_TRUE(finger.CanPress("btn_Setting"));
}

// The screen darkens into the very colour of the space the ending plays in, and once it has played the
// credits come out of the dark at once instead of after an empty while.
TEST_F(EndingTest, TheEndingComesOutOfTheDarkAndGoesBackIntoItWithoutAPause) {
  State().CurEndCreditIndex = 0;
  State().OnCGPlay();
  ASSERT_TRUE(finger.WaitUntil([&] { return !finger.Sees("GroupMain"); }, 15));
  const engine::Picture curtain = ui::Render(finger.Get("ending_curtain"), 0.05f);
  const engine::Color space = engine::Camera::Main()->Background;
  for (int channel = 0; channel < 3; ++channel) {
    // Pixels hold bytes and the colour holds fractions, hence the factor 255, with a tolerance of
    // 2 for rounding.
    EXPECT_NEAR(curtain.Pixels[channel], space[channel] * 255, 2) << "channel " << channel;
  }
  ASSERT_TRUE(finger.WaitUntil([&] { return finger.Sees("GroupMain"); }, 180));
  const double played = Time.UtcSeconds();
  ASSERT_TRUE(finger.WaitUntil([&] { return finger.Get("ending_curtain").Alpha() < 0.5f; }, 5));
  EXPECT_TRUE(finger.Sees("win_EndCredits/txt_Title"));
  // The wait allows 5 seconds so that a slow curtain fails here, against the real limit of 0.6.
  EXPECT_LT(Time.UtcSeconds() - played, 0.6);
}

TEST_F(EndingTest, MissingCreditsStillEndWithTheButtons) {
  // With the list empty there is no record for ending 3, yet the buttons must come and the text
  // stays empty.
  State().AllEndCredits.clear();
  PlayToCredits(3);
  FinishAndRestart();
  EXPECT_EQ(credits, "");
}

TEST_F(EndingTest, TheLastTurnsOfTheCrankFillTheBarsAndEndTheStory) {
  State().AllPlanItemInfo[65].IsOwn = true;
  State().ShowChatItem(4504, true);
  Run(1);
  // The first 21 turns bring the left bar to 50, and the next 21 set off the ending, which takes
  // the settings button away.
  for (int turn = 0; turn < 21; ++turn) finger.Press("btn_Main");
  EXPECT_EQ(finger.Get<ui::ProgressBar>("Progress_AssemblyLeft").Value(), 50);
  for (int turn = 0; turn < 21; ++turn) finger.Press("btn_Main");
  EXPECT_FALSE(finger.Sees("btn_Setting"));
  EXPECT_TRUE(finger.WaitUntil([&] { return finger.Sees("win_EndCredits"); }, 180));
}

}  // namespace
}  // namespace velmora
