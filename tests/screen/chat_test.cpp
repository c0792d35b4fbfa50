/*
 * Reads and taps the chat as a player would, through the finger, while the story runs on
 * underneath. Most tests start a voyage, let Tell() carry the story from one row to another, and
 * then look at the list or at the way to its newest line. Line() links the two sides: it finds a
 * row in the state and scrolls the list to the same position. The tests of that button also run in
 * several window sizes and languages.
 */
#include <gmock/gmock.h>

#include "engine/ui/main_stage.h"
#include "tests/screen/screen_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

class ChatTest : public ScreenTest {
 protected:
  ui::List& Chat() { return finger.Get<ui::List>("list_Dialogbox"); }

  ui::Container& Line(int id, ItemType type) {
    const auto& lines = State().CurChatItemInfo;
    // The ID alone is not enough: a choice and the answer that it leaves in the chat share one, as
    // with row 148, and differ in type.
    const auto found = std::ranges::find_if(
        lines, [&](const auto* line) { return line->ID == id && line->CurType == type; });
    if (found == lines.end()) throw OutOfReach("line " + std::to_string(id) + " is not in the chat");
    // The row's place in the state is used as its place in the list, so the two must have the same
    // order.
    return finger.ScrollToRow(Chat(), static_cast<int>(found - lines.begin()));
  }

  // Lets the story run by itself from one row to a later one.
  void Tell(int from, int to) {
    // Row `to` has to be one that the story comes to within 60 seconds, because the index is
    // compared for equality. The 0.7 seconds after it let the list settle.
    State().ShowChatItem(from, true);
    ASSERT_TRUE(finger.WaitUntil([to] { return Save().CurChatIndex == to; }, 60));
    Run(0.7);
  }

  // The reader turns to the ship while the chat goes on, and comes back to lines below the view.
  void ComeBackToNewLines() {
    // Rows 124 to 150 fill the chat while it is being watched, and rows 159 to 166 arrive while
    // the ship is shown, which is why the way to the newest line appears on return.
    BeginVoyage();
    Tell(124, 150);
    TurnTo(kShip);
    Tell(159, 166);
    TurnTo(kChat);
  }
};

TEST_F(ChatTest, AChoiceIsAnsweredOnceHoweverFastItIsTapped) {
  BeginVoyage();
  Tell(147, 150);
  // Both taps are queued before any time runs, so the second arrives before the chat has redrawn
  // itself after the first.
  finger.QueueTap(Line(148, ItemType::Item_PlayerChoose));
  finger.QueueTap(Line(149, ItemType::Item_PlayerChoose));
  Run(0.5);
  ASSERT_EQ(Save().AddPlayerItems.size(), 1);
  EXPECT_FALSE(State().AllChatItemInfo[154]->IsShow) << "the second option's branch";
  // The option is written with "> " in front and the player's line in the chat without it, so the
  // sign is put back for the comparison.
  const std::string option = Say(Save().AddPlayerItems[0].CurChatInfo);
  EXPECT_EQ("> " + Line(148, ItemType::Item_PlayerImport).Child<ui::Text>("txt_PlayerImport").GetText(),
            option);
}

// Nobody has turned the crank, so the ship's first call starts over: its lines fade away together and the
// first comes back, rather than all but one vanishing in a frame.
TEST_F(ChatTest, TheFirstCallFadesAwayBeforeItStartsOver) {
  Begin();
  ASSERT_TRUE(finger.WaitUntil([] { return Save().CurChatIndex == 8; }, 60));
  // The state drops its lines first, while the list still shows them and fades. From here on the
  // two differ, until the check of their counts at the end.
  ASSERT_TRUE(finger.WaitUntil([] { return State().CurChatItemInfo.size() <= 1; }, 10));
  std::vector<float> fading;
  for (int frame = 0; frame < 30; ++frame, Frame()) {
    // Samples are taken only while more than one old line is in view. At least 20 of the 30 frames
    // must have them, with an alpha that does not rise on the way.
    if (Chat().RowsInView().size() > 1) fading.push_back(Chat().Alpha());
  }
  ASSERT_GE(fading.size(), 20u) << "the lines were gone at once";
  EXPECT_TRUE(std::ranges::is_sorted(fading, std::greater{}));
  EXPECT_LT(fading.back(), 0.2f);
  Run(0.5);
  EXPECT_EQ(Chat().Count(), std::ssize(State().CurChatItemInfo));
  EXPECT_EQ(Chat().Alpha(), 1);
}

TEST_F(ChatTest, OnlyTheFirstLineOfARunNamesItsSpeaker) {
  BeginVoyage();
  Tell(144, 150);
  ui::Container& first = Line(144, ItemType::Item_NpcImport);
  EXPECT_TRUE(first.Child("lod_NPCIcon").IsShown());
  EXPECT_EQ(first.Child<ui::Text>("txt_Speaker").GetText(), Say("tx_Speaker_ronke"));
  ui::Container& second = Line(145, ItemType::Item_NpcImport);
  EXPECT_FALSE(second.Child("lod_NPCIcon").IsShown());
  EXPECT_FALSE(second.Child("txt_Speaker").IsShown());
}

TEST_F(ChatTest, AFoldedTextOpensAndCloses) {
  BeginVoyage();
  Tell(140, 150);
  // Looks the button up anew for each use, which also scrolls its row back into view before it is
  // pressed.
  const auto unfold = [&]() -> ui::Button& {
    return Line(140, ItemType::Item_NpcImport).Child<ui::Button>("btn_OpenContent");
  };
  finger.Press(unfold());
  Run(0.5);
  // Row 141 holds the folded text and joins the chat only while it is open.
  EXPECT_NE(Line(141, ItemType::Item_TxtContent).Child<ui::Text>("txt_Content").GetText(), "");
  EXPECT_EQ(unfold().Title(), Say("tx_UICommon_HideContent"));
  finger.Press(unfold());
  EXPECT_FALSE(State().AllChatItemInfo[141]->IsShow);
  EXPECT_EQ(unfold().Title(), Say("tx_UICommon_OpenContent"));
  EXPECT_EQ(Save().CurChatIndex, 150) << "reading does not move the story";
}

TEST_F(ChatTest, TheWatchLogButtonTellsWhetherThePageOfThisRevertIsOpen) {
  BeginWarVoyage();
  Tell(2580, 2584);
  const auto unfold = [&]() -> ui::Button& {
    return Line(2580, ItemType::Item_NpcImport).Child<ui::Button>("btn_OpenContent");
  };
  for (const int reverts : {1, 2}) {
    Save().RevertTime = reverts;
    // Each revert has a page of its own: the first opens row 2582 and the second row 2583.
    const int page = 2581 + reverts;
    finger.Press(unfold());
    Run(0.5);
    ASSERT_TRUE(State().AllChatItemInfo[page]->IsShow) << reverts << " reverts";
    EXPECT_EQ(unfold().Title(), Say("tx_UICommon_HideContent")) << reverts << " reverts";
    EXPECT_EQ(unfold().GetController("button").Page(), 1) << reverts << " reverts";
    // Closes the page again, so that the next round starts with the button folded.
    finger.Press(unfold());
    Run(0.5);
    EXPECT_EQ(unfold().Title(), Say("tx_UICommon_OpenContent")) << reverts << " reverts";
  }
}

TEST_F(ChatTest, FollowsNewLinesButLeavesAReaderInPeace) {
  BeginVoyage();
  Tell(124, 150);
  EXPECT_TRUE(Chat().IsAtEnd());
  // Shows that the chat is longer than its view. If it all fitted, being at the end would prove
  // nothing.
  EXPECT_GT(Chat().ScrollPosition(), 0);

  finger.Swipe(Chat(), {0, 800});
  const int reading = Chat().FirstInView();
  // New lines come in below while the reader is further up. The first line in view must stay the
  // same, and the button offers the way down instead.
  Tell(159, 182);
  EXPECT_EQ(Chat().FirstInView(), reading);
  EXPECT_TRUE(finger.CanPress("btn_Bottom"));
}

TEST_F(ChatTest, FollowsAScreenfulThatArrivesAtOnce) {
  BeginVoyage();
  Tell(124, 150);
  // Sets eight rows directly in the state and asks for one refresh, so the list gets them all
  // together instead of one by one as Tell() would bring them.
  for (int row = 152; row < 160; ++row) State().AllChatItemInfo[row]->IsShow = true;
  State().NeedRefresh_Chat = true;
  Run(1.5);
  EXPECT_TRUE(Chat().IsAtEnd());
}

TEST_F(ChatTest, TheWayToTheNewestLineHidesNoLine) {
  ComeBackToNewLines();
  ASSERT_TRUE(finger.Sees("btn_Bottom"));
  const ui::Rect shared = finger.Get("btn_Bottom").Bounds().Within(Chat().Bounds());
  EXPECT_TRUE(shared.IsEmpty()) << "the button lies over the chat";
}

// The chat's way to its newest line, at the sizes of a phone, a small phone and a desktop window, in each
// language: once the opening has turned to the ship and the crank's caption is showing, and later on.
class NewestLineTest : public ChatTest,
                       public testing::WithParamInterface<std::tuple<glm::ivec2, engine::SystemLanguage>> {
 protected:
  // The window and the language are set before the test body calls Begin(), so the screen is laid
  // out for them from the start.
  void SetUp() override {
    Screen.Pixels = std::get<0>(GetParam());
    Device.Language = std::get<1>(GetParam());
  }

  void ExpectTheWayIsTheChatsOwnAndHidesNothing(const std::string& when) {
    ASSERT_TRUE(finger.Sees("btn_Bottom")) << when;
    ui::Widget& way = finger.Get("btn_Bottom");
    const ui::Rect page = finger.Get<ui::Pager>("list_Page").ChildAt(kChat).Bounds();
    // Cutting the button to the page must leave it unchanged, which holds only if it lies wholly
    // inside.
    EXPECT_EQ(way.Bounds().Within(page), way.Bounds()) << when << ": it lies outside the chat page";
    EXPECT_TRUE(way.Bounds().Within(Chat().Bounds()).IsEmpty()) << when << ": it lies over the chat";
    // Reports every hidden widget without stopping, so one run names them all.
    for (const ui::Widget* other : Beneath(way)) ADD_FAILURE() << when << ": it lies over " << other->Path();
  }

 private:
  // The words and the controls that the widget hides.
  std::vector<ui::Widget*> Beneath(ui::Widget& widget) {
    std::vector<ui::Widget*> found = finger.Pressable();
    Gather(ui::TheStage().Root(), found);
    // Drops the button's own parts, the containers that hold it, and whatever does not overlap it
    // in view. What is left is really covered.
    std::erase_if(found, [&](ui::Widget* other) {
      return other->IsWithin(widget) || widget.IsWithin(*other) ||
             other->BoundsInView().Within(widget.Bounds()).IsEmpty();
    });
    return found;
  }
  static void Gather(ui::Container& parent, std::vector<ui::Widget*>& texts) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
      ui::Widget& child = parent.ChildAt(i);
      // An invisible or fully transparent widget is skipped with everything inside it, since its
      // words cannot be seen.
      if (!child.IsVisible() || child.Alpha() == 0) continue;
      if (const auto* text = dynamic_cast<ui::Text*>(&child); text && !text->GetText().empty())
        texts.push_back(&child);
      if (ui::Container* inner = child.AsContainer()) Gather(*inner, texts);
    }
  }
};

TEST_P(NewestLineTest, TheWayToTheNewestLineIsTheChatsOwnAndHidesNothing) {
  Begin();
  ASSERT_TRUE(finger.WaitUntil([] { return Save().CurChatIndex >= 3; }, 30));
  Run(0.6);
  Press("btn_Main");
  ASSERT_TRUE(finger.WaitUntil([] { return State().CurPageIndex == kShip; }, 5));
  const std::size_t left_at = State().CurChatItemInfo.size();
  // Taps until the chat has gained four lines since the reader left it, so that there are new ones
  // to go down to. The limit of 60 keeps the loop from running on if none come.
  for (int tap = 0; tap < 60 && State().CurChatItemInfo.size() < left_at + 4; ++tap) Press("btn_Main");
  TurnTo(kChat);
  ASSERT_TRUE(finger.Sees("tip_KeepTap"));
  ExpectTheWayIsTheChatsOwnAndHidesNothing("in the opening");

  // This starts a voyage of its own, so the second check does not build on the lines of the
  // opening.
  ComeBackToNewLines();
  ExpectTheWayIsTheChatsOwnAndHidesNothing("later");
}

// Three window sizes in three languages make nine runs.
INSTANTIATE_TEST_SUITE_P(Windows, NewestLineTest,
                         testing::Combine(testing::Values(glm::ivec2{540, 960}, glm::ivec2{382, 678},
                                                          glm::ivec2{1000, 800}),
                                          testing::Values(engine::SystemLanguage::ChineseSimplified,
                                                          engine::SystemLanguage::ChineseTraditional,
                                                          engine::SystemLanguage::Other)));

// The button takes room from the foot of the list, and gives it back at the end, where the reader goes by a
// press of it or by the wheel.
class GoingDownTest : public ChatTest, public testing::WithParamInterface<bool> {};

TEST_P(GoingDownTest, TheLinesStayWhereTheyAreWhenTheWayToTheNewestLineGoes) {
  ComeBackToNewLines();
  ASSERT_TRUE(finger.Sees("btn_Bottom"));
  // True goes down by the button and false by scrolling to the last row, as the wheel would.
  if (GetParam()) {
    finger.Press("btn_Bottom");
  } else {
    finger.ScrollToRow(Chat(), Chat().Count() - 1);
  }
  float before = Chat().ScrollPosition();
  for (int frame = 0; frame < 180 && finger.Sees("btn_Bottom"); ++frame) {
    // Read before each frame, so at the end of the loop it holds the position from the last frame
    // in which the button was still there. The list grows as the button goes, and the lines must
    // not shift by more than half a unit.
    before = Chat().ScrollPosition();
    Frame();
  }
  ASSERT_FALSE(finger.Sees("btn_Bottom"));
  EXPECT_TRUE(Chat().IsAtEnd());
  EXPECT_NEAR(Chat().ScrollPosition(), before, 0.5f) << "the lines move as the button goes";
}

INSTANTIATE_TEST_SUITE_P(ByTheButtonAndByTheWheel, GoingDownTest, testing::Bool());

TEST_F(ChatTest, NewsReachesTheOtherPagesAndLeadsBack) {
  BeginVoyage();
  TurnTo(kShip);
  EXPECT_FALSE(finger.CanPress("btn_NewInfo"));
  Tell(124, 150);
  // Row 150 leaves the choice between 148 and 149 open, so the news names both new lines and a
  // choice.
  EXPECT_EQ(Read("txt_News"), Say("tx_DataMana_NewInfo") + Say("tx_DataMana_NewChoice"));
  TurnTo(kChat);
  Press("btn_Bottom");
  Run(1);
  EXPECT_TRUE(Chat().IsAtEnd());
  EXPECT_FALSE(finger.Sees("btn_Bottom"));

  TurnTo(kShop);
  // The last three keys fill the gaps in the text of the first. A "{" left in the news would mean
  // that one of them was not filled.
  State().AddChatImport("tx_SystemInput_2", ItemType::Item_SystemImport, 0, "tx_Culture_0_Name",
                        "tx_Tag_0_Title", "tx_Tag_0_Info");
  Run(0.5);
  EXPECT_THAT(Read("txt_News"), HasSubstr(Say("tx_Culture_0_Name")));
  EXPECT_THAT(Read("txt_News"), Not(HasSubstr("{")));
  Press("btn_NewInfo");
  EXPECT_EQ(State().CurPageIndex, kChat);
  const std::string line = Chat().RowsInView().back()->Child<ui::Text>("txt_SystemImport").GetText();
  EXPECT_THAT(line, HasSubstr(Say("tx_Tag_0_Title")));
  EXPECT_THAT(line, testing::EndsWith("\n\n" + Say("tx_Tag_0_Info")));
}

}  // namespace
}  // namespace velmora
