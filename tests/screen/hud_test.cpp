/*
 * Drives the main screen with simulated touches and passing time, then checks what it shows. Tests
 * arrange values through State(), the live game, and Save(), the record it holds, let frames run
 * so that the screen can catch up, and read labels, visibility, opacity or drawn pixels. Events
 * are posted raw where a touch has to be split into its parts or land under a curtain.
 */
#include "engine/core/format.h"
#include "engine/ui/snapshot.h"
#include "scene/model_manager.h"
#include "tests/screen/screen_test.h"

namespace velmora {
namespace {

using HudTest = ScreenTest;

TEST_F(HudTest, TheCalendarHasAShortFebruaryAndSkipsTheDaysOfALongFrame) {
  struct Case {
    int Month, Day;
    float Seconds;
    const char* Shown;
  };
  BeginVoyage();
  // A day passes for each full second of a frame: 3.4 seconds from the 5th give three days, the
  // 8th. February ends with the 27th here, and a long frame stops at the first of the next month,
  // so 40 seconds from January 30 show February 1.
  for (const Case& c :
       {Case{1, 31, 1.1f, "0012.02.01"}, Case{2, 27, 1.1f, "0012.03.01"}, Case{4, 30, 1.1f, "0012.05.01"},
        Case{12, 31, 1.1f, "0013.01.01"}, Case{1, 5, 3.4f, "0012.01.08"}, Case{1, 30, 40, "0012.02.01"}}) {
    State().CurYear = 12;
    State().CurMonth = c.Month;
    State().CurDay = c.Day;
    State().OnRstTime();
    Frame(c.Seconds);
    EXPECT_EQ(Read("txt_Time"), c.Shown);
  }
  EXPECT_EQ(Save().CurMonth, 2) << "the new day reaches the record";
}

TEST_F(HudTest, HoldingTheCrankRepeatsUntilItIsLetGo) {
  BeginVoyage();
  finger.Hold(finger.Get("btn_Main"), 0.9f);
  EXPECT_EQ(Save().CurPower, 1) << "only the release counts";
  // The first hold, 0.9 seconds, is too short to repeat and gives one turn on release. This one
  // gives three repeats and then its own release, so the total is 5.
  finger.Hold(finger.Get("btn_Main"), 2.3f);
  Run(2);
  EXPECT_EQ(Save().CurPower, 1 + 3 + 1);
}

TEST_F(HudTest, GoingToTheBackgroundLetsGoOfTheCrank) {
  BeginVoyage();
  const engine::Vec2 crank = finger.Get("btn_Main").GetStage().ScreenCentre(finger.Get("btn_Main"));
  engine::Current().Post({.Kind = engine::InputEvent::Type::PointerDown, .Position = crank});
  Run(1.2);
  // No PointerUp is posted, so only going away can end this hold. Were it still held, the next
  // three seconds would add turns.
  StayAway(0);
  Run(3);
  EXPECT_EQ(Save().CurPower, 1);
}

TEST_F(HudTest, SlidingOffTheCrankEndsItsHoldAndComingBackDoesNotTurnIt) {
  using enum engine::InputEvent::Type;
  BeginVoyage();
  ui::Widget& crank = finger.Get("btn_Main");
  const engine::Vec2 on = crank.GetStage().ScreenCentre(crank), off{270, 500};
  ASSERT_FALSE(crank.GetStage().WidgetAt(off)->IsWithin(crank));
  // The first round lets go off the crank, the second slides back onto it first. The four seconds
  // spent outside are long enough for repeats, had the hold survived.
  for (const engine::Vec2 release : {off, on}) {
    engine::Current().Post({.Kind = PointerDown, .Position = on});
    Run(0.5);
    engine::Current().Post({.Kind = PointerMove, .Position = off});
    Run(4);
    engine::Current().Post({.Kind = PointerMove, .Position = release});
    engine::Current().Post({.Kind = PointerUp, .Position = release});
    Run(2);
    EXPECT_EQ(Save().CurPower, 0) << "released at " << release.x << ", " << release.y;
  }
}

TEST_F(HudTest, TheThousandthTapIsAnAchievement) {
  BeginVoyage();
  // The first press makes 999 and the second 1000, so the achievement is checked on both sides of
  // its limit.
  Save().ClickNum = 998;
  Press("btn_Main");
  EXPECT_FALSE(State().AllAchieve[34].IsActive);
  Press("btn_Main");
  EXPECT_TRUE(State().AllAchieve[34].IsActive);
  EXPECT_EQ(Read("txt_NewAchieve"), Say("tx_User_NewAchieve"));
}

TEST_F(HudTest, ShowsTheReadingsOnlyWhileTheyApply) {
  BeginVoyage();
  TurnTo(kShip);
  for (const char* name : {"txt_CountDown", "lod_MulState", "lod_RatioState", "Progress_StarDefence"}) {
    EXPECT_FALSE(finger.Sees(name)) << name;
  }
  State().OnTipInfoChange("");
  EXPECT_FALSE(finger.Sees("txt_TipInfo"));
  Save().StartDelayTime = NowText();
  // 3726 seconds are 1 hour, 2 minutes and 6 seconds; the check leaves out the last digit because
  // the countdown already runs. The defence bar reads 100 of 400 as 25.
  Save().DelayTime = 3726;
  Save().ExtraMultiple = 0.5f;
  Save().Timer_ExtraMultiple = 60;
  Save().StarEngaged = true;
  Save().MaxStarDefence = 400;
  Save().StarDefence = 100;
  GiveEnergy(1234567);
  EXPECT_EQ(Read("txt_Power"), "1,234,567");
  EXPECT_TRUE(Read("txt_CountDown").starts_with("01:02:0"));
  EXPECT_EQ(finger.Get<ui::Image>("lod_MulState").Source(), "ui://ths6oaook7fce7w");
  EXPECT_EQ(finger.Get<ui::ProgressBar>("Progress_StarDefence").Value(), 25);
}

TEST_F(HudTest, ABoostOrACutSaysBesideItsArrowWhatItDoesToProduction) {
  struct Case {
    float Multiple, Rate;
    const char *Output, *PerSecond;
  };
  BeginVoyage();
  // The label shows the change from 1 in percent: 0.85 gives 15 less. As a float 0.85 lies
  // slightly above its decimal value, so cutting off the fraction instead of rounding would show
  // 14.
  for (const Case& c : {Case{0.9f, 0, "\u221210%", ""}, Case{1.35f, 0, "+35%", ""},
                        Case{0.85f, -900, "\u221215%", "\u2212900"}, Case{1, 1280, "", "+1,280"}}) {
    Save().ExtraMultiple = c.Multiple, Save().Timer_ExtraMultiple = 60;
    Save().ExtraRate = c.Rate, Save().Timer_ExtraRate = 60;
    Run(0.1);
    const auto shown = [&](const char* name) { return finger.Sees(name) ? Read(name) : ""; };
    EXPECT_EQ(shown("txt_MulState"),
              *c.Output ? engine::Format(Say("tx_UICommon_BuffMultiple"), c.Output) : "");
    EXPECT_EQ(shown("txt_RatioState"),
              *c.PerSecond ? engine::Format(Say("tx_UICommon_BuffRate"), c.PerSecond) : "");
  }
}

// The top bar and the pages come up behind the game's name as it fades, not at full strength beneath it.
TEST_F(HudTest, TheScreenComesUpOnlyAsTheOpeningNameGoes) {
  Open();
  int frames_with_the_name = 0;
  for (int frame = 0; frame < 300 && !Save().IsStart; ++frame, Frame()) {
    const float name = finger.Sees("opening_curtain") ? finger.Get("opening_curtain").Alpha() : 0;
    if (name < 0.3f) continue;
    ++frames_with_the_name;
    // The product is how much of the screen shows past the name: at a name opacity of 0.6 the
    // screen may reach 0.75, since 0.75 times 0.4 is 0.3.
    ASSERT_LE(finger.Get("hud").Alpha() * (1 - name), 0.3f) << "frame " << frame;
  }
  // Without this count the test would pass if the name did not appear at all.
  EXPECT_GT(frames_with_the_name, 60);
  Run(0.5);
  EXPECT_EQ(finger.Get("hud").Alpha(), 1);
  EXPECT_EQ(finger.Get("list_Page").Alpha(), 1);
}

// The ship page shows the scene bare, and hulls pass behind the readings: whatever passes, the readings stand
// on the top bar's own deep veil, from the date and the settings down to the production rate.
TEST_F(HudTest, TheReadingsStandOnADeepVeilOverAnyScene) {
  BeginVoyage();
  TurnTo(kShip);
  constexpr float kScale = 0.05f;
  const engine::Picture drawn = ui::Render(finger.Get("hud"), kScale);
  for (const float row : {40.f, 66.f, 146.f, 228.f}) {
    // Rows are scaled down to the small picture: 146 becomes row 7. The index then takes the
    // fourth byte, the opacity, of the leftmost pixel, and 204 of 255 is 80 percent.
    const auto y = static_cast<std::size_t>(row * kScale);
    EXPECT_GE(static_cast<int>(drawn.Pixels[(y * drawn.Width) * 4 + 3]), 204) << "at " << row;
  }
}

TEST_F(HudTest, TheCurtainOfARevertLiftsOnTheStarsOwnText) {
  BeginWarVoyage();
  Save().ChatPageDelay = 2;  // The slowest chat, whose lines are longest in coming.
  Reopen();
  TurnTo(kShip);
  State().BuyPlan(46);
  ASSERT_TRUE(finger.WaitUntil([] { return Save().CurStarInfoIndex == 33; }, 30));
  const std::string own = Read("txt_StarInfo");
  Save().UnderAttackNum = 1;
  ModelManager::Instance().WarRingUnderAttack(nullptr, nullptr, false);
  ASSERT_TRUE(finger.WaitUntil([] { return Save().RevertTime == 1; }, 60));
  // The wait ends as soon as the curtain is less than opaque, so a text still being replaced at
  // that moment would fail.
  ASSERT_TRUE(finger.WaitUntil([&] { return finger.Get("revert_curtain").Alpha() < 1; }, 15));
  EXPECT_EQ(Read("txt_StarInfo"), own);
}

TEST_F(HudTest, TheCurtainOfAJumpCoversTheArrivalAndGoesWithIt) {
  BeginVoyage();
  ModelManager::Instance().WarpJump();
  ASSERT_TRUE(finger.WaitUntil([] { return Save().CurStarIndex == 2; }, 15));
  EXPECT_TRUE(finger.Sees("warp_curtain")) << "the cut to the new star is hidden";
  Run(1);
  EXPECT_FALSE(finger.Sees("warp_curtain"));
}

TEST_F(HudTest, AnArrowPressedUnderTheCurtainOfAJumpTurnsItsPageOnceTheCurtainHasGone) {
  using enum engine::InputEvent::Type;
  BeginVoyage();
  ui::Widget& right = finger.Get("btn_Right");
  const engine::Vec2 arrow = right.GetStage().ScreenCentre(right);
  ModelManager::Instance().OnWarpEnd();
  Run(0.8);
  ASSERT_FALSE(finger.CanPress(right)) << "the curtain hides it";
  // The taps land at a place measured before the curtain came. Both must be kept and played in
  // turn, as the page goes from kChat past kShip to kShop.
  for (int tap = 0; tap < 2; ++tap) {
    engine::Current().Post({.Kind = PointerDown, .Position = arrow});
    engine::Current().Post({.Kind = PointerUp, .Position = arrow});
    Run(0.1);
  }
  EXPECT_EQ(State().CurPageIndex, kChat);
  Run(1.5);
  EXPECT_EQ(State().CurPageIndex, kShop);
}

TEST_F(HudTest, TheEndOfAJumpCountsTheStarsAhead) {
  BeginVoyage();
  Save().PreStarIndex = 8;
  ModelManager::Instance().OnWarpEnd();
  EXPECT_TRUE(Read("txt_Warp").ends_with(": 1"));
  Save().PreStarIndex = 9;
  ModelManager::Instance().OnWarpEnd();
  EXPECT_EQ(Read("txt_Warp"), Say("tx_PnaelMain_WarpEndTip"));
}

TEST_F(HudTest, BadgesLeadToTheNewsAndClearOnArrival) {
  BeginVoyage();
  Save().ListNews = {};
  Save().ListNews[Badge::Upgrades] = Save().ListNews[Badge::StarMap] = true;
  Run(0.1);
  EXPECT_TRUE(finger.Sees("img_RightNews"));
  TurnTo(kShop);
  EXPECT_TRUE(finger.Sees("img_UpgradeNews"));
  EXPECT_FALSE(finger.Sees("img_PlanNews"));
  TurnTo(kCentre);
  // Visiting the shop page did not clear the upgrade badge; that takes pressing btn_Upgrade below.
  EXPECT_TRUE(finger.Sees("img_LeftNews"));
  EXPECT_TRUE(finger.Sees("img_StarMapNews"));
  Press("btn_CentreStarMap");
  Press("btn_ReturnCentreII");
  EXPECT_FALSE(finger.Sees("img_StarMapNews"));
  TurnTo(kShop);
  Press("btn_Upgrade");
  EXPECT_EQ(Save().ListNews, PlayerData::Badges{});
  EXPECT_FALSE(finger.Sees("img_RightNews"));
}

TEST_F(HudTest, PagesTurnByArrowAndBySwipeAndStopAtTheEnds) {
  BeginVoyage();
  EXPECT_FLOAT_EQ(finger.Get("btn_Left").Alpha(), 0.4f);
  Press("btn_Left");
  // Four swipes for three turns: landing on kShip first proves that the left arrow did nothing on
  // the first page, and the repeated kCentre that the last page holds.
  for (const Page page : {kShip, kShop, kCentre, kCentre}) {
    finger.Swipe(finger.Get("list_Page"), {-600, 0});
    EXPECT_EQ(State().CurPageIndex, page);
  }
  EXPECT_FLOAT_EQ(finger.Get("btn_Right").Alpha(), 0.4f);
  EXPECT_TRUE(Heard("Page_Centre"));
}

}  // namespace
}  // namespace velmora
