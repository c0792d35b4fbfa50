/*
 * Builds small effect nodes from inline XML, lets them run frame by frame and checks what they
 * show, how long they last and what recycling puts back. Make() instantiates the markup below the
 * scene root for all three tests. The two timed effects then go through SecondsToPlay(), and
 * ShapeOf() reads their progress from the material on the node.
 */
#include "engine/assets/template.h"
#include "engine/render/mesh_renderer.h"
#include "scene/effects/aura_controller.h"
#include "scene/effects/fx_base.h"
#include "tests/support/scene_test.h"

namespace velmora {
namespace {

class EffectsTest : public SceneTest {
 protected:
  EffectsTest() { Open(); }

  static engine::Node& Make(std::string xml) {
    return engine::Template({"scene", "effect.xml", std::move(xml)}).Instantiate(engine::SceneRoot());
  }

  // The node is made active before ShowEffect() starts it, and the result is the time from there
  // until the effect calls back to say it has ended.
  double SecondsToPlay(engine::Node& effect) {
    bool ended = false;
    effect.SetActive(true);
    effect.Require<FX_Base>().ShowEffect(true, [&] { ended = true; });
    return SecondsUntil([&] { return ended; });
  }

  static float ShapeOf(const engine::Node& node) {
    return node.Require<engine::MeshRenderer>().SharedMaterial()->GetFloat("_ShapeEnd");
  }
};

TEST_F(EffectsTest, TheFlightTakesSixteenSecondsAndIsSetBackByRecycling) {
  engine::Node& gate =
      Make(R"(<node><FX_Evacuate Mesh="."/><MeshRenderer material="endings/round_ripples"/></node>)");
  EXPECT_NEAR(SecondsToPlay(gate), 16, 0.15);
  EXPECT_EQ(ShapeOf(gate), 1);
  EXPECT_EQ(gate.Position().z, 500);
  gate.Require<FX_Base>().recycle();
  // The checks below come one frame after the recycling. They expect the starting pose: the shape
  // back from 1 to 0 and z back from 500 to 23.
  Frame();
  EXPECT_EQ(ShapeOf(gate), 0);
  EXPECT_EQ(gate.Position().z, 23);
  EXPECT_EQ(gate.LocalScale(), engine::Vec3(100));
  EXPECT_FALSE(gate.IsActive());
}

TEST_F(EffectsTest, TheStandTakesFourteenAndAHalfSecondsAndIsSetBackByRecycling) {
  engine::Node& gun =
      Make(R"(<node><FX_Hedge Mesh_1="." Mesh_2="Plates" Plates="Plates" Core="Core" Line="Line"/>
    <MeshRenderer material="endings/hedging"/>
    <node name="Plates"><MeshRenderer material="endings/hedging"/></node><node name="Core"/><node name="Line"/>
  </node>)");
  EXPECT_NEAR(SecondsToPlay(gun), 14.5, 0.15);
  EXPECT_EQ(gun.Find("Line")->LocalScale(), engine::Vec3(2, 500, 2));
  EXPECT_EQ(gun.Find("Core")->LocalScale(), engine::Vec3(10));
  gun.Require<FX_Base>().recycle();
  EXPECT_EQ(ShapeOf(gun) + ShapeOf(*gun.Find("Plates")), 0);
  EXPECT_EQ(gun.Find("Line")->LocalScale(), engine::Vec3(0));
}

TEST_F(EffectsTest, EachAuraFitsItsOwnNodeWithItsOwnMaterial) {
  const auto make = [](const std::string& place) -> engine::Projector& {
    return Make("<node " + place +
                R"(><Projector/><AuraController sourceMaterial="fates/aura" Delay="true"/></node>)")
        .Require<engine::Projector>();
  };
  const engine::Projector& first = make(R"(scale="2" position="1 2 3")");
  // A second aura, at scale 5, exists before the first is checked. If the two wrote to one
  // material, the first could read a _MaskDistance of 5 instead of its own 2.
  make(R"(scale="5")");
  Frame();
  EXPECT_TRUE(first.IsEnabled());
  // The three floats are packed into a vector so that one comparison covers them.
  EXPECT_EQ(engine::Vec3(first.NearClip, first.FarClip, first.OrthographicSize),
            engine::Vec3(-2.75f, 2.75f, 2.75f));
  EXPECT_EQ(first.SharedMaterial()->GetFloat("_MaskDistance"), 2);
  EXPECT_EQ(first.SharedMaterial()->GetColor("_AuraSourcePosition"), engine::Vec4(1, 2, 3, 0));
}

}  // namespace
}  // namespace velmora
