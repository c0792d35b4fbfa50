/*
 * Checks how an Animator picks a state from its boolean parameters and moves its nodes there. The
 * tests build a small door from a template, set parameters, let frames pass and read the pose that
 * results. They cover a running change of state, the first pose after the start, and a node
 * switched on when the frame's animation is already over.
 */
#include "engine/animation/animator.h"

#include "engine/components.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Switches nodes on after the frame's animation, as the interface does.
struct LateSwitch : Component {
  explicit LateSwitch(std::vector<Node*> nodes) : Nodes(std::move(nodes)) {}
  void AfterFrame() override {
    for (Node* node : Nodes) node->SetActive(true);
  }
  std::vector<Node*> Nodes;
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() { RegisterEngineComponents(); }

  static Node& BuildDoor(const std::string& options = "") {
    // The order of the states matters: Jammed stands before Open, and the state without a
    // condition comes last as the fallback. The options are spliced into the Animator tag as
    // further attributes.
    return Build(R"(<node><node name="Lamp"/>
      <Animator Parameters="Open, Jammed" )" +
                 options + R"(><Layer>
        <State When="Jammed"><Move Value="Position" To="0 -1 0"/></State>
        <State When="Open" Time="2" Ease="Linear">
          <Move Value="Position" To="0 4 0"/>
          <Move Node="Lamp" Value="Active" To="1" Delay="1.5"/>
        </State>
        <State><Move Value="Position" To="0"/><Move Node="Lamp" Value="Active" To="0"/></State>
      </Layer></Animator></node>)");
  }
};

TEST_F(AnimatorTest, ALayerMovesToItsFirstStateThatHolds) {
  Node& door = BuildDoor();
  auto& animator = door.Require<Animator>();
  Frame();
  animator.SetBool("Open", true);
  Run(1);
  // One second into a linear move of 2 seconds from 0 to 4. The lamp's delay of 1.5 seconds has
  // not yet passed.
  EXPECT_NEAR(door.LocalPosition().y, 2, 0.1);
  EXPECT_FALSE(door.Child(0).IsActive());
  Run(1.1);
  EXPECT_EQ(door.LocalPosition().y, 4);
  EXPECT_TRUE(door.Child(0).IsActive());

  // Open still holds too, but Jammed is listed first. It has no Time, so one frame is enough.
  animator.SetBool("Jammed", true);
  Frame();
  EXPECT_EQ(door.LocalPosition().y, -1);
  EXPECT_THROW(animator.SetBool("Ajar", true), std::invalid_argument);
}

TEST_F(AnimatorTest, OneThatBeginsToRunJumpsToTheEndUnlessItReplays) {
  Node& jumping = BuildDoor();
  Node& replaying = BuildDoor(R"(Replay="true")");
  for (Node* door : {&jumping, &replaying}) door->Require<Animator>().SetBool("Open", true);
  Frame();
  EXPECT_EQ(jumping.LocalPosition().y, 4);
  // The replaying door rises by 2 units a second, so after a single frame it has barely left 0.
  EXPECT_LT(replaying.LocalPosition().y, 0.1);
}

TEST_F(AnimatorTest, OneSwitchedOnLateInAFrameIsPosedBeforeTheFrameIsDrawn) {
  Node& jumping = BuildDoor();
  Node& replaying = BuildDoor(R"(Replay="true")");
  jumping.Require<Animator>().SetBool("Open", true);
  for (Node* door : {&jumping, &replaying}) {
    door->SetActive(false);
    // No state puts the door at 7, so a door that was not posed would show.
    door->SetLocalPosition({0, 7, 0});
  }
  Frame();
  SceneRoot().AddChild("switch").Add<LateSwitch>(std::vector{&jumping, &replaying});
  Frame();
  EXPECT_EQ(jumping.LocalPosition().y, 4);
  // Open was never set on this door, so its fallback state puts it at 0.
  EXPECT_EQ(replaying.LocalPosition().y, 0);
}

}  // namespace
}  // namespace engine
