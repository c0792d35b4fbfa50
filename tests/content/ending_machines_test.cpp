// The closing pictures as they are drawn: the machines gather in place.
#include <algorithm>
#include <map>

#include "engine/render/mesh_renderer.h"
#include "scene/effects/fx_base.h"
#include "tests/support/scene_test.h"

namespace velmora {
namespace {

using engine::Node;

class EndingMachinesTest : public SceneTest {
 protected:
  EndingMachinesTest() { OpenAt(1); }

  // Plays the ending's effect in frames of the given length, with a look after each, until it calls back.
  void Play(Node& ending, float frame_seconds, const std::function<void()>& after_frame) {
    bool ended = false;
    ending.SetActive(true);
    ending.Require<FX_Base>().ShowEffect(true, [&] { ended = true; });
    for (double seconds = 0; !ended && seconds < 30; seconds += frame_seconds) {
      Frame(frame_seconds);
      after_frame();
    }
    EXPECT_TRUE(ended) << ending.Name;
  }
};

// The plates are gathered in from a hundred times their size: they grow about the core instead of sweeping past
// the camera on the way.
TEST_F(EndingMachinesTest, EveryPartOfTheStandsGrowsInPlaceAndIsNeverLargerThanOnceGathered) {
  for (Node* machine : {Models().Hedging.Get(), Models().Genesis.Get()}) {
    std::map<const Node*, float> largest;
    const auto size_of = [](const Node& node) {
      const engine::Vec3 scale = node.WorldScale();
      return std::max({scale.x, scale.y, scale.z});
    };
    Play(*machine, kFrameSeconds, [&] {
      machine->ForEachBelow([&](const Node& node) {
        if (node.Get<engine::MeshRenderer>()) largest[&node] = std::max(largest[&node], size_of(node));
      });
    });
    ASSERT_GT(largest.size(), 3u) << machine->Name;
    for (const auto& [part, size] : largest) EXPECT_LE(size, size_of(*part) * 1.001f) << part->Path();
    machine->Require<FX_Base>().recycle();
  }
}

}  // namespace
}  // namespace velmora
