#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/main_stage.h"
#include "foundation/game_manager.h"
#include "tests/screen/screen_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ShopTest : public ScreenTest {
 protected:
  void SetUp() override {
    BeginVoyage();
    TurnTo(kShop);
  }

  ui::Widget& OpenFacility(int id) { return Expand("list_Bulids", State().CurBuildItemInfo, id); }
  ui::Widget& OpenProject(int id) {
    State().ShowPlanItem(id, true);
    Press("btn_Plan");
    return Expand("list_Plans", State().CurPlanItemInfo, id);
  }
  static ui::Container& Summary(ui::Widget& buy) { return buy.Owner()->Child<ui::Container>("btn_Project"); }
  // How strongly it is drawn, all the way up.
  static float Seen(const ui::Widget& widget) {
    float alpha = 1;
    for (const ui::Widget* at = &widget; at; at = at->Parent()) alpha *= at->Alpha();
    return alpha;
  }
};

TEST_F(ShopTest, OneRowIsExpandedAndTheOthersDimmedUntilThePageIsLeft) {
  ui::Widget& array = OpenFacility(Facility::SolarArray);
  EXPECT_FALSE(finger.Sees("BGMask"));
  ui::Widget& stove = OpenFacility(Facility::ColdFusionGenerator);
  EXPECT_TRUE(finger.CanPress(stove));
  EXPECT_FALSE(finger.CanPress(array));
  // Set aside, but whole: its name and price are there to be read, faintly, on a tray of their own.
  EXPECT_FLOAT_EQ(array.Owner()->Alpha(), 0.2f);
  EXPECT_FLOAT_EQ(Seen(Summary(array).Child("Txt_ProjectName")), 0.2f);
  EXPECT_TRUE(finger.Sees("tray"));

  TurnTo(kShip);
  TurnTo(kShop);
  EXPECT_TRUE(finger.Sees("BGMask"));
  EXPECT_FALSE(finger.Sees("tray"));
  for (ui::Container* row : finger.Get<ui::List>("list_Bulids").RowsInView()) {
    EXPECT_EQ(row->Alpha(), 1);
    if (ui::Widget* buy = row->FindChild("btn_Expense")) {
      EXPECT_FALSE(finger.CanPress(*buy));
      EXPECT_EQ(Seen(*buy), 1);
      EXPECT_EQ(Seen(Summary(*buy)), 1);
    }
  }
}

// Whatever a press reaches on the page is drawn, however faintly: a row set aside behind the open one takes
// the tap that opens it, so it must be there to be seen.
TEST_F(ShopTest, NothingThatTakesATapIsInvisibleWhileARowIsOpen) {
  for (int id : {Facility::Robotcluster, Facility::StarRingRelayPoint, Facility::StarRingFrame}) {
    State().ShowBuildItem(id, true);
  }
  OpenFacility(Facility::SolarArray);
  auto& list = finger.Get<ui::List>("list_Bulids");
  for (ui::Widget* control : finger.Pressable()) {
    if (control->IsWithin(list)) {
      EXPECT_GE(Seen(*control), 0.2f) << control->Path();
    }
  }
}

// A drag or the wheel may carry the open row away, but never into a page of faint rows: once it is out of
// view the list comes back whole.
TEST_F(ShopTest, ScrollingTheOpenRowAwayBringsTheListBack) {
  for (int id : {Facility::Robotcluster, Facility::StarRingRelayPoint, Facility::StarRingReactor,
                 Facility::StarRingFrame, Facility::MagneticSkin, Facility::CtrledNuclearBerg}) {
    State().ShowBuildItem(id, true);
  }
  Run(0.5);
  auto& list = finger.Get<ui::List>("list_Bulids");
  const auto rows_seen = [&] {
    int seen = 0;
    for (ui::Container* row : list.RowsInView()) {
      const engine::ui::Rect shown = row->BoundsInView();
      if (shown.Size().y > 0 && Seen(*row) == 1) ++seen;
    }
    return seen;
  };
  const std::vector<std::pair<const char*, std::function<void()>>> scrolls{
      {"a drag",
       [&] {
         finger.Swipe(list, {0, -2000});
       }},
      {"the wheel", [&] { finger.ScrollToRow(list, list.Count() - 1); }},
  };
  for (const auto& [way, scroll] : scrolls) {
    SCOPED_TRACE(way);
    finger.ScrollToRow(list, 0);
    ui::Widget& buy = OpenFacility(Facility::SolarArray);
    ASSERT_FALSE(finger.Sees("BGMask"));
    scroll();
    Run(1);
    ASSERT_FALSE(finger.CanPress(buy)) << "the open row should have left the view";
    EXPECT_TRUE(finger.Sees("BGMask"));
    EXPECT_GE(rows_seen(), 2);
  }

  // A short move that keeps it in view keeps it open.
  finger.ScrollToRow(list, 0);
  ui::Widget& buy = OpenFacility(Facility::SolarArray);
  finger.Swipe(list, {0, -40});
  Run(1);
  EXPECT_TRUE(finger.CanPress(buy));

  // Carried down under the news line above the dock, which hides it, it counts as gone once only a
  // quarter of it shows above that line.
  ui::Container& last = finger.ScrollToRow(list, list.Count() - 1);
  finger.Press(last.Child("btn_Project"));
  Run(0.5);
  ASSERT_FALSE(finger.Sees("BGMask"));
  const float news_line = list.Bounds().Max.y - list.Padding().Max.y;
  list.ScrollTo(list.ScrollPosition() - (news_line - 0.25f * last.Size().y - last.Bounds().Min.y));
  Run(1);
  EXPECT_TRUE(finger.Sees("BGMask"));
}

// The open row folds at one press on its own card, on the mark at its corner, or beside the cards, where a
// player looks for the way back.
TEST_F(ShopTest, TheOpenRowFoldsAtOnePressOnItsMarkOrBesideTheCards) {
  auto& list = finger.Get<ui::List>("list_Bulids");
  const auto folded = [&] {
    return finger.Sees("BGMask") &&
           std::ranges::all_of(list.RowsInView(), [](ui::Container* row) { return row->Alpha() == 1; });
  };
  const auto beside_the_cards = [&] {
    // Between the first two cards, where no button lies.
    std::vector<ui::Container*> cards;
    for (ui::Container* row : list.RowsInView()) {
      if (row->FindChild("btn_Project")) cards.push_back(row);
    }
    const engine::Vec2 gap{list.Bounds().Centre().x,
                           (cards[0]->Bounds().Max.y + cards[1]->Bounds().Min.y) / 2};
    finger.PressAt(gap * ui::TheStage().Scale());
    Run(0.5);
  };
  const auto beyond_the_page = [&] {
    // Wherever the scene shows with nothing over it: beside the page's column in a wide window.
    ui::Widget& veil = finger.Get("thin_mask");
    const engine::Vec2 screen = ui::TheStage().ScreenSize();
    for (float y = 0; y < screen.y; y += 12) {
      for (float x = 0; x < screen.x; x += 12) {
        if (ui::TheStage().WidgetAt({x, y}) != &veil) continue;
        finger.PressAt({x, y});
        return;
      }
    }
    FAIL() << "the scene is covered everywhere";
  };
  const std::vector<std::pair<const char*, std::function<void(ui::Widget&)>>> ways{
      {"its card", [&](ui::Widget& buy) { finger.Press(Summary(buy)); }},
      {"its mark", [&](ui::Widget& buy) { finger.Press(buy.Owner()->Child("btn_Fold")); }},
      {"beside the cards", [&](ui::Widget&) { beside_the_cards(); }},
      {"beyond the page", [&](ui::Widget&) { beyond_the_page(); }},
  };
  for (const auto& [way, fold] : ways) {
    SCOPED_TRACE(way);
    ui::Widget& buy = OpenFacility(Facility::SolarArray);
    ASSERT_FALSE(folded());
    EXPECT_TRUE(finger.CanPress(buy.Owner()->Child("btn_Fold")));
    fold(buy);
    Run(0.5);
    EXPECT_TRUE(folded());
    EXPECT_FALSE(finger.Sees("btn_Fold"));
  }
}

// The mark stands beside the lit buy button, not over its corner: all of that button buys.
TEST_F(ShopTest, TheCloseMarkLeavesTheWholeBuyButtonToBuying) {
  const Item_Project& array = State().FacilityAt(Facility::SolarArray);
  ui::Widget& buy = OpenFacility(array.ID);
  GiveEnergy(1e6);
  const int count = array.CurCount;
  const ui::Rect plate = buy.Owner()->Child("btn_Expense/Img_btn").Bounds();
  // Just inside its right edge, below the rounding of its corner.
  finger.PressAt(engine::Vec2{plate.Max.x - 4, plate.Min.y + 24} * ui::TheStage().Scale());
  Run(0.5);
  EXPECT_EQ(array.CurCount, count + 1);
  EXPECT_FALSE(finger.Sees("BGMask"));
}

// The news runs above the dock, over the foot of the list, so a row can be half under it or half out of
// the list's top. Opened, it must come whole into the clear, with its price and its buy button.
TEST_F(ShopTest, AnOpenedRowComesWholeIntoViewClearOfTheNews) {
  for (int id : {Facility::Robotcluster, Facility::StarRingRelayPoint, Facility::StarRingReactor,
                 Facility::StarRingFrame, Facility::MagneticSkin}) {
    State().ShowBuildItem(id, true);
  }
  State().NewInfo = "tx_DataMana_NewChoice";
  Run(0.5);
  auto& list = finger.Get<ui::List>("list_Bulids");
  const float clear_top = list.Bounds().Min.y;
  const float clear_bottom = finger.Get("btn_NewInfo").Bounds().Min.y;
  const auto is_clear = [&](ui::Container& row) {
    return row.Bounds().Min.y >= clear_top && row.Bounds().Max.y <= clear_bottom;
  };
  // The lowest row that a press reaches with the list at its top, then the highest after a short swipe.
  const auto lowest = [&] {
    const std::vector<ui::Container*> rows = list.RowsInView();
    return *std::ranges::find_if(rows.rbegin(), rows.rend(), [&](ui::Container* row) {
      return row->FindChild("btn_Project") && finger.CanPress(row->Child("btn_Project"));
    });
  };
  const auto highest = [&] {
    finger.Swipe(list, {0, -100});
    const std::vector<ui::Container*> rows = list.RowsInView();
    return *std::ranges::find_if(rows, [&](ui::Container* row) { return row->Bounds().Max.y > clear_top; });
  };
  for (const auto& pick : std::vector<std::function<ui::Container*()>>{lowest, highest}) {
    ui::Container& row = *pick();
    ASSERT_FALSE(is_clear(row)) << "the row should start out partly hidden";
    finger.Press(row.Child("btn_Project"));
    Run(1);
    EXPECT_TRUE(is_clear(row)) << row.Bounds().Min.y << " to " << row.Bounds().Max.y;
    EXPECT_TRUE(finger.CanPress(row.Child("btn_Expense")));
    finger.Press(row.Child("btn_Project"));
  }
}

// The first tap of a quick pair opens a half-hidden row, which then glides into view: the second was meant
// for the row as it lay, and must not fold it again.
TEST_F(ShopTest, ADoubleTapOnAHalfHiddenRowLeavesItOpen) {
  for (int id : {Facility::Robotcluster, Facility::StarRingRelayPoint, Facility::StarRingReactor,
                 Facility::StarRingFrame, Facility::MagneticSkin}) {
    State().ShowBuildItem(id, true);
  }
  Run(0.5);
  auto& list = finger.Get<ui::List>("list_Bulids");
  const std::vector<ui::Container*> rows = list.RowsInView();
  ui::Container& row = **std::ranges::find_if(rows.rbegin(), rows.rend(), [&](ui::Container* at) {
    return at->FindChild("btn_Project") && finger.CanPress(at->Child("btn_Project"));
  });
  const float before = row.Bounds().Min.y;
  finger.DoubleTapAt(list.GetStage().ScreenCentre(row.Child("btn_Project")));
  Run(1);
  ASSERT_NE(row.Bounds().Min.y, before) << "the row should have glided into view";
  EXPECT_TRUE(finger.CanPress(row.Child("btn_Expense")));
  EXPECT_FALSE(finger.Sees("BGMask"));
}

TEST_F(ShopTest, AFacilityIsBuiltAtRisingPricesUpToItsLimit) {
  const Item_Project& array = State().FacilityAt(Facility::SolarArray);
  ui::Widget& buy = OpenFacility(array.ID);
  const engine::Color too_dear = buy.Owner()->Child("btn_Expense/Img_btn").GetColor();
  finger.Press(buy);
  EXPECT_EQ(array.CurCount, 1);
  EXPECT_TRUE(Heard("Buy_Failed"));

  GiveEnergy(100000);
  ui::Widget& plate = buy.Owner()->Child("btn_Expense/Img_btn");
  ui::Widget& plus = buy.Owner()->Child("btn_Expense/Img_Icon");
  EXPECT_NE(plate.GetColor(), too_dear);
  EXPECT_EQ(plate.Alpha(), 1);
  EXPECT_TRUE(plus.IsShown());
  double spent = 0;
  while (array.CurCount < array.CurMaxNum) {
    const int count = array.CurCount;
    spent += static_cast<double>(array.Cost);
    finger.Press(buy);
    ASSERT_EQ(array.CurCount, count + 1);
  }
  finger.Press(buy);
  EXPECT_EQ(Save().CurBuildCounts[array.ID], array.CurMaxNum);
  EXPECT_EQ(Save().CurPower, 100000 - spent);
  EXPECT_EQ(Summary(buy).Title(), "■■■■■");
  EXPECT_TRUE(Summary(buy).Child("img_Max").IsShown());
  // Nothing more to build: the button keeps the count but neither its plus nor its frame.
  EXPECT_FALSE(plus.IsShown());
  EXPECT_FALSE(plate.IsShown());
}

// Played muted, the failure clip says nothing. A press that finds too little energy shakes the button and
// says so for a moment in place of the cost, on every list; a facility at its limit lacks no energy.
TEST_F(ShopTest, APressThatFindsTooLittleEnergySaysSo) {
  const Item_Project& array = State().FacilityAt(Facility::SolarArray);
  const std::vector<std::tuple<const char*, std::function<ui::Widget&()>, bool>> presses{
      {"a facility", [&]() -> ui::Widget& { return OpenFacility(Facility::ColdFusionGenerator); }, true},
      {"a facility at its limit",
       [&]() -> ui::Widget& {
         State().SetFacilityCount(array.ID, array.CurMaxNum);
         return OpenFacility(array.ID);
       },
       false},
      {"a project", [&]() -> ui::Widget& { return OpenProject(1); }, true},
      {"an upgrade",
       [&]() -> ui::Widget& {
         Press("btn_Upgrade");
         return Expand("list_Upgrade", State().CurUpgradeItemInfo, 1);
       },
       true},
  };
  for (const auto& [what, open, short_of_energy] : presses) {
    SCOPED_TRACE(what);
    ui::Widget& buy = open();
    ui::Container& summary = Summary(buy);
    ui::Widget& note = summary.Child("txt_Short");
    finger.Press(buy);
    float shaken = 0;
    for (int frame = 0; frame < 15; ++frame) {
      shaken = std::max(shaken, std::abs(buy.GetPose().Offset.x));
      Frame();
    }
    EXPECT_EQ(shaken > 4, short_of_energy) << shaken;
    EXPECT_EQ(note.IsShown() && Seen(note) == 1, short_of_energy);
    if (short_of_energy) {
      EXPECT_EQ(summary.Child<ui::Text>("txt_Short").GetText(), Say("tx_PanelMain_Short"));
      EXPECT_EQ(Seen(summary.Child("price")), 0) << "the cost makes way for it";
    }
    Run(2);
    EXPECT_FALSE(note.IsShown());
    EXPECT_EQ(Seen(summary.Child("price")), 1);
    EXPECT_EQ(buy.GetPose().Offset.x, 0);
  }

  // It belongs to the record that was pressed, not to the row, which may show another at once.
  Press("btn_Build");
  State().ShowBuildItem(Facility::Robotcluster, true);
  Run(0.5);
  finger.Press(OpenFacility(Facility::ColdFusionGenerator));
  State().ShowBuildItem(array.ID, false);
  Run(0.1);
  for (ui::Container* row : finger.Get<ui::List>("list_Bulids").RowsInView()) {
    if (ui::Widget* note = row->FindChild("btn_Project/txt_Short")) {
      EXPECT_FALSE(note->IsShown()) << row->Data;
      EXPECT_EQ(Seen(row->Child("btn_Project/price")), Seen(*row));
      EXPECT_EQ(row->Child("btn_Expense").GetPose().Offset.x, 0);
    }
  }
}

TEST_F(ShopTest, ARowShowsItsShareOfTheOutput) {
  State().CurRatas[Facility::SolarArray] = 0.5f;
  State().SetFacilityCount(Facility::ColdFusionGenerator, 1);
  State().CurRatas[Facility::ColdFusionGenerator] = 1.5f;
  const std::string info =
      Summary(OpenFacility(Facility::SolarArray)).Child<ui::Text>("Txt_ProjectInfo").GetText();
  EXPECT_THAT(info, HasSubstr("0.5/"));
  EXPECT_THAT(info, HasSubstr("25.00%"));
}

TEST_F(ShopTest, ARowThatProducesNothingShowsNoShareWhileOthersProduce) {
  State().CurRatas[Facility::SolarArray] = 0.5f;
  State().ShowBuildItem(Facility::CtrledNuclearBerg, true);
  Press("btn_Plan");
  Press("btn_Build");
  const Item_Project& missile = State().FacilityAt(Facility::CtrledNuclearBerg);
  const std::string info = Summary(OpenFacility(missile.ID)).Child<ui::Text>("Txt_ProjectInfo").GetText();
  EXPECT_THAT(info, StartsWith(missile.ProjectContent + "0/"));
  EXPECT_THAT(info, HasSubstr(" 0.00%"));
}

TEST_F(ShopTest, ADoubleTapBuysAProjectOnceAndNotTheNextInItsPlace) {
  State().ShowPlanItem(2, true);
  ui::Widget& buy = OpenProject(1);
  GiveEnergy(1e6);
  const engine::Vec2 place = buy.GetStage().ScreenCentre(buy);
  finger.QueueTap(buy);
  finger.QueueTap(buy);
  finger.PressAt(place);
  EXPECT_TRUE(State().AllPlanItemInfo[1].IsOwn);
  EXPECT_FALSE(State().AllPlanItemInfo[2].IsOwn);
  EXPECT_EQ(Save().CurPower, 1e6 - State().AllPlanItemInfo[1].Cost);
  EXPECT_EQ(finger.Get<ui::List>("list_Plans").Count(), 1);
}

TEST_F(ShopTest, ADoubleTapBuildsAFacilityTwice) {
  const Item_Project& array = State().FacilityAt(Facility::SolarArray);
  ui::Widget& buy = OpenFacility(array.ID);
  GiveEnergy(1e6);
  const int count = array.CurCount;
  finger.DoubleTapAt(buy.GetStage().ScreenCentre(buy));
  EXPECT_EQ(array.CurCount, count + 2);
}

TEST_F(ShopTest, ABigChoiceCallsThePlayerBackWhenItsWaitIsOver) {
  constexpr int kFirstSymbiosis = 8;
  ui::Widget& buy = OpenProject(kFirstSymbiosis);
  GiveEnergy(1e12);
  finger.Press(buy);
  ASSERT_EQ(Phone.Notifications().Pending.size(), 1);
  const engine::Notification& call = Phone.Notifications().Pending.begin()->second;
  EXPECT_EQ(call.Group, "waiting_channel");
  EXPECT_EQ(call.Title, Say("tx_Push_Symbiosis_Title"));
}

TEST_F(ShopTest, ADoubleTapBuysAnUpgradeOnce) {
  Press("btn_Upgrade");
  ui::Widget& buy = Expand("list_Upgrade", State().CurUpgradeItemInfo, 1);
  finger.Press(buy);
  EXPECT_FALSE(State().AllUpgradeItemInfo[1].IsOwn);
  GiveEnergy(1e4);
  finger.QueueTap(buy);
  finger.QueueTap(buy);
  Frame();
  EXPECT_TRUE(State().AllUpgradeItemInfo[1].IsOwn);
  EXPECT_EQ(Save().CurPower, 1e4 - State().AllUpgradeItemInfo[1].Cost);
  EXPECT_EQ(std::ranges::count(Audio.Played, "Buy_Upgrade", &platform::RecordingAudio::Sound::Name), 1);
}

TEST_F(ShopTest, TheAdvertProjectPaysInsteadOfCosting) {
  State().ShowPlanItem(kCostlyProjects[0], true);
  ui::Widget& buy = OpenProject(kAdvertProject);
  EXPECT_EQ(Summary(buy).Child<ui::Text>("Tip_Cost").GetText(), Say("tx_PanelMain_Add"));
  finger.Press(buy);
  Run(0.5);
  EXPECT_EQ(Save().CurPower, State().AllPlanItemInfo[kCostlyProjects[0]].Cost / 2);
  EXPECT_EQ(finger.Get<ui::List>("list_Plans").Count(), 1);
}

TEST_F(ShopTest, WantOfEnergyBringsTheInstantOfferAndEveryThirdOpensItself) {
  GameManager::Instance().IsOpenExAdv = true;
  ui::Widget& buy = OpenFacility(Facility::ColdFusionGenerator);
  for (int offer = 1; offer < 3; ++offer) {
    finger.Press(buy);
    Run(59.5);
    finger.Press(buy);  // It has expired, and rests.
    EXPECT_FALSE(finger.Sees("win_AdvRT"));
    Run(61);
  }
  State().CurRatas[Facility::SolarArray] = 12.5f;
  finger.Press(buy);
  Run(0.5);
  EXPECT_THAT(Read("win_AdvRT/title"), HasSubstr("3,750"));
  Press("win_AdvRT/btn_Play");
  EXPECT_GT(Save().CurPower, 3750);
  EXPECT_FALSE(finger.Sees("win_AdvRT"));
  TurnTo(kShip);
  EXPECT_FALSE(finger.Sees("btn_Strangelet"));
}

}  // namespace
}  // namespace velmora
