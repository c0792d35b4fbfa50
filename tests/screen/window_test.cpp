/*
 * Works the game's windows as a player would, by pressing named widgets, and compares what is then
 * on the screen with the saved data, the game's tables and the tracked events. SetUp begins a
 * voyage for each test. A test that needs another starting point changes Save() or State(), and
 * calls Reopen() where an opening has to take the change up. Run() and Frame() let game time pass,
 * which the fades, countdowns and queued taps depend on.
 */
#include <gmock/gmock.h>

#include "engine/ui/snapshot.h"
#include "foundation/game_manager.h"
#include "services/services.h"
#include "tests/screen/screen_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class WindowTest : public ScreenTest {
 protected:
  void SetUp() override { BeginVoyage(); }
};

TEST_F(WindowTest, BoostsAddUpUntilTheDaysVideosAreUsed) {
  // Two videos are left for the day, so the two rounds of the loop bring the tip to 0/24 and put
  // the play button out of use.
  Save().CurMultAdvNum = 2;
  TurnTo(kShip);
  Press("btn_AdvClick");
  for (int video = 0; video < 2; ++video) {
    Press("win_Advertising/btn_Play");
    Run(2);
  }
  // The prefix takes any reading from 03:50 to 03:59, so the few seconds spent on the presses do
  // not matter.
  EXPECT_THAT(Read("win_Advertising/txt_CountDown"), testing::StartsWith("03:5"));
  EXPECT_THAT(Read("win_Advertising/txt_Tip"), HasSubstr("0/24"));
  EXPECT_FALSE(finger.CanPress("win_Advertising/btn_Play"));
  Press("win_Advertising/btn_Close");
  EXPECT_EQ(Read("btn_AdvClick"), "[color=#20D980]×2.00[/color]");
  // Less than four minutes are left by now, so 240 seconds outlast the boost and the button goes
  // back to its invitation.
  Run(240);
  EXPECT_EQ(Read("btn_AdvClick"), Say("tx_UIAdvertising_Click"));
  EXPECT_EQ(Phone.Tracker().Named("adv_Open").size(), 1);
}

TEST_F(WindowTest, TheBoostWindowFadesAwayAndLetsThePageBeneathBePressedMeanwhile) {
  TurnTo(kShip);
  ui::Widget& panel = *finger.Get("GroupMain").Parent();
  // How opaque the screen is drawn at the window's middle.
  const auto drawn = [&] {
    const engine::Picture screen = ui::Render(panel, 0.05f);
    // Four bytes make a pixel and the last is its alpha. In a picture 40 wide and 60 high the
    // middle one lies at (30 * 40 + 20) * 4 + 3 = 4883.
    return screen
        .Pixels[(static_cast<std::size_t>(screen.Height / 2) * screen.Width + screen.Width / 2) * 4 + 3];
  };
  Run(1);
  const int without = drawn();
  Press("btn_AdvClick");
  const int open = drawn();
  ASSERT_GT(open, without + 20);
  finger.Press("win_Advertising/btn_Close");
  // Asked before the fading is sampled: the window is still to be seen, yet it must no longer take
  // the tap meant for the button beneath.
  EXPECT_TRUE(finger.CanPress("btn_AdvClick"));
  std::vector<int> fading;
  // The picture is taken before Frame() runs, so the first entry shows the window before the loop
  // has moved time on.
  for (int frame = 0; frame < 20; ++frame, Frame()) fading.push_back(drawn());
  // More than half of what the window adds must be left one frame later. With 100 without it and
  // 200 open, the value has to be above 150.
  EXPECT_GT(fading[1], (open + without) / 2) << "it vanished at once";
  // Equal neighbours pass; only a frame more opaque than the one before it fails.
  EXPECT_TRUE(std::ranges::is_sorted(fading, std::greater{}));
  EXPECT_EQ(fading.back(), without) << testing::PrintToString(fading);
  EXPECT_FALSE(finger.Sees("win_Advertising"));
  Press("btn_AdvClick");
  // A window opened again after a fade must be back at full strength, with nothing left over from
  // the fading.
  EXPECT_EQ(drawn(), open);
  EXPECT_TRUE(finger.CanPress("win_Advertising/btn_Close"));
}

TEST_F(WindowTest, AMissingVideoIsAnnouncedAndCostsNothing) {
  const AllowedError failure("");
  Phone.Sdk().OffersVideos = false;
  Reopen();
  TurnTo(kShip);
  Press("btn_AdvClick");
  Press("win_Advertising/btn_Play");
  EXPECT_TRUE(finger.Sees("txt_AdvFailed"));
  EXPECT_TRUE(finger.CanPress("win_Advertising/btn_Play"));
  // A video that never played uses up none of the day's count and leaves the multiplier at one.
  EXPECT_EQ(Save().CurMultAdvNum, Save().MaxMultAdvNum);
  EXPECT_EQ(Save().ADVMultiple, 1);
}

// The survey table has no step after the tenth, and nothing may read one: not the window, nor a change of
// language, nor the next opening.
TEST_F(WindowTest, TheTenthSurveyTakesItsButtonAwayForGood) {
  Save().IsShowUnlock = true;
  Save().CurUnlockPlanetNum = 9;
  // The progress is put exactly at the value the step asks for, so a single press completes it and
  // resets the progress to zero.
  Save().CurUnlockNum = State().AllUnlockInfo[9].UnlockValue;
  Reopen();
  TurnTo(kShip);
  Press("btn_AdvUnlock");
  Press("win_AdvUnlock/btn_Unlock");
  EXPECT_EQ(Save().CurUnlockPlanetNum, 10);
  EXPECT_EQ(Save().CurUnlockNum, 0);
  EXPECT_FALSE(finger.Sees("win_AdvUnlock"));
  EXPECT_FALSE(finger.Sees("btn_AdvUnlock"));

  OpenOptions();
  Press("btn_Language");
  Reopen();
  TurnTo(kShip);
  EXPECT_FALSE(finger.Sees("btn_AdvUnlock"));
}

TEST_F(WindowTest, AnAbsenceIsReportedAndHalfOfItOfferedAgain) {
  GameManager::Instance().IsOpenExAdv = true;
  State().CurRatas[Facility::SolarArray] = 10;
  Run(1.1);
  StayAway(3600);
  // Production stops here so that nothing but the advert adds energy later; the exact sum of
  // before + 3000 relies on it.
  State().CurRatas[Facility::SolarArray] = 0;
  Run(1);
  ASSERT_EQ(State().CurOffEaring, 6000);
  auto& chat = finger.Get<ui::List>("list_Dialogbox");
  EXPECT_EQ(chat.RowsInView().back()->Child<ui::Text>("txt_SystemImport").GetText(),
            Say("tx_DataMana_OfflineEaring") + "6,000");
  // The absence brought 6,000, which the chat reports in its last row, and the window offers half
  // of that once more.
  EXPECT_THAT(Read("win_AdvOffLine/title"), HasSubstr("3,000"));
  const double before = Save().CurPower;
  Press("win_AdvOffLine/btn_Play");
  EXPECT_EQ(Save().CurPower, before + 3000);
  EXPECT_FALSE(finger.Sees("win_AdvOffLine"));
}

TEST_F(WindowTest, AnEventWaitsAcrossOpeningsAndRunsOnlyTheAnswerPressed) {
  Save().CurPopEventIdnex = 1;
  Reopen();
  Item_PopEvent& event = State().AllPopEventInfo[1];
  EXPECT_EQ(Read("win_PopEvent/btn_2"), Say(event.BtnTitle_2));
  std::string answers;
  // The event's own actions are replaced by ones that write down their digit, so the string tells
  // which ran, how often and in what order.
  event.ClickEvent_1 = [&] { answers += '1'; };
  event.ClickEvent_2 = [&] { answers += '2'; };
  finger.QueueTap(finger.Get("win_PopEvent/btn_2"));
  // Both taps are queued before any time passes. The first settles the event, so the second must
  // find nothing to answer: "2", not "21".
  finger.QueueTap(finger.Get("win_PopEvent/btn_1"));
  Run(0.5);
  EXPECT_EQ(answers, "2");
  EXPECT_EQ(Save().CurPopEventIdnex, kNoEvent);
  EXPECT_FALSE(finger.Sees("win_PopEvent"));
}

TEST_F(WindowTest, AStarChildIsReadAndSharedAndALockedSlotIsNot) {
  State().ShowCollectItem(0, true);
  State().ShowCollectItem(3, true);
  Reopen();
  TurnTo(kCentre);
  Press("btn_CentreCollect");
  auto& slots = finger.Get<ui::List>("list_Person");
  ui::Container& locked = finger.ScrollToRow(slots, 9);
  EXPECT_EQ(locked.Title(), Say("tx_PanelMain_Locked"));
  finger.PressAt(locked.GetStage().ScreenCentre(locked.Child("btn_PersonData")));
  EXPECT_FALSE(finger.Sees("win_PersonData"));

  // Rows count the children found, not their records: with 0 and 3 found, row 1 shows record 3,
  // and the shared picture is named after the record too.
  finger.Press(finger.ScrollToRow(slots, 1).Child("btn_PersonData"));
  Run(0.5);
  EXPECT_EQ(Read("win_PersonData/Data"), State().AllCollectItemInfo[3].ProjectContent);
  Press("btn_PersonShare");
  EXPECT_EQ(ShareCtrl::Instance().img_path, "Share/Person_3");
  Press("win_PersonData/btn_Close");
  EXPECT_FALSE(finger.Sees("win_PersonData"));
}

TEST_F(WindowTest, TheLogOpensItsEntriesAndTheMapFillsIn) {
  State().ShowloggerItem(0, true);
  State().ShowloggerItem(2, true);
  State().ShowStarMap(1, true);
  TurnTo(kCentre);
  Press("btn_CentreLogger");
  finger.Press(finger.ScrollToRow(finger.Get<ui::List>("list_Logger"), 1));
  Run(0.5);
  EXPECT_EQ(Read("win_LoggerData"), State().AllLoggerItemInfo[2].Title);
  EXPECT_EQ(Phone.Tracker().Named("openLog").size(), 1);
  Press("win_LoggerData/btn_Close");

  Press("btn_SubRight");
  std::vector<std::string> logs;
  // The name repeats for each star, so the texts are gathered in the order of the walk, which is
  // taken to match the order of the table.
  finger.Get<ui::Container>("cmp_Slider").ForEachDescendant([&](ui::Widget& widget) {
    if (widget.Name() == "txt_Logout") logs.push_back(widget.As<ui::Text>().GetText());
  });
  ASSERT_EQ(logs.size(), State().AllStarMapItemInfo.size());
  EXPECT_EQ(logs[0], "");
  EXPECT_EQ(logs[1], Say(State().AllStarMapItemInfo[1].LogOut));
  EXPECT_EQ(finger.Get<ui::ProgressBar>("bar_Progress").Value(), 10);
}

TEST_F(WindowTest, AchievementsEarnAchievements) {
  int earned = 0;
  const auto& all = State().AllAchieve;
  // Titles stand in the same table but cannot be earned, so they are left out of the total.
  const auto total = std::ranges::count(all, false, &Item_Achievement::IsTitle);
  for (const Item_Achievement& achievement : all) {
    if (achievement.IsTitle || achievement.ID >= 37) continue;
    // Checked before the next one is given. Doubling avoids rounding an odd total: of 7, three are
    // too few (6 < 7) and four are enough (8 >= 7).
    EXPECT_EQ(all[37].IsActive, earned * 2 >= total);
    EXPECT_FALSE(all[38].IsActive);
    State().ShowAchieve(achievement.ID);
    ++earned;
  }
  // The last of the ordinary achievements completes the set, and only then does 38 follow.
  EXPECT_TRUE(all[38].IsActive);

  TurnTo(kCentre);
  Press("btn_CentreSetting");
  EXPECT_EQ(finger.Get<ui::ProgressBar>("pgb_Achieve").Value(), 100);
  Press("btn_Return");
  EXPECT_TRUE(finger.CanPress("btn_CentreSetting"));
}

TEST_F(WindowTest, TheIdentityAndRatingWindowsCanBeLeft) {
  ThirdPluginsInit::Instance().OnAntiAddictCall();
  Run(0.5);
  Press("btn_SignIn");
  EXPECT_FALSE(finger.Sees("win_AntiAddict"));
  EXPECT_TRUE(Save().IsRealName);

  State().OnAppComment();
  Run(0.5);
  Press("win_AppComment/btn_Close");
  EXPECT_TRUE(finger.CanPress("btn_Main"));
}

}  // namespace
}  // namespace velmora
