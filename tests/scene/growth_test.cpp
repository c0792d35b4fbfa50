// The rings and robots, and what reaping and symbiosis make of the planet.
#include "engine/render/mesh_renderer.h"
#include "scene/models/star_rings.h"
#include "tests/support/scene_test.h"

namespace velmora {
namespace {

using namespace staging;

class GrowthTest : public SceneTest {
 protected:
  static StarRings& Rings() { return NodeAt("Rings").Require<StarRings>(); }
  static engine::Node& InnerRing() { return Rings().RingInsideRotI->Owner(); }
  // The conversion to Vec3 drops alpha, so the glow is the length of the red, green and blue parts
  // alone.
  static float InnerGlow() {
    const auto& material = InnerRing().Child(0).Require<engine::MeshRenderer>().SharedMaterial();
    return glm::length(engine::Vec3(material->GetColor("_EmissionColor")));
  }
  static float PlanetScale() { return Models().Planet->Child(0).Child(1).LocalScale().x; }
  static bool Blooms() { return Models().Planet->Child(1).IsActive(); }
  static bool Burns() { return Models().Planet->Child(2).IsActive(); }
};

TEST_F(GrowthTest, ModelsFollowTheShareOfTheCountAndAZeroDivisorShowsNothingNew) {
  OpenAt(2);
  struct Case {
    int Count, Need, Shown;
  };
  // The order of the cases matters, because the ring keeps its state between them. A share of 4/25
  // shows nothing, 1/2 shows three parts and 3/2 shows six. The case of 9 with a need of 0 expects
  // 3 because that is what the case before it left standing, while a count of 0 clears the ring
  // even when the need is 0.
  for (const auto& [count, need, shown] : {Case{4, 25, 0}, {1, 2, 3}, {9, 0, 3}, {3, 2, 6}, {0, 0, 0}}) {
    SetCount(Facility::StarRingFrame, count);
    Data().FacilityAt(Facility::StarRingFrame).NeedValue = need;
    Frame();
    EXPECT_EQ(ActiveChildren(InnerRing()), shown) << count << " of " << need;
  }
}

TEST_F(GrowthTest, AFinishedRingGrowsThenTurnsAndLightsAndIsSoAtOnceWhenReopened) {
  OpenAt(2);
  BuildAll(Facility::StarRingFrame);
  EXPECT_NEAR(SecondsUntil([] { return Rings().RingInsideRotI->IsEnabled(); }), 5, 0.2);
  EXPECT_EQ(Record().CurCamIndex, 1);
  // The ring turns before it lights: at the moment the rotation is enabled the glow is still below
  // 0.05, and it passes 0.5 in the 5.2 seconds that follow.
  EXPECT_LT(InnerGlow(), 0.05f);
  Run(5.2);
  const float lit = InnerGlow();
  EXPECT_GT(lit, 0.5f);

  BuildAll(Facility::StarRingRelayPoint);
  Reopen();
  // No time is run after Reopen(), so the full glow has to be there at once rather than fade in
  // again.
  EXPECT_EQ(InnerGlow(), lit);
  EXPECT_TRUE(Rings().RingInsideRotI->IsEnabled());
  EXPECT_FALSE(Rings().RingOutsideRot->IsEnabled()) << "the outer ring waits for its city";
}

TEST_F(GrowthTest, ALostRobotExplodes) {
  OpenAt(2);
  Data().FacilityAt(Facility::Robotcluster).CurMaxNum = 15;
  SetCount(Facility::Robotcluster, 3);
  // The scene needs a frame with three robots before the count drops, since the explosion comes
  // from the fall from 3 to 2.
  Frame();
  EXPECT_EQ(ActiveChildren(*Models().RobotsRoot), 3);
  SetCount(Facility::Robotcluster, 2);
  Frame();
  EXPECT_EQ(ActiveChildren(*Models().RobotsRoot), 2);
  EXPECT_EQ(TimesPlayed("Explosion_Robot"), 1);
}

TEST_F(GrowthTest, AReapingShrinksThePlanetByTheClockEvenWhileTheGameIsClosed) {
  OpenAt(1);
  Record().FinishTime = 100;
  Models().Reaping(false);
  EXPECT_FALSE(Models().IsComplete);
  EXPECT_TRUE(Data().AllAchieve[1].IsActive);
  EXPECT_NEAR(SecondsUntil(Burns), 5, 0.1);

  // About 5 of the 100 seconds have passed when the burning starts, so the jump of 45 lands
  // halfway. The scale expected there is the middle of 1 and 0.23, which is 0.615, and about 50
  // seconds remain.
  Time.Jump(45);
  Reopen();
  EXPECT_TRUE(Burns());
  EXPECT_NEAR(PlanetScale(), 0.615, 0.01);
  EXPECT_NEAR(SecondsUntil([] { return Models().IsComplete; }), 50, 1.1);
  EXPECT_EQ(Record().FinishTime, 0);

  Reopen();
  EXPECT_FLOAT_EQ(PlanetScale(), 0.23f);
  EXPECT_TRUE(Models().IsComplete);
}

TEST_F(GrowthTest, ASymbiosisWaitsForTheElevatorOnlyWhereThereAreRings) {
  // Star 2 is the case with rings: its elevator stands and the bloom comes after 25 seconds. Stars
  // 5 and 8 bloom at once and show no elevator.
  for (const auto& [star, seconds] : {std::pair{2, 25}, {5, 0}, {8, 0}}) {
    OpenAt(star);
    Record().CurFrameIndex = Fate::Undecided;
    Models().Rst(true);
    Record().FinishTime = 60;
    Models().Symbiosis(false);
    EXPECT_NEAR(SecondsUntil(Blooms), seconds, 0.2) << star;
    Reopen();
    EXPECT_TRUE(Blooms());
    EXPECT_EQ(Rings().Space_Elevator->IsActive(), star == 2);
    EXPECT_FALSE(Models().IsComplete);
    EXPECT_EQ(PlanetScale(), 1);
  }
}

}  // namespace
}  // namespace velmora
