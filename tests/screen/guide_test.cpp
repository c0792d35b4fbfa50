/*
 * Follows the guide overlays as an obedient, a careless and an interrupted player, and checks that
 * they come in order and let go at the end. PlayUntil repeats Move until a condition holds, and
 * Move obeys the current guide or else cranks and walks towards the next page. Along the way
 * guides_seen collects the overlays, which the tests compare with the expected sequence. Many
 * tests close the game with Reopen halfway, so what the guides need to go on has to come from the
 * save.
 */
#include <gmock/gmock.h>

#include "engine/ui/snapshot.h"
#include "foundation/panel_base.h"
#include "tests/screen/screen_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class GuideTest : public ScreenTest {
 protected:
  // Presses what the overlay points at, as an obedient player would.
  void Obey() {
    // Call this only while a guide shows, since ActiveGuide() is dereferenced. The first target
    // stands for the whole guide.
    finger.Press(*finger.ActiveGuide()->Targets().front());
    Run(0.6);
  }

  // One move of a new player: obey the overlay, or else answer, or else go where the story points and crank.
  // The tour of the civilisation window points at things to read, and moves on by itself.
  void Move() {
    if (const std::string guide = Guide(); !guide.empty()) {
      // A guide that stays for several moves is noted once, but one that comes back after another
      // is noted again.
      if (guides_seen.empty() || guides_seen.back() != guide) guides_seen.push_back(guide);
      if (guide.starts_with("tour_")) return Run(0.5);
      // This guide cannot be obeyed with less than 3 power, so the player cranks until there is
      // enough.
      if (guide == "tipmask_13" && State().CurPower < 3) return finger.Press("btn_Main");
      return Obey();
    }
    if (finger.CanPress("btn_Main")) finger.Press("btn_Main");
    // Until the first project is owned the story waits in the shop, and afterwards on the ship.
    // Each move turns one page at most.
    const Page wanted = State().AllPlanItemInfo[kFirstProject].IsOwn ? kShip : kShop;
    // Guide() is asked again because the press on the crank may just have brought up an overlay,
    // which then has to be obeyed first.
    if (Save().PageCount > kShop && Guide().empty() && State().CurPageIndex != wanted) {
      Press(State().CurPageIndex < wanted ? "btn_Right" : "btn_Left");
    }
    Run(0.3);
  }

  bool PlayUntil(const std::function<bool()>& done) {
    // The limit of 300 moves turns a stuck opening into a false result instead of an endless test.
    // The condition is checked before each move, so a guide that ends the play is not yet in
    // guides_seen.
    for (int move = 0; move < 300 && !done(); ++move) Move();
    return done();
  }

  void ExpectFreedom() {
    EXPECT_EQ(Guide(), "");
    TurnTo(kShip);
    // From the ship a swipe to the right must reach the chat, which proves that no guide still
    // blocks swiping.
    finger.Swipe(finger.Get("list_Page"), {600, 0});
    EXPECT_EQ(State().CurPageIndex, kChat);
    EXPECT_TRUE(finger.CanPress("btn_Setting"));
  }

  // The flag stays set until the boost is first taken, hence the negation.
  static bool BoostWasTaken() { return !Save().IsFirstClickAdvMult; }

  std::vector<std::string> guides_seen;
};

TEST_F(GuideTest, TheIntroRepeatsUntilTheCrankIsTurned) {
  Begin();
  EXPECT_FALSE(finger.CanPress("btn_Main"));
  ASSERT_TRUE(finger.WaitUntil([&] { return Guide() == "tipmask_1"; }, 10));
  EXPECT_FALSE(finger.CanPress("btn_Setting"));

  // Nobody turns the crank, so the opening starts over: CurChatIndex returns to 0, the overlay
  // goes, and it must come a second time.
  ASSERT_TRUE(finger.WaitUntil([] { return Save().CurChatIndex == 0; }, 30));
  EXPECT_EQ(Screen.Vibrations, 1);
  Run(1);
  EXPECT_EQ(Guide(), "") << "the overlay must not outstay the crank";

  ASSERT_TRUE(finger.WaitUntil([&] { return Guide() == "tipmask_1"; }, 10));
  Press("btn_Main");
  EXPECT_EQ(Guide(), "");
  EXPECT_EQ(Read("txt_Power"), "1");
  // The story may move on, but one turn has to be reported as exactly one step.
  EXPECT_EQ(Phone.Tracker().Named("step").size(), 1);
  EXPECT_TRUE(finger.WaitUntil([] { return State().CurPageIndex == kShip; }, 5));
}

// Each round of the opening takes the crank away and brings it back. The overlay asks for a tap only of the
// whole crank, and the ring around the crank never stays behind without it.
TEST_F(GuideTest, TheCrankIsWholeWheneverATapIsAskedFor) {
  Begin();
  ASSERT_TRUE(finger.WaitUntil([&] { return Guide() == "tipmask_1"; }, 10));
  bool went = false, back = false;
  for (int frame = 0; frame < 30 * 45 && !back; ++frame) {
    Frame();
    ui::Widget& crank = finger.Get<ui::Container>("dock").Child("btn_Main");
    went = went || !crank.IsShown();
    // The overlay already shows when the loop starts, so its return counts only after the crank
    // has been away. Otherwise the loop would end at the first frame.
    back = went && Guide() == "tipmask_1";
    // The ring may show only while the crank does; both may be hidden together.
    EXPECT_TRUE(crank.IsShown() || !finger.Sees("img_TipClickBtn")) << "a ring without a crank at " << frame;
    if (Guide() != "tipmask_1") continue;
    EXPECT_EQ(crank.GetPose().Scale, 1) << frame;
    EXPECT_EQ(crank.Alpha(), 1) << frame;
  }
  EXPECT_TRUE(back) << "the opening goes round";
}

// As the opening starts over, its overlay goes with the crank and comes back with it, softly rather than in
// a frame, and holds no presses while it goes.
TEST_F(GuideTest, TheCranksOverlayGoesAndComesBackSoftly) {
  Begin();
  ASSERT_TRUE(finger.WaitUntil([&] { return finger.Sees("tipmask_1"); }, 10));
  ui::Widget& mask = finger.Get("tipmask_1");
  ui::Widget& card = mask.As<ui::Container>().Child("caption");
  // How opaque the overlay's caption is drawn at its middle, drawn every frame as on a screen.
  const auto caption = [&] {
    constexpr float kScale = 0.1f;
    const engine::Picture drawn = ui::Render(mask, kScale);
    const engine::Vec2 at = (card.Bounds().Centre() - mask.Bounds().Min) * kScale;
    // Finds the caption's middle in the reduced picture, row by row with four bytes a pixel and
    // alpha last. A middle 270 across and 400 down becomes 27 and 40; in a picture 54 wide that is
    // pixel 40 * 54 + 27 = 2187, with its alpha at byte 8751.
    const auto pixel = static_cast<std::size_t>(at.y) * drawn.Width + static_cast<std::size_t>(at.x);
    return static_cast<int>(drawn.Pixels[pixel * 4 + 3]);
  };
  const auto watch = [&](const std::function<bool()>& until) {
    std::vector<int> drawn;
    // Takes a reading before each frame and one more after the last, so the state that ended the
    // watch is included. At most 1350 frames pass.
    for (int frame = 0; frame < 30 * 45 && !until(); ++frame, Frame()) drawn.push_back(caption());
    drawn.push_back(caption());
    return drawn;
  };
  const auto expect_soft = [](const std::vector<int>& drawn, std::string_view how) {
    // A jump from clear to opaque gives no reading between 10 and 240. Six such readings are the
    // least that counts as soft.
    const auto between = std::ranges::count_if(drawn, [&](int alpha) { return alpha > 10 && alpha < 240; });
    EXPECT_GE(between, 6) << how << testing::PrintToString(drawn);
  };
  watch([&] { return Guide() == "tipmask_1"; });
  const std::vector<int> coming = watch([&] { return caption() > 250; });
  expect_soft(coming, "it came at once");
  ASSERT_EQ(Guide(), "tipmask_1");

  watch([&] { return Guide().empty(); });
  const std::vector<int> going = watch([&] {
    // Checked at each frame of the fade: either the guide is still active and may hold presses, or
    // the settings button must already answer.
    EXPECT_TRUE(Guide() == "tipmask_1" || finger.CanPress("btn_Setting")) << "it held presses while it went";
    return caption() == 0;
  });
  expect_soft(going, "it went at once");
  // The number of readings measures how long the fade took, so this limits it in frames.
  EXPECT_LT(going.size(), 45u) << "it outstayed the crank";
}

TEST_F(GuideTest, LeadsANewPlayerToTheFirstBoost) {
  Begin();
  ASSERT_TRUE(PlayUntil(BoostWasTaken));
  // This is the order of appearance, not of the numbers: tipmask_13 comes before tipmask_10.
  EXPECT_THAT(guides_seen, ElementsAre("tipmask_1", "tipmask_2", "tipmask_3", "tipmask_9", "tipmask_13",
                                       "tipmask_10", "tipmask_11", "tipmask_12"));
  EXPECT_EQ(State().FacilityAt(Facility::SolarArray).CurCount, 1);
  EXPECT_EQ(Save().ADVMultiple, 2);
  // The first boost is given without a video, though its button is the one for adverts.
  EXPECT_EQ(Phone.Sdk().VideosShown, 0);
  ExpectFreedom();
}

TEST_F(GuideTest, WithAdvertsOffLeadsANewPlayerToTheShipAndNoFurther) {
  SetSwitches(R"(IsOpenAdv="false")");
  Begin();
  ASSERT_TRUE(PlayUntil(
      [] { return State().AllPlanItemInfo[kFirstProject].IsOwn && State().CurPageIndex == kShip; }));
  // Gives the guide to the boost time to appear, so that its absence means something.
  Run(5);
  EXPECT_THAT(guides_seen,
              ElementsAre("tipmask_1", "tipmask_2", "tipmask_3", "tipmask_9", "tipmask_13", "tipmask_10"));
  EXPECT_FALSE(finger.Sees("btn_AdvClick"));
  EXPECT_FALSE(finger.Sees("tipmask_11"));
  ExpectFreedom();
}

class InterruptedGuideTest : public GuideTest, public testing::WithParamInterface<int> {};

TEST_P(InterruptedGuideTest, GoesOnAfterTheGameIsClosed) {
  Begin();
  // The parameter is the number in the overlay's name. The game is closed while that overlay
  // shows, before it has been obeyed.
  ASSERT_TRUE(PlayUntil([&] { return Guide() == "tipmask_" + std::to_string(GetParam()); }));
  Reopen();
  ASSERT_TRUE(PlayUntil(BoostWasTaken));
  ExpectFreedom();
}

INSTANTIATE_TEST_SUITE_P(Opening, InterruptedGuideTest, testing::Values(1, 2, 3, 9, 13, 10, 11, 12));

// Presses and swipes at random, and now and then closes the game. Any logged error fails it too.
TEST_F(GuideTest, ACarelessPlayerIsNeverStuck) {
  // The fixed seed makes a failing run repeatable, and the move number in the message tells where
  // it failed.
  engine::Random dice(7);
  const auto anywhere = [&] { return engine::Vec2{dice.Range(0.f, 540.f), dice.Range(0.f, 960.f)}; };
  Begin();
  for (int move = 0; move < 4000; ++move) {
    // Out of a thousand, about 3 moves reopen the game, 27 swipe, 170 crank and the rest press
    // anywhere. A choice that is not possible falls through to the next: a 10 without a page list
    // turns the crank if it can be pressed.
    const int whim = dice.Range(0, 1000);
    if (whim < 3) {
      Reopen();
    } else if (whim < 30 && finger.Sees("list_Page")) {
      // Taking off the middle of the 540 by 960 stage gives swipes in each direction, up to half
      // the stage long.
      finger.Swipe(finger.Get("list_Page"), anywhere() - engine::Vec2{270, 480});
    } else if (whim < 200 && finger.CanPress("btn_Main")) {
      finger.Press("btn_Main");
    } else {
      finger.PressAt(anywhere());
    }
    if (ui::Spotlight* guide = finger.ActiveGuide()) {
      // Being stuck means that a guide points at something that cannot be pressed, so this is
      // tested after each move.
      ASSERT_TRUE(finger.CanPress(*guide->Targets().front())) << guide->Name() << " at move " << move;
    }
  }
  EXPECT_GT(Phone.Tracker().Named("adv_Open").size(), 0) << "the presses never got past the first guides";
}

TEST_F(GuideTest, LeadsToTheFirstStarChildAndBack) {
  BeginVoyage();
  State().ShowCollectItem(0, true);
  Run(0.1);
  ASSERT_TRUE(PlayUntil([&] { return Guide() == "tipmask_16"; }));
  // Opens the star child through its row's own button instead of Obey. The guide enters
  // guides_seen only with the next PlayUntil, because the one above stopped before making a move
  // on it.
  finger.Press(finger.Get<ui::List>("list_Person").RowAt(0)->Child("btn_PersonData"));
  Press("win_PersonData/btn_Close");
  ASSERT_TRUE(PlayUntil([&] { return Guide().empty(); }));
  EXPECT_THAT(guides_seen, ElementsAre("tipmask_14", "tipmask_15", "tipmask_16"));
  ExpectFreedom();
}

// The later guides, each left by closing the game while it shows, and then followed to the end.
struct LaterGuide {
  const char* Name;
  const char* Overlay;
  // A plain function pointer has no access to the fixture, so these functions reach the state
  // through DataManager::Instance().
  void (*Arrange)();
  // The survey shows its guide when the game opens, and keeps page swiping off until it is done.
  bool IsSurvey = false;
  // The civilisations only come from the seventh star on.
  bool AtWar = false;
};

class InterruptedLaterGuideTest : public GuideTest, public testing::WithParamInterface<LaterGuide> {
 protected:
  // Obeys, or opens the star child that the overlay points at.
  bool FollowToTheEnd() {
    for (int move = 0; move < 100 && !Guide().empty(); ++move) {
      if (Guide() == "tipmask_16") {
        finger.Press(finger.Get<ui::List>("list_Person").RowAt(0)->Child("btn_PersonData"));
        Press("win_PersonData/btn_Close");
      } else {
        Move();
      }
    }
    // The window is closed before the guide is read for the result, so a guide that leaves
    // together with it counts as finished.
    if (finger.Sees("win_AdvUnlock")) Press("win_AdvUnlock/btn_Close");
    return Guide().empty();
  }
};

TEST_P(InterruptedLaterGuideTest, GoesOnAfterTheGameIsClosed) {
  GetParam().AtWar ? BeginWarVoyage() : BeginVoyage();
  // Arranging must wait until the voyage has begun, because it changes the save and the state of
  // that voyage.
  GetParam().Arrange();
  Run(0.1);
  if (GetParam().IsSurvey) Reopen();
  TurnTo(kShip);
  ASSERT_TRUE(PlayUntil([&] { return Guide() == GetParam().Overlay; }));
  Reopen();
  if (GetParam().IsSurvey) TurnTo(kShip);
  // The guide need not be back straight after reopening, but if it is, its target must be within
  // reach.
  if (ui::Spotlight* guide = finger.ActiveGuide()) {
    EXPECT_TRUE(finger.CanPress(*guide->Targets().front())) << guide->Name();
  }
  ASSERT_TRUE(FollowToTheEnd()) << Guide();
  // ExpectFreedom swipes between pages, which the survey does not allow yet, so the arrow button
  // has to prove that the player can leave the ship.
  if (!GetParam().IsSurvey) return ExpectFreedom();
  EXPECT_TRUE(finger.CanPress("btn_Setting"));
  Press("btn_Left");
  EXPECT_EQ(State().CurPageIndex, kChat);
  EXPECT_EQ(Guide(), "");
}

void FirstStarChild() { DataManager::Instance().ShowCollectItem(0, true); }
void Survey() {
  PlayerData& save = *DataManager::Instance().CurData;
  save.IsShowUnlock = true;
  save.CurUnlockPlanetNum = 3;
  save.CurUnlockNum = save.CurUnlockAdvNum = 0;
}
void FirstCivilisation() { DataManager::Instance().ShowChatItem(2597, true); }
void SecondRound() {
  DataManager::Instance().CurData->CurRound = 2;
  // Setting the flag again makes the boost count as not taken, so the guides to the boost come
  // before those to the achievements.
  DataManager::Instance().CurData->IsFirstClickAdvMult = true;
}

INSTANTIATE_TEST_SUITE_P(
    Later, InterruptedLaterGuideTest,
    testing::Values(LaterGuide{"StarChild", "tipmask_14", FirstStarChild},
                    LaterGuide{"Collection", "tipmask_15", FirstStarChild},
                    LaterGuide{"FirstChild", "tipmask_16", FirstStarChild},
                    LaterGuide{"Achievements", "tipmask_17", SecondRound},
                    LaterGuide{"AchievementList", "tipmask_18", SecondRound},
                    LaterGuide{"Survey", "tipmask_7", Survey, true},
                    LaterGuide{"SurveyWindow", "tipmask_8", Survey, true},
                    LaterGuide{"CivilisationThreat", "tour_threat", FirstCivilisation, false, true},
                    LaterGuide{"CivilisationFindings", "tour_findings", FirstCivilisation, false, true},
                    LaterGuide{"TheirStrike", "tour_theirs", FirstCivilisation, false, true},
                    LaterGuide{"OurStrike", "tour_ours", FirstCivilisation, false, true},
                    LaterGuide{"CivilisationWindow", "tipmask_6", FirstCivilisation, false, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GuideTest, WaitsWithTheStarChildUntilTheCentreExists) {
  BeginVoyage();
  // With two pages there is no place yet for the guide to lead to. The star child is kept in mind,
  // and the guide comes once there are four.
  State().Panel().RefreshPageList(2, false);
  State().ShowCollectItem(kNewYearChild, true);
  Run(0.1);
  EXPECT_EQ(Guide(), "");
  State().Panel().RefreshPageList(4, false);
  Run(0.1);
  EXPECT_EQ(Guide(), "tipmask_14");
}

TEST_F(GuideTest, GivesWayToAWindowAndToTheSettings) {
  BeginVoyage();
  OpenSettings();
  State().ShowCollectItem(0, true);
  Run(0.1);
  Press("btn_Return");
  EXPECT_EQ(Guide(), "tipmask_14");

  // An event breaks in while the guide shows. Its window must take the press, and the guide must
  // still be there afterwards.
  Save().CurPopEventIdnex = 0;
  Run(0.5);
  Press("win_PopEvent/btn_3");
  EXPECT_EQ(Guide(), "tipmask_14");
}

TEST_F(GuideTest, ShowsTheAchievementsInASecondRound) {
  BeginVoyage();
  Save().CurRound = 2;
  Save().IsFirstClickAdvMult = true;
  TurnTo(kShip);
  // If no guide showed at the start, PlayUntil would return true without a move; the comparison of
  // guides_seen below catches that.
  ASSERT_TRUE(PlayUntil([&] { return Guide().empty(); }));
  EXPECT_THAT(guides_seen, ElementsAre("tipmask_11", "tipmask_12", "tipmask_17", "tipmask_18"));
  EXPECT_TRUE(finger.Sees("list_Achievement"));
}

TEST_F(GuideTest, TheSurveyCanBeLeftWithoutVideosAndEndsWithTheFourthStar) {
  BeginVoyage();
  Save().IsShowUnlock = true;
  Save().CurUnlockPlanetNum = 3;
  Save().CurUnlockNum = Save().CurUnlockAdvNum = 0;
  Reopen();
  TurnTo(kShip);
  ASSERT_EQ(Guide(), "tipmask_7");
  Obey();
  EXPECT_EQ(Guide(), "tipmask_8");
  EXPECT_FALSE(finger.CanPress("win_AdvUnlock/btn_Play"));
  Press("win_AdvUnlock/btn_Close");
  EXPECT_EQ(Guide(), "");

  // Supplies what the play button was missing, and tells the state so that the window follows the
  // changed save.
  Save().CurUnlockAdvNum = 12;
  State().OnUnlockAdvUpdate();
  Press("btn_AdvUnlock");
  // The unlock button must refuse until the full UnlockValue is reached. With a value of 3 it
  // would be checked at 0, 1 and 2 points and pressed after the third play.
  for (int point = 0; point < State().AllUnlockInfo[3].UnlockValue; ++point) {
    EXPECT_FALSE(finger.CanPress("win_AdvUnlock/btn_Unlock"));
    Press("win_AdvUnlock/btn_Play");
    Run(2);
  }
  Press("win_AdvUnlock/btn_Unlock");
  EXPECT_EQ(Save().CurUnlockPlanetNum, 4);
  // The points are used up by the unlock, so the next star starts from 0 again.
  EXPECT_EQ(Save().CurUnlockNum, 0);
  ExpectFreedom();
}

TEST_F(GuideTest, IntroducesTheCivilisationsFromAnywhereAndAgainAfterAnInterruption) {
  BeginWarVoyage();
  OpenSettings();
  State().ShowChatItem(2597, true);
  Run(0.6);
  for (const char* step : {"tipmask_4", "tipmask_5"}) {
    ASSERT_EQ(Guide(), step);
    Obey();
  }
  Reopen();
  // The tour was not finished, so both steps have to be shown once more rather than skipped.
  ASSERT_FALSE(Save().DeterTipComplete);

  for (const char* step : {"tipmask_4", "tipmask_5"}) {
    ASSERT_EQ(Guide(), step);
    Obey();
  }
  EXPECT_EQ(Guide(), "tour_threat");
  EXPECT_FALSE(finger.CanPress("win_Deterrence/btn_Close")) << "the window stays until it has been explained";
  // The tour moves on by itself, so the test waits instead of pressing. Only after it does
  // tipmask_6 ask for a press again.
  ASSERT_TRUE(finger.WaitUntil([] { return Save().DeterTipComplete; }, 30));
  EXPECT_EQ(Guide(), "tipmask_6");
  Obey();
  ExpectFreedom();
}

}  // namespace
}  // namespace velmora
