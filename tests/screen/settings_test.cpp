/*
 * Exercises the settings panel: its entries, option controls, renaming, sharing, remote switches
 * and restart. SetUp starts each test from a voyage; the test then opens the panel, presses
 * entries by their position, and checks the labels, the saved record or the calls the test phone
 * has logged. Tests that change files or web answers call Reopen afterwards, so that the next
 * opening takes them up. Where single frames matter they use finger directly, as the fixture's
 * Press also runs 0.6 seconds.
 */
#include <gmock/gmock.h>

#include "engine/ui/snapshot.h"
#include "foundation/util.h"
#include "tests/screen/screen_test.h"

namespace velmora {
namespace {

class SettingsTest : public ScreenTest {
 protected:
  // The order must match the children of list_Btn, because PressEntry passes the value to ChildAt.
  // A hidden entry keeps its place, so kExit stays the same child whether or not kShare is shown.
  enum Entry { kAchievements, kOptions, kPrivacy, kAgreement, kCommunity, kShare, kIdentity, kExit };

  void SetUp() override { BeginVoyage(); }

  void PressEntry(Entry entry) {
    finger.Press(finger.Get<ui::Container>("list_Btn").ChildAt(entry));
    Run(0.5);
  }

  void Rename(std::string_view name) {
    Press("btn_Rename");
    finger.Type(name);
    Press("btn_ConfirmRename");
  }

  // Every text and picture of the panel, shown or not, by its place in the tree. Rows are left out, because
  // those that wait to be reused keep what they last showed.
  std::map<std::string, std::string> Wording() {
    std::map<std::string, std::string> wording;
    finger.Get("btn_Return").GetStage().Root().ForEachDescendant([&](ui::Widget& widget) {
      const auto* text = dynamic_cast<ui::Text*>(&widget);
      if (!text || widget.Name() == "txt_Time") return;
      for (ui::Widget* above = widget.Parent(); above; above = above->Parent()) {
        // A Pager is let through although it may also cast to List: its children are the pages,
        // not reused rows.
        if (dynamic_cast<ui::List*>(above) && !dynamic_cast<ui::Pager*>(above)) return;
      }
      wording[widget.Path()] += text->GetText();
    });
    return wording;
  }
};

TEST_F(SettingsTest, TheReturnButtonUndoesOneStepAtATime) {
  TurnTo(kCentre);
  Press("btn_CentreLogger");
  State().ShowAchieve(34);
  OpenSettings();
  EXPECT_TRUE(finger.Sees("list_Btn/img_OutLine"));
  PressEntry(kAchievements);
  EXPECT_EQ(Read("page_Setting/Title"), Say("tx_User_Achieve"));
  Press("btn_Return");
  EXPECT_FALSE(finger.Sees("list_Btn/img_OutLine"));
  EXPECT_FALSE(Save().IsNewAchieve);

  PressEntry(kPrivacy);
  EXPECT_NE(Read("label_Info"), "");
  EXPECT_FALSE(finger.CanPress("btn_Return"));
  Press("win_UserInfo/btn_Close");
  PressEntry(kExit);
  EXPECT_EQ(Phone.Sdk().ExitDialogs, 1);

  // Two quick taps on return: the first closes the settings, and the second must not go on to
  // close the logger beneath them.
  finger.QueueTap(finger.Get("btn_Return"));
  finger.QueueTap(finger.Get("btn_Return"));
  Run(1);
  EXPECT_FALSE(finger.Sees("page_Setting"));
  EXPECT_TRUE(finger.Sees("list_Logger"));
}

TEST_F(SettingsTest, AchievementsSeenFromTheBridgeAreNoLongerNew) {
  State().ShowAchieve(34);
  TurnTo(kCentre);
  Press("btn_CentreSetting");
  EXPECT_EQ(Read("page_Setting/Title"), Say("tx_User_Achieve"));
  Press("btn_Return");
  EXPECT_FALSE(Save().IsNewAchieve);
  Run(1);
  EXPECT_EQ(finger.Get("btn_Setting/shine").Alpha(), 0) << "the settings button still shines";
  OpenSettings();
  EXPECT_FALSE(finger.Sees("list_Btn/img_OutLine"));
}

// The settings come over the pages and go again without baring or veiling the scene in a frame. At the
// screen's edge, where neither has anything of its own, the veil drawn moves by little from frame to frame;
// over the chat, which is veiled as deeply, it stays as deep throughout.
TEST_F(SettingsTest, TheSceneIsNeverBaredOrVeiledAtOnceWhileTheSettingsComeAndGo) {
  ui::Widget& screen = finger.Get("GroupMain");
  const auto veil_at_edge = [&] {
    const engine::Picture drawn = ui::Render(screen, 0.05f);
    return static_cast<int>(drawn.Pixels[(static_cast<std::size_t>(drawn.Height / 2) * drawn.Width) * 4 + 3]);
  };
  // Opens the settings and closes them again, with the veil of every frame from just before.
  const auto veils = [&] {
    // The result has 161 values: one before any touch and 80 frames for each button. Taps are
    // queued because the fixture's Press would run frames that go unrecorded.
    std::vector<int> veils{veil_at_edge()};
    for (const char* button : {"btn_Setting", "btn_Return"}) {
      finger.QueueTap(finger.Get(button));
      for (int frame = 0; frame < 80; ++frame, Frame()) veils.push_back(veil_at_edge());
    }
    return veils;
  };
  const auto expect_no_step = [](const std::vector<int>& veils, std::string_view over) {
    for (std::size_t frame = 1; frame < veils.size(); ++frame) {
      // A step of 48 is about 19 percent of full opacity, so a deep veil switched on or off in one
      // frame would fail.
      EXPECT_LE(std::abs(veils[frame] - veils[frame - 1]), 48) << "frame " << frame << " over the " << over;
    }
  };
  const std::vector<int> over_chat = veils();
  EXPECT_GE(std::ranges::min(over_chat), 199);
  expect_no_step(over_chat, "chat");
  TurnTo(kShip);
  Run(1.5);
  const std::vector<int> over_ship = veils();
  // The check for steps alone would also pass if the settings did not open, so the veil must have
  // become deep at some point.
  EXPECT_GT(std::ranges::max(over_ship), 199) << "the settings stand on the pages' veil";
  expect_no_step(over_ship, "ship");

  // finger.Press is used here because the fixture's Press would run on until the fade had ended.
  finger.Press("btn_Setting");
  finger.Press("btn_Return");
  Frame();
  EXPECT_TRUE(finger.Sees("page_Setting")) << "it fades out";
  EXPECT_TRUE(finger.CanPress("btn_Setting")) << "while the pages beneath take presses";
  Run(0.5);
  EXPECT_FALSE(finger.Sees("page_Setting"));
}

TEST_F(SettingsTest, ControlsReachTheRecordAndComeBackFromIt) {
  OpenOptions();
  finger.Swipe(finger.Get("Slider_Music"), {-500, 0});
  finger.Swipe(finger.Get("Slider_Audio"), {500, 0});
  finger.Press("Slider_Speed");
  Press("btn_AutoReply");
  for (int press = 0; press < 6; ++press) Press("btn_PostLevel");
  // The first pass checks what the controls wrote, the second what the game loaded after Reopen.
  for (int opening = 0; opening < 2; ++opening) {
    EXPECT_EQ(Save().MusicVolume, 0);
    EXPECT_EQ(Save().AudioVolume, 1);
    EXPECT_NEAR(Save().ChatPageDelay, 1.4, 0.02);
    EXPECT_FALSE(Save().IsAutoReply);
    EXPECT_EQ(Save().PostLevel, 2);
    Reopen();
  }
}

TEST_F(SettingsTest, ChangingTheLanguageGivesWhatOpeningInItGives) {
  OpenOptions();
  const int first = Save().Language;
  for (int step = 1; step <= 3; ++step) {
    Press("btn_Language");
    // Three presses go once round the three languages: from 2 the steps give 0, 1 and 2 again.
    ASSERT_EQ(Save().Language, (first + step) % 3);
    EXPECT_EQ(Read("tip_Language"), Say("tx_UIPageSet_tipLG"));
    const auto changed = Wording();
    Reopen();
    OpenOptions();
    for (const auto& [path, text] : Wording()) EXPECT_EQ(changed.at(path), text) << path;
  }
}

TEST_F(SettingsTest, TheShipsNameIsPlainTextAndNeverABannedWord) {
  OpenOptions();
  // The name looks like markup and like a format placeholder, so either kind of processing on the
  // way to the label would change it. The refused second name must leave the first in the tracker.
  Rename("[b]{0}号");
  Rename("admin");
  EXPECT_EQ(Phone.Tracker().User.at("role_name"), engine::PropertyValue("[b]{0}号"));
  Press("btn_Return");
  Press("btn_Return");
  TurnTo(kShip);
  EXPECT_EQ(Read("txt_ShipName"), "\"[b]{0}号\"");
  EXPECT_FALSE(finger.Get<ui::Text>("txt_ShipName").ReadsMarkup());
}

TEST_F(SettingsTest, ABlankNameIsRefusedAsABannedOneIs) {
  OpenOptions();
  const std::string name = Save().CurShipName;
  // The last case holds ideographic spaces, so trimming ordinary spaces alone would let it
  // through.
  for (const char* blank : {"", "   ", "\u3000 \u3000"}) {
    Rename(blank);
    EXPECT_EQ(Save().CurShipName, name) << '"' << blank << '"';
    Press("btn_Rename");
    EXPECT_EQ(Read("txt_NameLength"), "0/24") << "the field is emptied";
    Press("btn_CancelRename");
  }
  Press("btn_Return");
  Press("btn_Return");
  TurnTo(kShip);
  EXPECT_EQ(Read("txt_ShipName"), '"' + name + '"');
}

TEST_F(SettingsTest, ABlankNameIsToldWhyItIsRefusedAndTheNoticeGoes) {
  OpenOptions();
  Rename("admin");
  EXPECT_FALSE(finger.Sees("name_toast")) << "a banned word passes without a word";
  Rename(" ");
  // Rename ends with 0.6 seconds of frames, so the notice has to outlast those, yet be gone 3
  // seconds later.
  ASSERT_TRUE(finger.Sees("name_toast"));
  EXPECT_EQ(Read("txt_NameRefused"), Say("tx_UIPageSet_txRenameBlank"));
  Run(3);
  EXPECT_FALSE(finger.Sees("name_toast"));
}

TEST_F(SettingsTest, ANameCountsItsRoomAndShowsWhenItIsFull) {
  OpenOptions();
  Press("btn_Rename");
  EXPECT_EQ(Read("txt_NameLength"), "0/24");
  // The typed name has 35 characters; the field keeps the first 24, which end after the Ket of
  // Kettle.
  finger.Type("The Long Patience of Kettle Harbour");
  EXPECT_EQ(Read("txt_NameLength"), "24/24");
  EXPECT_TRUE(finger.Sees("img_NameFull"));
  Press("btn_ConfirmRename");
  EXPECT_EQ(Save().CurShipName, "The Long Patience of Ket");
  Press("btn_Rename");
  EXPECT_EQ(Read("txt_NameLength"), "0/24");
  EXPECT_FALSE(finger.Sees("img_NameFull"));
}

TEST_F(SettingsTest, OnlyTheFirstCompletedShareIsRewarded) {
  OpenSettings();
  // One second away is too short to count as a share, so the gift is still there in the second
  // round; five seconds earn the 400.
  for (const double seconds_away : {1, 5}) {
    EXPECT_TRUE(finger.Sees("img_Gift"));
    PressEntry(kShare);
    Press("win_Ex/btn_Confirm");
    StayAway(seconds_away);
    Run(0.5);
  }
  EXPECT_EQ(Save().CurPower, 400);
  EXPECT_THAT(Read("win_Warning"), testing::HasSubstr("400"));
  Press("win_Warning/btn_Close");
  EXPECT_FALSE(finger.Sees("img_Gift"));
  PressEntry(kShare);
  StayAway(5);
  Run(0.5);
  // The count includes the attempt that was cut short: one without reward, one with, and this one
  // after.
  EXPECT_EQ(Phone.Sharing().Opened.size(), 3);
  EXPECT_EQ(Save().CurPower, 400);
}

// Quick double taps, as many players tap on a pad or a phone: the second tap is meant for what lay under the
// finger, never for what the first brought there or left uncovered.
TEST_F(SettingsTest, ADoubleTapOnAnEntryOpensItsViewAndMovesNothingInIt) {
  OpenSettings();
  const float volume = Save().AudioVolume;
  DoubleTapOver(finger.Get<ui::Container>("list_Btn").ChildAt(kOptions),
                finger.Get<ui::Container>("page_Setting").Child("Slider_Audio"));
  EXPECT_EQ(Read("page_Setting/Title"), Say("tx_User_GameSet"));
  EXPECT_EQ(Save().AudioVolume, volume);
}

TEST_F(SettingsTest, ADoubleTapThatConfirmsANameLeavesTheSwitchBeneathAlone) {
  OpenOptions();
  const bool auto_reply = Save().IsAutoReply;
  Press("btn_Rename");
  finger.Type("Lantern");
  DoubleTapOver(finger.Get("btn_ConfirmRename"), finger.Get("btn_AutoReply"));
  EXPECT_EQ(Save().CurShipName, "Lantern");
  EXPECT_FALSE(finger.Sees("btn_ConfirmRename"));
  EXPECT_EQ(Save().IsAutoReply, auto_reply);
}

TEST_F(SettingsTest, ADoubleTapOnSharePaysOnceAndTheEntryBeneathStaysShut) {
  OpenSettings();
  PressEntry(kShare);
  DoubleTapOver(finger.Get("win_Ex/btn_Confirm"), finger.Get<ui::Container>("list_Btn").ChildAt(kExit));
  StayAway(5);
  Run(0.5);
  EXPECT_EQ(Save().CurPower, 400);
  EXPECT_THAT(Read("win_Warning"), testing::HasSubstr("400"));
  EXPECT_EQ(Phone.Sharing().Opened.size(), 1);
  EXPECT_EQ(Phone.Sdk().ExitDialogs, 0);

  // Once rewarded, the entry shares at once, and its picture is taken with the interface out of the way.
  Press("win_Warning/btn_Close");
  ui::Widget& share = finger.Get<ui::Container>("list_Btn").ChildAt(kShare);
  // Given the same widget twice, the helper taps the middle of its visible part, and the two taps
  // may add only one share to the earlier one.
  DoubleTapOver(share, share);
  StayAway(5);
  Run(0.5);
  EXPECT_EQ(Phone.Sharing().Opened.size(), 2);
}

TEST_F(SettingsTest, TheRemoteSwitchesChooseTheEntriesThatLeadOutside) {
  OpenSettings();
  EXPECT_FALSE(finger.Get<ui::Container>("list_Btn").ChildAt(kCommunity).IsVisible());

  // Both the file and the web answer must be in place before Reopen. The config_server value
  // becomes the host of the address answered below, and group_key is what the community entry
  // passes on to join.
  Disk.Write(Device.DataFolder + "/services.json",
             R"({"config_server": "config.test", "group_key": "ours"})");
  Phone.Web().Answers["http://config.test/vq_game/config.json"] = {200, R"({"enableQQ": true})"};
  Reopen();
  OpenSettings();
  EXPECT_FALSE(finger.Get<ui::Container>("list_Btn").ChildAt(kShare).IsVisible());
  PressEntry(kCommunity);
  EXPECT_THAT(Phone.Sdk().GroupsJoined, testing::ElementsAre("ours"));
  PressEntry(kExit);
  EXPECT_EQ(Phone.Sdk().ExitDialogs, 1);
}

TEST_F(SettingsTest, NewYearIsAnnouncedAndASharedCardThenBringsItsStarChild) {
  Disk.Write(Device.DataFolder + "/services.json", R"({"time_server": "time.test"})");
  // The status is 403, yet the time in the body has to be used, or the greeting below would not
  // appear.
  Phone.Web().Answers["https://time.test/game_sdk/partner/manage/did2tsdid"] = {
      403, R"({"server_timestamp": 1613000000})"};
  State().RefreshCurStarIndex(2);
  // With IsShare set the reward counts as taken, so the entry shares at once and no win_Ex has to
  // be confirmed.
  Save().IsWarp = Save().IsShare = true;
  Reopen();
  EXPECT_EQ(Read("win_Tip"), Say("tx_User_TipNewYear"));
  Press("win_Tip/btn_Close");

  OpenSettings();
  PressEntry(kShare);
  StayAway(5);
  Run(0.5);
  EXPECT_TRUE(State().AllCollectItemInfo[kNewYearChild].IsActive);
}

TEST_F(SettingsTest, ARestartBeginsAgainWithABonusAndNoLeftovers) {
  GiveEnergy(500);
  TurnTo(kShop);
  Press("btn_Upgrade");
  OpenOptions();
  State().ShowCollectItem(0, true);
  Press("btn_Reset");
  Press("btn_CancelRst");
  EXPECT_EQ(Save().CurPower, 500);

  Press("btn_Reset");
  // The plain finger press leaves out the extra 0.6 seconds, so the date and the bonus are read
  // before the opening has gone on.
  finger.Press("btn_ConfirmRst");
  EXPECT_EQ(Read("txt_Time"), "0001.01.01");
  EXPECT_EQ(Save().ADVRestartMultiple, 3);
  EXPECT_EQ(Save().RestartMulRstIndex, kQuietRow);
  ASSERT_TRUE(finger.WaitUntil([] { return Save().IsStart; }, 15));
  Run(1);
  EXPECT_EQ(Guide(), "");
  EXPECT_EQ(Save().PageCount, 1);
  EXPECT_EQ(Read("txt_Power"), "0");
  EXPECT_FALSE(finger.Sees("page_Setting"));
  // The crank stays locked until the first guide overlay comes up, so the test waits for that
  // before it makes the new game's first turn.
  EXPECT_FALSE(finger.CanPress("btn_Main"));
  ASSERT_TRUE(finger.WaitUntil([&] { return Guide() == "tipmask_1"; }, 10));
  Press("btn_Main");
  EXPECT_EQ(Save().CurPower, 1);
}

}  // namespace
}  // namespace velmora
