#include <gmock/gmock.h>

#include <functional>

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
};

TEST_F(ShopTest, OneRowIsExpandedAndTheOthersDimmedUntilThePageIsLeft) {
  ui::Widget& array = OpenFacility(Facility::SolarArray);
  EXPECT_FALSE(finger.Sees("BGMask"));
  ui::Widget& stove = OpenFacility(Facility::ColdFusionGenerator);
  EXPECT_TRUE(finger.CanPress(stove));
  EXPECT_FALSE(finger.CanPress(array));
  EXPECT_FLOAT_EQ(array.Owner()->Alpha(), 0.2f);
  // The other rows step out of the way, glass and all, and the list no longer offers to scroll.
  EXPECT_FALSE(finger.Get<ui::List>("list_Bulids").IsThumbShown());
  EXPECT_EQ(array.Owner()->Child("glass").Alpha(), 0);
  EXPECT_EQ(Summary(array).Alpha(), 0);
  EXPECT_EQ(array.Alpha(), 0);

  TurnTo(kShip);
  TurnTo(kShop);
  EXPECT_TRUE(finger.Sees("BGMask"));
  EXPECT_TRUE(finger.Get<ui::List>("list_Bulids").IsThumbShown());
  for (ui::Container* row : finger.Get<ui::List>("list_Bulids").RowsInView()) {
    EXPECT_EQ(row->Alpha(), 1);
    if (ui::Widget* buy = row->FindChild("btn_Expense")) {
      EXPECT_FALSE(finger.CanPress(*buy));
      EXPECT_EQ(buy->Alpha(), 1);
      EXPECT_EQ(row->Child("glass").Alpha(), 1);
      EXPECT_EQ(Summary(*buy).Alpha(), 1);
    }
  }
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

TEST_F(ShopTest, AFacilityIsBuiltAtRisingPricesUpToItsLimit) {
  const Item_Project& array = State().FacilityAt(Facility::SolarArray);
  ui::Widget& buy = OpenFacility(array.ID);
  const engine::Color too_dear = buy.Owner()->Child("btn_Expense/Img_btn").GetColor();
  finger.Press(buy);
  EXPECT_EQ(array.CurCount, 1);
  EXPECT_TRUE(Heard("Buy_Failed"));

  GiveEnergy(100000);
  EXPECT_NE(buy.Owner()->Child("btn_Expense/Img_btn").GetColor(), too_dear);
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
