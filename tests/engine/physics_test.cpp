/*
 * Checks trigger contacts and raycasts on a row of spheres along the z axis. A witness on the shot
 * records the names of what it meets, while the tests move the shot by hand, by velocity or not at
 * all. The constructor runs one frame with the shot at the origin, so later moves are measured
 * from there.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/components.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Witness : Component {
  void WhenTriggered(Node& other) override {
    Met.push_back(other.Name);
    // Switches the node off from inside the callback, while contacts of the same move may still be
    // waiting.
    if (IsSpentByOne) Owner().SetActive(false);
  }
  std::vector<std::string> Met;
  bool IsSpentByOne = false;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    RegisterEngineComponents();
    // The scale of 2 gives "near" a radius of 2, so it spans z from 8 to 12. "other layer" is in
    // the way but not on layer 9, and "beside" is on the layer but 3 units off the path.
    range_ = &Build(R"(<node>
      <node name="far" layer="9" position="0 0 20"><Collider Radius="1"/></node>
      <node name="near" layer="9" position="0 0 10" scale="2"><Collider Radius="1"/></node>
      <node name="other layer" layer="3" position="0 0 5"><Collider Radius="1"/></node>
      <node name="beside" layer="9" position="3 0 15"><Collider Radius="1"/></node>
      <node name="shot"><Collider Radius="0.1" Touches="9"/><RigidBody/></node>
    </node>)");
    shot_ = &At("shot").Add<Witness>();
    Frame();
  }

  Node& At(std::string_view name) { return *range_->Find(name); }

  Node* range_;
  Witness* shot_;
};

TEST_F(PhysicsTest, AShotThatCrossesEverythingInOneFrameMeetsItsLayerInOrder) {
  auto& target = At("near").Add<Witness>();
  At("shot").SetPosition({0, 0, 100});
  Frame();
  // The shot ends far beyond both spheres, so only its path can have touched them. The order
  // follows the path, not the template, which lists "far" first.
  EXPECT_THAT(shot_->Met, ElementsAre("near", "far"));
  EXPECT_THAT(target.Met, ElementsAre("shot"));
}

TEST_F(PhysicsTest, ASpentShotMeetsNothingMoreAndLeavesNoWakeWhenItIsUsedAgain) {
  shot_->IsSpentByOne = true;
  At("shot").SetPosition({0, 0, 100});
  Frame();
  // The shot is moved back through both spheres while it is switched off. Switching it on again
  // must not count that way as travelled.
  At("shot").SetPosition({0, 0, 0});
  At("shot").SetActive(true);
  Run(1);
  EXPECT_THAT(shot_->Met, ElementsAre("near"));
}

TEST_F(PhysicsTest, ASlowBodyEntersOnceAndAKinematicOneStaysPut) {
  auto& body = At("shot").Require<RigidBody>();
  body.Velocity = {0, 0, 5};
  // At 5 units a second the body stops at z = 15: through "near", short of "far", which begins at
  // 19.
  Run(3);
  EXPECT_THAT(shot_->Met, ElementsAre("near"));
  // The velocity stays set and must no longer move the body.
  body.IsKinematic = true;
  Run(3);
  EXPECT_NEAR(At("shot").Position().z, 15, 0.2);
}

TEST_F(PhysicsTest, ARayFindsTheNearestOnItsLayersWithinReachButNotWhatItStartsIn) {
  const auto& physics = Current().Use<Physics>();
  const auto hit = physics.Raycast({0, 0, 0}, kForward, 60, MaskOf(9));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->Object->Name, "near");
  // The distance is to the surface: 10 - 2 = 8. A reach of 7 therefore finds nothing.
  EXPECT_FLOAT_EQ(hit->Distance, 8);
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, kForward, 7, MaskOf(9)));
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, -kForward, 60, MaskOf(9)));
  // z = 9 lies inside "near", so the ray passes on to the next sphere.
  EXPECT_EQ(physics.Raycast({0, 0, 9}, kForward, 60, MaskOf(9)).value().Object->Name, "far");
}

}  // namespace
}  // namespace engine
