// The start-up object's switches, set as the scene's author would set them.
#include <gmock/gmock.h>

#include "tests/screen/screen_test.h"

namespace velmora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// As the fixture has them, for the table below.
DataManager& State() { return DataManager::Instance(); }
PlayerData& Save() { return *State().CurData; }

// A way by which the game comes to offer an advert, and what it offers when adverts are on.
struct Road {
  const char* Name;
  // Plain function pointers, so an entry can capture nothing and reaches the game through the free
  // State() and Save() above. Those look the record up at the time of the call, which comes after
  // BeginVoyage().
  void (*Arrange)();
  // Set where an opening of the game, and not the running one, has to meet the arranged data.
  bool ThenReopen;
  // Listed in the order in which Offers() asks for the names, since ElementsAreArray compares
  // place by place.
  std::vector<std::string> Offers;
};

const Road kRoads[] = {
    {"StartUp",
     [] {
       Save().IsShowUnlock = true;
       Save().CurUnlockPlanetNum = 3;
     },
     true,
     {"btn_AdvClick", "btn_AdvUnlock", "tipmask_7"}},
    {"BoostGuide", [] { Save().IsFirstClickAdvMult = true; }, false, {"btn_AdvClick", "tipmask_11"}},
    {"StorySurveyButton",
     [] {
       Save().CurUnlockPlanetNum = 3;
       State().ShowChatItem(1009, true);
     },
     false,
     {"btn_AdvClick", "btn_AdvUnlock", "tipmask_7"}},
    {"StorySurveyWindow",
     [] {
       Save().CurUnlockPlanetNum = 7;
       State().ShowChatItem(3112, true);
     },
     false,
     {"btn_AdvClick", "btn_AdvUnlock", "win_AdvUnlock"}},
    {"ReturnToTheCheckpoint",
     [] {
       Save().IsShowUnlock = true;
       Save().CurUnlockPlanetNum = 7;
       // The fields are set before the checkpoint is saved, so that reading it back carries them
       // along.
       State().SaveRevertData();
       State().ReadRevertData();
     },
     false,
     {"btn_AdvClick", "btn_AdvUnlock"}},
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Road& road, std::ostream* out) { *out << road.Name; }

class AdvertSwitchTest : public ScreenTest, public testing::WithParamInterface<std::tuple<Road, bool>> {
 protected:
  // The advert entries in sight, and the overlays that lead to them, even one with nothing to point at.
  std::vector<std::string> Offers() const {
    std::vector<std::string> seen;
    // win_Advertising, tipmask_8 and tipmask_12 stand in no road's Offers. They are looked for all
    // the same, so that an unexpected one fails the test.
    for (const char* name : {"btn_AdvClick", "btn_AdvUnlock", "win_Advertising", "win_AdvUnlock", "tipmask_7",
                             "tipmask_8", "tipmask_11", "tipmask_12"}) {
      if (finger.Sees(name)) seen.emplace_back(name);
    }
    return seen;
  }
};

TEST_P(AdvertSwitchTest, OffersAnAdvertOnlyWhenAdvertsAreOn) {
  const auto& [road, adverts] = GetParam();
  // Only the case without adverts sets the switch, and it does so before the voyage begins.
  if (!adverts) SetSwitches(R"(IsOpenAdv="false")");
  BeginVoyage();
  road.Arrange();
  if (road.ThenReopen) Reopen();
  Run(1);
  TurnTo(kShip);
  if (adverts) {
    EXPECT_THAT(Offers(), ElementsAreArray(road.Offers));
  } else {
    EXPECT_THAT(Offers(), IsEmpty());
  }
}

// Five roads with the switch on and off give ten tests, named for instance StartUpWithAdverts.
// GoogleTest wants such names unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Roads, AdvertSwitchTest,
                         testing::Combine(testing::ValuesIn(kRoads), testing::Bool()), [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) +
                                  (std::get<1>(info.param) ? "WithAdverts" : "WithoutAdverts");
                         });

using DebugSwitchTest = ScreenTest;

TEST_F(DebugSwitchTest, ItsButtonsMultiplyTheEnergyAndEndTheWaits) {
  SetSwitches(R"(IsGM="true")");
  BeginVoyage();
  TurnTo(kShip);
  GiveEnergy(90);
  Press("GM");
  EXPECT_EQ(Save().CurPower, 500);
  // The energy is kept both in the saved data and in the manager, so one press has to leave the
  // two and the label alike.
  EXPECT_EQ(State().CurPower, 500);
  EXPECT_EQ(Read("txt_Power"), "500");

  State().ShowChatItem(917, true);  // It waits half a minute.
  Save().CompletionTimes = NowText();
  Save().FinishTime = 600;
  Run(5);
  // Five seconds have not ended the wait, so the step past 917 below is owed to GM_Skip and not to
  // the clock.
  ASSERT_EQ(Save().CurChatIndex, 917);
  ASSERT_TRUE(finger.Sees("txt_CountDown"));
  finger.Press("GM_Skip");
  Run(1);
  EXPECT_GT(Save().CurChatIndex, 917);
  EXPECT_FALSE(finger.Sees("txt_CountDown"));
}

TEST_F(DebugSwitchTest, ItGreetsTheNewYearWithoutATimeServer) {
  SetSwitches(R"(IsGM="true")");
  BeginVoyage();
  State().RefreshCurStarIndex(2);
  Save().IsWarp = true;
  Reopen();
  EXPECT_EQ(Read("win_Tip"), Say("tx_User_TipNewYear"));
  EXPECT_TRUE(Save().IsTipNewYear);
}

}  // namespace
}  // namespace velmora
