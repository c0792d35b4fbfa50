/*
 * Checks how the camera at "eye" follows the virtual cameras of a small rig. The constructor
 * builds the rig and runs one frame with only "still" active, so each test starts from a settled
 * view. The tests then switch the mix on and watch the blend, or read shots and dolly points
 * directly without further frames.
 */
#include "engine/camera/mixing_camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/components.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class CameraRigTest : public EngineTest {
 protected:
  CameraRigTest() {
    RegisterEngineComponents();
    rig_ = &Build(R"(<node>
      <node name="eye"><Camera/><CameraDirector/></node>
      <node name="small" position="10 0 0"/>
      <node name="large" position="10 8 0"/>
      <node name="group"><TargetGroup>
        <Member Target="../small" Weight="1"/><Member Target="../large" Weight="1" Radius="3"/>
      </TargetGroup></node>
      <node name="still" position="0 0 -20"><VirtualCamera FieldOfView="60" BlendTime="5"/></node>
      <node name="mix" active="false"><MixingCamera BlendTime="2"/>
        <node name="dolly"><VirtualCamera FieldOfView="40">
          <Dolly Path="0 0 0, 0 6 0, 0 12 0" Position="1"/><Composer Target="../../group"/>
        </VirtualCamera></node>
        <node position="4 6 0"><VirtualCamera FieldOfView="80"/></node>
      </node>
    </node>)");
    Frame();
  }

  Node& At(std::string_view path) { return *rig_->Find(path); }
  Node* rig_;
};

TEST_F(CameraRigTest, TheCameraCutsToTheFirstViewAndBlendsToTheNext) {
  // The first view is taken at once, although its BlendTime is 5.
  EXPECT_EQ(At("eye").Position(), Vec3(0, 0, -20));
  At("mix").SetActive(true);
  Run(1);
  // Halfway through the mix's own 2 seconds, between 60 and the dolly's 40 degrees.
  EXPECT_NEAR(Camera::Main()->FieldOfView, 50, 1);
  Run(1.1);
  // The dolly's Position counts points of the path from 0, so 1 is (0, 6, 0).
  EXPECT_TRUE(Nearly(At("eye").Position(), {0, 6, 0}));
  EXPECT_GT(At("eye").Forward().x, 0.999f) << "it aims at the group's middle, level with itself";
}

TEST_F(CameraRigTest, AMixIsTheWeightedMeanAndADollyStopsAtItsEnds) {
  auto& mix = At("mix").Require<MixingCamera>();
  mix.Weights = {1, 3};
  // With weights 1 and 3, x is (0 + 3 * 4) / 4 = 3 and the field of view is (40 + 3 * 80) / 4 =
  // 70.
  EXPECT_TRUE(Nearly(mix.CurrentShot().Position, {3, 6, 0}));
  EXPECT_FLOAT_EQ(mix.CurrentShot().FieldOfView, 70);

  Dolly& track = At("mix/dolly").Require<VirtualCamera>().Track;
  track.Position = 7;
  track.Offset = {1, 0, 0};
  // The last point of the path has index 2, so 7 stops there, at (0, 12, 0). The offset is added
  // afterwards.
  EXPECT_EQ(track.Point(), Vec3(1, 12, 0));
}

}  // namespace
}  // namespace engine
