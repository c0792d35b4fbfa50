/*
 * Checks that finger waits for a hold on presses to run out, and gives up with OutOfReach
 * otherwise.
 */
#include "engine/ui/main_stage.h"
#include "tests/screen/screen_test.h"

namespace velmora {
namespace {

using FingerTest = ScreenTest;

TEST_F(FingerTest, APressWaitsOutAHoldAndSaysSoWhenTheHoldNeverEnds) {
  BeginVoyage();
  ui::TheStage().HoldPresses(2.5f);
  finger.Press("btn_Main");
  EXPECT_EQ(Save().CurPower, 1) << "the press came after the hold";

  ui::TheStage().HoldPresses();
  // This finger's frame step renews the hold each time, so its wait cannot succeed.
  Finger held([this] {
    ui::TheStage().HoldPresses();
    Frame();
  });
  EXPECT_THROW(held.Press("btn_Main"), OutOfReach);
  EXPECT_EQ(Save().CurPower, 1);
}

}  // namespace
}  // namespace velmora
