/*
 * Follows the voyage from the first module of the ship to the last star, including launches,
 * jumps, the camera and a new round. Earn() writes the total energy straight into the record and
 * lets the scene react. Reopen() stands for a player who closes the game and comes back, which
 * separates what is replayed from what is simply there. The waits run one after another on the
 * same clock, so each expected time counts from the end of the wait before it.
 */
#include <cmath>

#include "engine/render/camera.h"
#include "scene/cam_manager.h"
#include "scene/models/ship.h"
#include "tests/support/scene_test.h"

namespace velmora {
namespace {

using namespace staging;

class VoyageTest : public SceneTest {
 protected:
  static Ship& TheShip() { return NodeAt("Dock").Require<Ship>(); }
  static engine::Vec3 Eye() { return engine::Camera::Main()->Owner().Position(); }

  void Earn(double energy, double seconds = 0.1) {
    Record().AllPower = energy;
    Run(seconds);
  }
};

TEST(AssemblyTest, EnergyGivesTheStageAndTheProgressWithinIt) {
  // Stage 0 spans 10 units of energy, so 9.99 is 99.9 percent of it and 10 is the start of stage
  // 1. In the same way 839.9 lies 0.1 below stage 15, and the missing 0.25 percent means that
  // stage 14 is 40 units wide. An energy that is not a number counts as none.
  const std::pair<double, Assembly> cases[] = {{0, {0, 0}},       {9.99, {0, 99.9f}}, {10, {1, 0}},
                                               {535.5, {10, 50}}, {840, {15, 0}},     {839.9, {14, 99.75f}},
                                               {NAN, {0, 0}}};
  for (const auto& [energy, expected] : cases) {
    EXPECT_EQ(AssemblyAt(energy).Stage, expected.Stage) << energy;
    EXPECT_NEAR(AssemblyAt(energy).Percent, expected.Percent, 1e-3) << energy;
  }
}

TEST_F(VoyageTest, ModulesDockStageByStageAndTheEnginesCharge) {
  Open();
  EXPECT_EQ(CamManager::Instance().CurState, CamManager::kSeedView);
  // Pairs of total energy and modules in place. The step from 81 to 167 adds two modules at once,
  // from five to seven.
  const std::pair<double, int> modules[] = {{0, 1},  {10, 2},  {26, 3},  {51, 4},
                                            {81, 5}, {167, 7}, {293, 8}, {375, 9}};
  for (const auto& [energy, count] : modules) {
    // Three seconds leave time for the docking to finish before the modules are counted.
    Earn(energy, 3);
    EXPECT_EQ(ActiveChildren(*TheShip().ARK), count) << energy;
  }
  EXPECT_EQ(CamManager::Instance().CurState, CamManager::kShipView);
  EXPECT_TRUE(Record().IsBuilded);
  EXPECT_EQ(TimesPlayed("3D_SecondaryCabinEnter"), 3);

  // The default tenth of a second is enough here, as the engines' speeds and the glow follow the
  // energy without a long transition. The signs differ because the two engines turn opposite ways.
  Earn(678);
  EXPECT_EQ(TheShip().Engine_I->RoteSpeed, 18);
  EXPECT_EQ(TheShip().Engine_II->RoteSpeed, -34);
  EXPECT_FLOAT_EQ(TheShip().Mat_ARK->GetColor("_EmissionColor").b, 1.3f);
}

TEST_F(VoyageTest, SkippedStagesAreNotReplayedButTheirModulesAreThere) {
  Open();
  // Jumps from nothing to 100 in one go, past the stages at 10, 26 and 51. Five modules must
  // stand, but only the stage that was reached makes its sound.
  Earn(100, 3);
  EXPECT_FALSE(Record().IsBuilded);
  EXPECT_EQ(TimesPlayed("3D_MainCabinEnter"), 0);
  EXPECT_EQ(TimesPlayed("3D_EngineEnter"), 1);
  const auto steps = Phone.Tracker().Named("step");
  // back() needs at least one element, so an empty list has to end the test here.
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.back(), (engine::Properties{{"curStep", "飞船拼装_4"}}));

  Reopen();
  EXPECT_EQ(ActiveChildren(*TheShip().ARK), 5);
  EXPECT_EQ(CamManager::Instance().CurState, CamManager::kShipView);
  // Still 1 after reopening: the modules are put back without their entrance being played again.
  EXPECT_EQ(TimesPlayed("3D_EngineEnter"), 1);
}

TEST_F(VoyageTest, TheLaunchKeepsItsTimesAndIsReplayedSilentlyWhenCutShort) {
  Open();
  // 840 is where the last stage in the table above begins, and reaching it sets off the launch.
  Earn(840, 4);
  EXPECT_EQ(TimesPlayed("3D_WarpFly"), 1);
  Reopen();
  bool warp_ended = false, tip_shown = false;
  // The callbacks are set after Reopen(), on the scene that plays the launch again. The sound
  // count stays at 1, which is what makes the replay silent.
  Models().SetWarpEvent([&] { warp_ended = true; });
  Models().SetReplayTip([&] { tip_shown = true; });
  EXPECT_TRUE(TheShip().Effect_Warp->IsActive());
  EXPECT_EQ(TimesPlayed("3D_WarpFly"), 1);

  EXPECT_NEAR(SecondsUntil([&] { return warp_ended; }), 10, 0.1);
  // Arrival is recorded one second after the ten of the warp, and the tip follows five seconds
  // later, so the whole takes about 16 seconds.
  EXPECT_NEAR(SecondsUntil([] { return Record().PreStarIndex == 1; }), 1, 0.1);
  EXPECT_FALSE(TheShip().ARK->IsActive());
  EXPECT_EQ(Eye(), engine::Vec3(0, -0.5f, -16));
  EXPECT_NEAR(SecondsUntil([&] { return tip_shown; }), 5, 0.1);

  // Now that the arrival is in the record, another opening goes straight to the planet and does
  // not start the warp again.
  Reopen();
  EXPECT_FALSE(TheShip().Effect_Warp->IsActive());
  EXPECT_TRUE(Models().ARK_LOD->IsActive());
  EXPECT_EQ(CamManager::Instance().CurState, CamManager::kPlanetView);
}

TEST_F(VoyageTest, AJumpClearsTheSiegeAndArrivesOnTime) {
  OpenAt(6);
  BuildAllDefences();
  SendWaves(kFullWaves);
  Run(20);
  bool warp_ended = false;
  Models().SetWarpEvent([&] { warp_ended = true; });
  // Gives the jump some power to spend, so that the zero checked after it means something.
  Data().SetPower(500);

  Models().WarpJump();
  EXPECT_FALSE(Record().IsWarp);
  EXPECT_EQ(Record().CurPower, 0);
  // The waits from here on add up to about 12.2 seconds: 1 until the defences are gone, 10 of
  // warp, 1 until the new star is recorded and 0.2 until IsWarp is set again.
  EXPECT_NEAR(SecondsUntil([] { return !Models().DEFENCE_SYSTEM->IsActive(); }), 1, 0.1);
  EXPECT_EQ(ActiveChildren(*TheShip().ARK), TheShip().ARK->ChildCount());
  EXPECT_NEAR(SecondsUntil([&] { return warp_ended; }), 10, 0.1);
  EXPECT_NEAR(SecondsUntil([] { return Record().CurStarIndex == 7; }), 1, 0.1);
  EXPECT_NEAR(SecondsUntil([] { return Record().IsWarp; }), 0.2, 0.1);
  EXPECT_FALSE(Models().IsComplete);
  Run(3);
  EXPECT_EQ(Eye(), engine::Vec3(0, -0.5f, -23));
}

TEST_F(VoyageTest, EveryStarShowsItsOwnPlanetAndNothingOfTheLast) {
  // The whole voyage runs in one scene without reopening, so anything that a jump fails to clear
  // would still be there at the next star.
  OpenAt(1);
  for (int star = 2; star <= kLastStar; ++star) {
    for (int facility = Facility::Robotcluster; facility <= Facility::StarCtrlStruct; ++facility) {
      // Picks the facilities that belong to the star about to be left, star - 1. Numbers below 10
      // go with ring stars, 14 to 18 with siege stars and those from 22 on with war stars. The
      // numbers in between, 10 to 13 and 19 to 21, are built nowhere.
      const bool of_this_star = facility < 10   ? IsRingStar(star - 1)
                                : facility < 19 ? facility > 13 && IsSiegeStar(star - 1)
                                                : facility > 21 && IsWarStar(star - 1);
      if (of_this_star) BuildAll(facility);
    }
    Run(6);
    Models().WarpJump();
    // Longer than the 12.2 seconds that a jump takes, so the arrival is complete when the checks
    // begin.
    Run(13);

    const engine::Node& grounds = Models().Planet->Child(0).Child(1);
    // Stars count from 1 and children from 0, so star 2 has child 1.
    EXPECT_TRUE(grounds.Child(star - 1).IsActive());
    EXPECT_EQ(ActiveChildren(grounds), 1);
    EXPECT_TRUE(Models().Planet->Child(0).Child(2).IsActive());
    for (const char* built : {"Rings/Robots", "Rings/Inside/RotorII/RotorI", "Rings/Outside/Rotor/City",
                              "DEFENCE_SYSTEM/Guns", "WarRing/Frame", "WarRing/Structure"}) {
      EXPECT_EQ(ActiveChildren(NodeAt(built)), 0) << built << " at star " << star;
    }
  }
}

TEST_F(VoyageTest, ANewRoundTakesTheShipApartAndLetsItBeBuiltAgain) {
  OpenAt(3);
  // Puts targets up first, so that the reset has something to take down.
  Models().ShowTarget(0);
  Data().RstData();
  Data().ResetBuildItem();
  Models().Rst(false);
  CamManager::Instance().Rst();
  Run(1);
  EXPECT_EQ(Models().ARKState, CurARKState::None);
  EXPECT_EQ(ActiveChildren(*TheShip().ARK), 1);
  EXPECT_EQ(ActiveChildren(*Models().TargetRoot), 0);
  EXPECT_LT(glm::distance(Eye(), TheShip().ARK->Position()), 12);
  // The same 10 units that docked the second module on the first voyage must do so again.
  Earn(10, 2);
  EXPECT_EQ(ActiveChildren(*TheShip().ARK), 2);
}

TEST_F(VoyageTest, ALaterMoveOfThePlanetViewOverridesASlowerOne) {
  OpenAt(5);
  CamManager& cameras = CamManager::Instance();
  // The first move would last until second 10. The second starts at second 2 and ends at second 5,
  // and the check comes at second 12, when a first move left running would have had the last word.
  cameras.ChangeCamState(CamManager::kPlanetView, 3, 10);
  Run(2);
  cameras.ChangeCamState(CamManager::kPlanetView, 2, 3);
  Run(10);
  EXPECT_EQ(Eye().z, -30);
  cameras.ChangeCamState(CamManager::kShipView, 3, 3);
  Run(4);
  // Going over to the ship must leave the place kept for the planet view where the last move put
  // it.
  EXPECT_EQ(cameras.PlanetsCamPos->Position().z, -30);
}

TEST_F(VoyageTest, EachPictureQualityHasItsEffects) {
  Open();
  CamManager& cameras = CamManager::Instance();
  // The levels are switched in this order within one scene, so level 3 also shows that the first
  // two effects are turned off again, and level 0 that the third is. Level 7 gives the same as
  // level 2.
  const std::pair<int, std::array<bool, 3>> levels[] = {{1, {true, false, false}},
                                                        {2, {true, true, false}},
                                                        {7, {true, true, false}},
                                                        {3, {false, false, true}},
                                                        {0, {false, false, false}}};
  for (const auto& [level, effects] : levels) {
    Record().PostLevel = level;
    cameras.SwitchPost();
    EXPECT_EQ(
        (std::array{cameras.Post_1->IsEnabled(), cameras.Post_2->IsEnabled(), cameras.Post_3->IsEnabled()}),
        effects)
        << level;
  }
}

}  // namespace
}  // namespace velmora
