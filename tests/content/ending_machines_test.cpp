// The closing pictures as they are drawn: the machines gather in place, the flight's flash never goes out
// on the way into the bridge, and an ending looks the same whichever of the flights the dice pick.
#include <algorithm>
#include <map>
#include <sstream>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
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

  static bool IsBelow(const Node& node, const Node& root) {
    for (const Node* up = &node; up; up = up->Parent()) {
      if (up == &root) return true;
    }
    return false;
  }

  // The strongest light of the flares alight in the ending; above 1 it burns white.
  static float FlareLight(const Node& ending) {
    std::vector<engine::Spark> sparks;
    for (const engine::Particles* flare : engine::Particles::Running()) {
      if (flare->Texture == "sprites/flare" && IsBelow(flare->Owner(), ending)) flare->Emit(sparks);
    }
    float light = 0;
    for (const engine::Spark& spark : sparks)
      light = std::max({light, spark.Light.x, spark.Light.y, spark.Light.z});
    return light;
  }

  // What the flight is made of and in what colours, leaving out where its parts stand.
  static std::string LookOf(Node& flight) {
    std::ostringstream look;
    flight.ForEachBelow([&](const Node& node) {
      look << (&node == &flight ? "" : node.Name) << ":";
      for (const auto& component : node.Components()) {
        if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(component.get())) {
          look << " " << mesh->Mesh;
          for (int slot = 0; slot < mesh->MaterialCount(); ++slot)
            look << " " << mesh->SharedMaterial(slot)->Name;
        } else if (const auto* sprites = dynamic_cast<const engine::Particles*>(component.get())) {
          const engine::Color& light = sprites->StartColor;
          look << " " << sprites->Texture << " " << light.r << " " << light.g << " " << light.b << " "
               << light.a;
        } else if (const auto* halo = dynamic_cast<const engine::Halo*>(component.get())) {
          look << " halo " << halo->Tint.r << " " << halo->Tint.g << " " << halo->Tint.b;
        }
      }
      look << "\n";
    });
    return look.str();
  }
};

// The plates are gathered in from a hundred times their size: they grow about the core instead of sweeping
// past the camera on the way.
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

// Where the gate swells into a white-out and gives way to the bridge, some flare burns white in every frame,
// also when a stalled frame takes the gate away and brings the bridge in at once.
TEST_F(EndingMachinesTest, TheFlightsWhiteOutHoldsInEveryFrameIntoTheBridge) {
  for (const auto& flight : Models().Flees) {
    for (const float frame_seconds : {kFrameSeconds, 0.35f, 0.5f}) {
      const Node& gate = *flight->Find("Gate");
      const Node& bridge = *flight->Find("Bridge");
      int frames_checked = 0;
      double bridge_seconds = 0;
      Play(*flight, frame_seconds, [&] {
        const bool swelling = gate.IsActive() && gate.LocalScale().x > 1.01f;
        const bool bridge_coming = bridge.IsActive() && bridge_seconds < 0.4;
        if (bridge.IsActive()) bridge_seconds += frame_seconds;
        if (!swelling && !bridge_coming) return;
        ++frames_checked;
        EXPECT_GT(FlareLight(*flight), 1) << flight->Name << " in frames of " << frame_seconds << " s, "
                                          << (swelling ? "while the gate swells" : "as the bridge comes");
      });
      EXPECT_GE(frames_checked, 2) << flight->Name;
      flight->Require<FX_Base>().recycle();
    }
  }
}

// Endings 3 and 4 each take one of the flights at random, so the flights differ only in where their parts
// stand: what they are made of and their colours are the same.
TEST_F(EndingMachinesTest, WhicheverFlightTheDicePickTheEndingLooksTheSame) {
  ASSERT_GT(Models().Flees.size(), 1u);
  const std::string look = LookOf(*Models().Flees.front());
  for (const auto& flight : Models().Flees) EXPECT_EQ(LookOf(*flight), look) << flight->Name;
}

}  // namespace
}  // namespace velmora
