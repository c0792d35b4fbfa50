/*
 * Plays the civilisation menu, its window and the strikes of both sides, and checks what the
 * player sees and can press. The fixture starts a war voyage on the ship page with civilisations 0
 * and 1 present. A test arranges its situation by changing State() and Save() directly, lets time
 * pass with Run or Frame so that the screen follows, and then reads texts or tries presses through
 * finger. References such as culture point at the live records, so they show the new values
 * without being fetched again.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "foundation/panel_base.h"
#include "scene/model_manager.h"
#include "tests/screen/screen_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

class CultureTest : public ScreenTest {
 protected:
  void SetUp() override {
    BeginWarVoyage();
    // DeterTipComplete is what the tour of the civilisation window sets when it is over, so the
    // tests start with that tour behind them and the window's buttons free.
    Save().DeterTipComplete = Save().IsShowDeter = true;
    State().OnCloseDeterBtn(false);
    State().ShowCulture(0, true);
    State().ShowCulture(1, true);
    TurnTo(kShip);
  }

  // Needs the menu closed, because btn_DeterMenu also closes an open menu and the place could then
  // not be pressed. Where the menu is still open, tests press btn_Deter_N directly.
  void OpenWindow(int place) {
    Press("btn_DeterMenu");
    Press("btn_Deter_" + std::to_string(place));
  }
};

TEST_F(CultureTest, TheBadgeAnnouncesNewsUntilTheMenuIsOpened) {
  EXPECT_EQ(Read("txt_MenuTip"), Say("tx_UIDeter_NewCulture"));
  EXPECT_FALSE(finger.CanPress("btn_Deter_0"));
  Press("btn_DeterMenu");
  EXPECT_TRUE(finger.CanPress("btn_Deter_1"));
  EXPECT_FALSE(finger.CanPress("btn_Deter_2"));
  Press("btn_DeterMenu");
  EXPECT_FALSE(finger.Sees("txt_MenuTip"));

  Info_Culture& culture = *State().CurCulture[1];
  // 360010 seconds are 100 hours and 10 seconds. After Run(1) the countdown is below 100:00:10, so
  // the text starts with 100:00:0 and the last digit is left open for the time the presses take.
  // The bracket in the expected text pins the start of the hours, so 1100:00:0 would not match.
  culture.Time_Attack = 360010;
  State().AttackStart(culture);
  Run(1);
  EXPECT_EQ(Read("txt_MenuTip"), Say("tx_UIDeter_AttackWarning"));
  OpenWindow(1);
  EXPECT_THAT(Read("tx_InfoBlueForce"), HasSubstr("]100:00:0"));
}

TEST_F(CultureTest, TheNewsBesideTheMenuButtonIsPartOfIt) {
  ui::Widget& news = finger.Get("txt_MenuTip");
  // Touches the point where the news is drawn instead of pressing the menu button by name, so the
  // test fails if the news lets the touch fall through.
  finger.PressAt(news.GetStage().ScreenCentre(news));
  Run(0.6);
  EXPECT_TRUE(finger.CanPress("btn_Deter_1"));
  EXPECT_FALSE(finger.Sees("txt_MenuTip"));
}

TEST_F(CultureTest, ADoubleTapOnACivilisationLeavesItsWindowOpen) {
  Press("btn_DeterMenu");
  auto& window = State().Panel().CMP->Child<ui::Container>("win_Deterrence");
  // The close button is looked up before the window opens, through the panel, so that the double
  // tap can take it into account. The window must survive the second tap and still close at a
  // deliberate press.
  DoubleTapOver(finger.Get("btn_Deter_0"), window.Child("btn_Close"));
  EXPECT_TRUE(finger.CanPress("win_Deterrence/btn_Close"));
  Press("win_Deterrence/btn_Close");
  EXPECT_FALSE(finger.Sees("win_Deterrence"));
}

TEST_F(CultureTest, AFindingOpensAndClosesAtATouchElsewhere) {
  const Info_Tag& tag = State().AllTags.at(1);
  // With a single finding in the list, tx_Label_0 is sure to be the one whose title and text are
  // compared.
  State().CurCulture[0]->CurTags = {tag};
  OpenWindow(0);
  EXPECT_THAT(Read("tx_Label_0"), HasSubstr(Say(tag.Title)));
  Press("tx_Label_0");
  EXPECT_EQ(Read("win_Info/label_Info"), Say(tag.Info));
  // The touch near the corner may close the finding but not the window beneath it, since the next
  // press still needs that window's close button.
  finger.PressAt({5, 5});
  EXPECT_FALSE(finger.Sees("win_Info"));
  Press("win_Deterrence/btn_Close");
  EXPECT_FALSE(finger.Sees("win_Deterrence"));
}

TEST_F(CultureTest, APlaceStaysSealedUntilItsFindingIsMade) {
  OpenWindow(0);
  EXPECT_EQ(Read("tx_Label_0/caption"), Say("tx_UIDeter_Unknown"));
  State().ShowTagEvent(0, 0);
  Run(0.5);
  EXPECT_FALSE(finger.Sees("tx_Label_0/sealed"));
  EXPECT_THAT(Read("tx_Label_0"), HasSubstr(Say(State().CurCulture[0]->CurTags.at(0).Title)));
  // One event opens one place: the neighbouring label has to keep its seal.
  EXPECT_TRUE(finger.Sees("tx_Label_1/sealed"));
}

TEST_F(CultureTest, TheCivilisationsStayUnderTheFingerWhenATipComes) {
  Press("btn_DeterMenu");
  // Reads the bounds afresh at each call, while before keeps a copy of the position from before
  // the tips.
  const auto place = [&] { return finger.Get("btn_Deter_1").Bounds().Min; };
  const engine::Vec2 before = place();
  State().ShowTip(2, true);
  State().ShowTip(5, true);
  Run(0.5);
  // Without a visible tip the positions would match trivially, so the test stops here if none has
  // come.
  ASSERT_TRUE(finger.Sees("txt_TipInfo"));
  EXPECT_EQ(place().x, before.x);
  EXPECT_EQ(place().y, before.y);
  Press("btn_Deter_1");
  EXPECT_THAT(Read("tx_Title"), HasSubstr(Say("tx_Culture_1_Name")));
}

TEST_F(CultureTest, AStrikeNeedsEnergyTheRingAndTwoPresses) {
  const Info_Culture& culture = *State().CurCulture[0];
  const int cost = culture.AttackCost;
  OpenWindow(0);
  // There is energy to spare, so the missing ring is the one thing that can refuse the strike.
  GiveEnergy(cost + 7);
  EXPECT_FALSE(finger.CanPress("win_Deterrence/btn_Unlock")) << "the ring is not built";
  for (const int row : {Facility::StarCtrlFrame, Facility::FTLEjector}) {
    State().SetFacilityCount(row, State().FacilityAt(row).NeedValue);
    State().CurRatas[row] = 0;
  }
  // One unit below the cost is the edge case: the ring is complete now and energy alone must
  // refuse.
  GiveEnergy(cost - 1);
  EXPECT_FALSE(finger.CanPress("win_Deterrence/btn_Unlock"));
  EXPECT_EQ(Read("tx_InfoStrike"), Say("tx_UIDeter_UnableFire"));

  GiveEnergy(cost + 7);
  Press("win_Deterrence/btn_Unlock");
  EXPECT_FALSE(culture.IsUnderAttack);
  // Two taps on the confirmation are queued together to prove that the strike is paid for once.
  // From cost + 7 one payment leaves 7, while a second would take the power below that.
  finger.QueueTap(finger.Get("win_Deterrence/btn_Confirm"));
  finger.QueueTap(finger.Get("win_Deterrence/btn_Confirm"));
  Run(1);
  EXPECT_TRUE(culture.IsUnderAttack);
  EXPECT_EQ(Save().CurPower, 7);
  EXPECT_FALSE(finger.Sees("btn_DeterMenu"));

  ASSERT_TRUE(finger.WaitUntil([&] { return finger.Sees("btn_DeterMenu"); }, 15));
  // Plenty of energy rules out a shortage, so the refusal below can come only from the strike
  // already under way.
  GiveEnergy(1e9);
  OpenWindow(0);
  EXPECT_THAT(Read("tx_TipRedForce"), HasSubstr(Say("tx_UIDeter_SelfInfo2")));
  EXPECT_FALSE(finger.CanPress("win_Deterrence/btn_Unlock")) << "one strike at a time";
}

TEST_F(CultureTest, TheStrikeNoteNamesWhatTheRingIsShortOfAndByHowMuch) {
  const int frames = State().FacilityAt(Facility::StarCtrlFrame).NeedValue;
  const int overtakers = State().FacilityAt(Facility::FTLEjector).NeedValue;
  // The cases below use 2 and 3 as counts that fall short, which holds only if more than 3 of each
  // are needed.
  ASSERT_GT(frames, 3);
  ASSERT_GT(overtakers, 3);
  // "War Ring Frames" of "War Ring Frames {0} of {1}".
  const auto name_in = [](std::string_view key) {
    const std::string text = Say(key);
    return text.substr(0, text.find('{'));
  };
  const auto frames_short = [&](int built) {
    return engine::Format(Say("tx_UIDeter_ShortFrames"), built, frames);
  };
  const auto overtakers_short = [&](int built) {
    return engine::Format(Say("tx_UIDeter_ShortOvertakers"), built, overtakers);
  };
  // Each case gives the built counts, the notes that must appear and the names that must not. With
  // frames complete and 2 overtakers, only the overtakers may be named. The last case has one
  // overtaker too many, so a surplus must not be reported as a shortage. Unnamed holds just the
  // wording before the number, so the name is caught whatever count follows it.
  const struct {
    int Frames, Overtakers;
    std::vector<std::string> Named, Unnamed;
  } kCases[] = {
      {0, 0, {frames_short(0), overtakers_short(0)}, {}},
      {frames, 2, {overtakers_short(2)}, {name_in("tx_UIDeter_ShortFrames")}},
      {3, overtakers + 1, {frames_short(3)}, {name_in("tx_UIDeter_ShortOvertakers")}},
  };
  OpenWindow(0);
  for (const auto& test : kCases) {
    State().SetFacilityCount(Facility::StarCtrlFrame, test.Frames);
    State().SetFacilityCount(Facility::FTLEjector, test.Overtakers);
    Run(0.1);
    const std::string note = Read("txt_TipAttack");
    for (const std::string& named : test.Named) EXPECT_THAT(note, HasSubstr(named)) << test.Frames;
    for (const std::string& unnamed : test.Unnamed) EXPECT_THAT(note, Not(HasSubstr(unnamed))) << test.Frames;
  }
  State().SetFacilityCount(Facility::StarCtrlFrame, frames);
  State().SetFacilityCount(Facility::FTLEjector, overtakers);
  Run(0.1);
  EXPECT_EQ(Read("txt_TipAttack"), Say("tx_UIDeter_AttackTip"));
}

TEST_F(CultureTest, TheWindowKeepsToItsCivilisationAndClosesWhenThatLeaves) {
  OpenWindow(1);
  // The other civilisation leaves first. A window tied to a position among those present, rather
  // than to civilisation 1, would change its title here.
  State().ShowCulture(0, false);
  Run(1);
  EXPECT_THAT(Read("tx_Title"), HasSubstr(Say("tx_Culture_1_Name")));
  State().ShowCulture(1, false);
  Run(1);
  EXPECT_FALSE(finger.Sees("win_Deterrence"));
}

// Their strike is seen where it lands, and a tap that was on its way to the dimmed crank as the window went
// is not taken for a turn, however long the frames.
TEST_F(CultureTest, TheWindowStepsAsideForTheirStrikeAndOpensAgainAtATap) {
  Info_Culture& culture = *State().CurCulture[0];
  OpenWindow(0);
  // The second pass repeats the strike with half-second frames. It relies on the press at the end
  // of the first pass to have the window open again.
  for (const float frame : {kFrameSeconds, 0.5f}) {
    // With no time left the strike is due at once, so the single Frame below is enough for it to
    // land.
    culture.Time_Attack = 0;
    State().AttackStart(culture);
    const int turns = Save().ClickNum;
    const int hits = Save().UnderAttackNum;
    Frame(frame);
    ASSERT_EQ(Save().UnderAttackNum, hits + 1) << "their strike has not landed";
    EXPECT_FALSE(finger.Sees("win_Deterrence")) << frame;
    finger.QueueTap(finger.Get("btn_Main"));
    Frame(frame);
    Run(1);
    EXPECT_EQ(Save().ClickNum, turns) << frame;
    Press("btn_Deter_0");
    EXPECT_THAT(Read("tx_Title"), HasSubstr(Say("tx_Culture_0_Name"))) << frame;
  }
}

// Wherever the player sits when their strike lands, the scene comes into view for it; the windows that
// stepped aside open again as before.
TEST_F(CultureTest, TheirStrikeLandsInViewFromEveryPageAndWindow) {
  // Each step starts from wherever the strike before it left the player, which the loop requires
  // to be the ship page.
  const std::vector<std::pair<const char*, std::function<void()>>> places = {
      {"workshop", [&] { TurnTo(kShop); }},
      {"settings", [&] { OpenSettings(); }},
      {"log entry",
       [&] {
         State().ShowloggerItem(0, true);
         TurnTo(kCentre);
         Press("btn_CentreLogger");
         finger.Press(finger.ScrollToRow(finger.Get<ui::List>("list_Logger"), 0));
         Run(0.5);
       }},
      {"boost window",
       [&] {
         TurnTo(kShip);
         Press("btn_AdvClick");
       }},
  };
  Info_Culture& culture = *State().CurCulture[0];
  for (const auto& [place, go] : places) {
    go();
    const int hits = Save().UnderAttackNum;
    culture.Time_Attack = 0;
    State().AttackStart(culture);
    Frame();
    ASSERT_EQ(Save().UnderAttackNum, hits + 1) << place << ": their strike has not landed";
    Run(0.5);
    EXPECT_TRUE(finger.CanPress("btn_Main")) << place << ": the ship page is not in view";
    // The three names are checked after each strike, so a window from an earlier place that comes
    // back unasked is noticed too.
    for (const char* window : {"win_LoggerData", "win_Advertising", "page_Setting"}) {
      EXPECT_FALSE(finger.Sees(window)) << place << ": " << window;
    }
  }
  Press("btn_AdvClick");
  EXPECT_TRUE(finger.Sees("win_Advertising"));
}

TEST_F(CultureTest, AHitWithoutCoverLeadsBackToTheCheckpoint) {
  // Leaves an event waiting, so the check for win_PopEvent at the end shows that the return to the
  // checkpoint does not bring its window along.
  Save().CurPopEventIdnex = 0;
  Run(100);
  const std::string late = Read("txt_Time");
  Save().UnderAttackNum = 1;
  ModelManager::Instance().WarRingUnderAttack(nullptr, nullptr, false);
  ASSERT_TRUE(finger.WaitUntil([] { return Save().RevertTime == 1; }, 60));
  ASSERT_TRUE(finger.WaitUntil([&] { return finger.CanPress("btn_Main"); }, 15));
  Run(1.1);
  // This compares texts character by character, which orders times correctly only while both are
  // written with the same layout and width.
  EXPECT_LT(Read("txt_Time"), late);
  EXPECT_FALSE(finger.Sees("win_PopEvent"));
  EXPECT_FALSE(finger.Sees("btn_DeterMenu"));
}

}  // namespace
}  // namespace velmora
