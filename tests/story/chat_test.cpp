/*
 * Plays the story's chat and checks how rows follow each other, wait for the player or a
 * condition, and come back after reopening. Row() is the story's position and Listed() the visible
 * rows; they can differ, since unfolded texts and system lines do not move the story on. Step()
 * and Play() run timers and rules, while Time.Jump() only moves the clock until a frame follows.
 * Choices are answered through ChatItemActions.Run(), as a press would, or by a timer.
 */
#include "tests/support/rules_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Chat : public RulesTest {
 protected:
  static int Row() { return Data().CurChatIndex; }
  static std::vector<int> Listed() { return Ids(Game().CurChatItemInfo); }
  // Two frames are enough for the other options to follow the first: OpenChoice(13) leaves Row()
  // at 15.
  void OpenChoice(int first_option) {
    Game().ShowChatItem(first_option, true);
    Step();
    Step();
  }
};

TEST_F(Chat, TheIntroductionLoopsUntilThePlayerTaps) {
  int pops = 0, pushes = 0;
  Game().SetBtnEffects(
      {}, [&] { ++pops; }, [&] { ++pushes; }, {}, {});
  Step();
  EXPECT_FALSE(Game().IsAllowClick);
  Play(7);
  EXPECT_THAT(Listed(), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_TRUE(Game().IsAllowClick);
  // The loop must take rows away and add them again, counted by the pop and push callbacks, and
  // end with the same six rows. Only the tap below lets the story go on, to row 9 and a second
  // page.
  Play(17);
  EXPECT_EQ(pushes, 1);
  EXPECT_EQ(pops, 2);
  EXPECT_THAT(Listed(), ElementsAre(0, 1, 2, 3, 4, 5));

  Game().ClickAdd();
  Play(3);
  EXPECT_EQ(Row(), 9);
  EXPECT_EQ(Data().PageCount, 2);
  Game().ClickAdd(), Game().ClickAdd();
  Step();
  EXPECT_EQ(Row(), 10);
}

TEST_F(Chat, RowsFollowAtTheChosenSpeed) {
  Data().ChatPageDelay = 2;
  Game().ShowChatItem(20, true);
  // With a delay of 2 seconds, row 20 is still current at 1.9 and row 21 has come by 2.4. The
  // margins keep the check clear of frame rounding.
  Play(1.9);
  EXPECT_EQ(Row(), 20);
  Play(0.5);
  EXPECT_EQ(Row(), 21);
}

TEST_F(Chat, AnAnswerReplacesTheOptionsAndOnlyTheFirstPressCounts) {
  Game().ShowChatItem(275, true);
  OpenChoice(276);
  EXPECT_THAT(Listed(), ElementsAre(275, 276, 277, 278));
  Game().ChatItemActions.Run(276);
  // This press comes before the next frame has removed the other options. It must change nothing:
  // the list shows row 280 after option 276, which stays as the player's own line.
  Game().ChatItemActions.Run(277);
  Step();
  EXPECT_THAT(Listed(), ElementsAre(275, 276, 280));
  EXPECT_EQ(Game().CurChatItemInfo[1]->CurType, ItemType::Item_PlayerImport);
  EXPECT_TRUE(Data().IsChoiceModeOne);
  EXPECT_EQ(Data().DelayInfo[2], 0);
}

TEST_F(Chat, AnOpenChoiceAnswersItselfAFullDelayAfterReopeningWithoutSettingItsFlag) {
  OpenChoice(2933);
  // The choice has been open for 290 seconds when the game closes, but the wait starts over: 299
  // seconds after reopening it is still open, and 2 more answer it. The automatic answer leaves
  // IsChoiceModeOne false.
  Play(290, 1);
  SaveAndReopen();
  Play(299, 1);
  EXPECT_EQ(Row(), 2935);
  Play(2);
  EXPECT_TRUE(Data().ItemChatInfos[2961]);
  EXPECT_EQ(Data().AddPlayerItems.size(), 1U);
  EXPECT_FALSE(Data().IsChoiceModeOne);
}

TEST_F(Chat, ATimerAnswersOnlyTheChoiceThatArmedIt) {
  OpenChoice(46);
  // The first choice is answered by hand after 30 seconds. If its timer lived on, it could answer
  // the second choice early; that one must stay open for 59 seconds and be answered shortly after
  // 60.
  Play(30);
  Game().ChatItemActions.Run(47);
  OpenChoice(87);
  Play(59);
  EXPECT_EQ(Row(), 89);
  Play(1.3);
  EXPECT_EQ(Row(), 97);
}

TEST_F(Chat, WithoutAutoReplyAChoiceStaysOpen) {
  Data().IsAutoReply = false;
  OpenChoice(13);
  Play(10);
  EXPECT_EQ(Row(), 15);
  EXPECT_EQ(Data().DelayInfo[2], 0);
}

TEST_F(Chat, SystemLinesKeepTheirPlaceAndWinTheTicker) {
  Game().IsReceiveNews = true;
  OpenChoice(46);
  EXPECT_EQ(Game().NewInfo, "tx_DataMana_NewChoice");
  Game().AddChatImport("tx_SystemInput_1", ItemType::Item_SystemImport);
  // The answer comes after the system line, yet the ticker must keep the system line. The list has
  // to read the same before and after reopening.
  Game().ChatItemActions.Run(46);
  Step();
  EXPECT_EQ(Game().NewInfo, "tx_SystemInput_1");
  EXPECT_THAT(Listed(), ElementsAre(46, 48, 50));
  SaveAndReopen();
  EXPECT_THAT(Listed(), ElementsAre(46, 48, 50));
}

TEST_F(Chat, ALineAfterANoticeShowsItsSpeakerAgain) {
  // The record is looked up on each call, because reopening starts the rules anew.
  const auto line = [](int row) { return Game().AllChatItemInfo[row]->As<Item_NpcImport>(); };
  Data().ChatPageDelay = 2;
  Game().ShowChatItem(31, true);
  Play(2.5);
  Game().AddChatImport("tx_Upgrade_27_Text", ItemType::Item_SystemImport);
  Play(2);
  // The notice carries the id of the row it follows, so 32 appears twice. Row 32 comes straight
  // after 31 and hides its speaker, while 33 comes after the notice and shows it.
  ASSERT_THAT(Listed(), ElementsAre(31, 32, 32, 33));
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "reopened" : "as it came");
    EXPECT_FALSE(line(32)->IsFirst);
    EXPECT_TRUE(line(33)->IsFirst);
    EXPECT_EQ(line(33)->IconURL, "ui://portrait/ronke");
    SaveAndReopen();
  }
}

TEST_F(Chat, AFoldedTextTogglesRemembersRevertsAndClosesOnReopening) {
  Game().ShowChatItem(2580, true);
  const auto toggle = [&] {
    Game().ChatItemActions.Run(2580);
    // A frame of zero length applies the press without letting time pass for the story.
    Step(0);
    return Listed();
  };
  EXPECT_THAT(toggle(), ElementsAre(2580, 2581));
  EXPECT_THAT(toggle(), ElementsAre(2580));
  // From here the same row unfolds to 2583 instead of 2581. The story's position stays at 2580
  // throughout.
  Data().RevertTime = 3;
  EXPECT_THAT(toggle(), ElementsAre(2580, 2583));
  EXPECT_TRUE(Game().AllAchieve[Achieve::RevertedTwice].IsActive);
  EXPECT_EQ(Row(), 2580);
  SaveAndReopen();
  EXPECT_THAT(Listed(), ElementsAre(2580));
}

TEST_F(Chat, AGateHoldsUntilExactlyItsCondition) {
  // Nearly must leave the gate shut and Enough must open it. Row 1171 holds for 598 seconds and
  // opens after 2 more; row 4504 holds at 41.9 added power and opens at 42.1. Next is not always
  // the following row: 362 leads to 391.
  const struct {
    int Row;
    Action Nearly, Enough;
    int Next;
  } gates[] = {
      {362, [] {}, [] { Game().BuyPlan(9); }, 391},
      {399, [] { Game().RefreshCurStarIndex(2); }, [] { Data().IsWarp = true; }, 400},
      {1009, [] { Data().CurUnlockPlanetNum = 3; }, [] { GameManager::Instance().IsOpenAdv = false; }, 1010},
      {1106, [] { Game().SetFacilityCount(14, 5); }, [] { Game().SetFacilityCount(14, 6); }, 1107},
      {1171, [&] { Time.Jump(598); }, [&] { Time.Jump(2); }, 1172},
      {1241, [] { Game().BuyPlan(25); }, [&] { Time.Jump(60); }, 1242},
      {4296, [] { Game().AttackStart(*Game().AllCulture[7]); }, [] { Game().AllCulture[7]->IsDead = true; },
       4297},
      {4504, [] { Game().AddPower(41.9); }, [] { Game().AddPower(0.2); }, 4505},
  };
  for (const auto& gate : gates) {
    // Each gate gets a newly opened game. The actions look up Game() and Data() when they run, so
    // they act on that game and not on the one open when the table was built.
    Open();
    Game().SetPower(100);
    Game().ShowChatItem(gate.Row, true);
    gate.Nearly();
    Step();
    EXPECT_EQ(Row(), gate.Row);
    gate.Enough();
    Step();
    EXPECT_EQ(Row(), gate.Next);
  }
}

TEST_F(Chat, TheNewRoundsBonusEndsAtItsRow) {
  // RestartMulRstIndex names the row that ends the bonus: the multiple is still 3 at row 20 and
  // falls to 1 at row 21.
  Data().ADVRestartMultiple = 3, Data().RestartMulRstIndex = 21;
  Game().ShowChatItem(20, true);
  EXPECT_EQ(Data().ADVRestartMultiple, 3);
  Game().ShowChatItem(21, true);
  EXPECT_EQ(Data().ADVRestartMultiple, 1);
}

TEST_F(Chat, TheEndingFollowsFromTheReapingsAndTheFriendsLeft) {
  // Before any ending is reached the result is null, and merely asking must report nothing.
  EXPECT_EQ(Game().GetCurEndCreditsInfo(), nullptr);
  EXPECT_THAT(Asked, IsEmpty());
  Game().ShowStarMap(5, true);
  Game().ShowStarMap(17, true);
  // Row 4506 divides between 4 and 5 reapings. Row 4515 gives ending 1 for 3 reapings if culture 6
  // lives, ending 0 if it is dead or for 4 and 5 reapings, and ending 2 for 6.
  const struct {
    int Row, Reapings;
    bool FriendDead;
    int Ending;
  } cases[] = {{4506, 4, false, 3}, {4506, 5, false, 4}, {4515, 3, false, 1}, {4515, 3, true, 0},
               {4515, 4, false, 0}, {4515, 5, false, 0}, {4515, 6, false, 2}};
  for (const auto& each : cases) {
    Game().KillNum = each.Reapings;
    Game().AllCulture[6]->IsDead = each.FriendDead;
    Game().ShowChatItem(each.Row, true);
    EXPECT_EQ(Game().GetCurEndCreditsInfo()->ID, each.Ending) << each.Row << " after " << each.Reapings;
  }
  EXPECT_FALSE(Data().IsWarp);
  EXPECT_EQ(Asked.back(), R"(end{"curEnd":"大反冲"})");
}

}  // namespace
}  // namespace velmora
