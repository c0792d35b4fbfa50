// The closing pictures as they are drawn: the machines and the flights' gates gather in place, the white-out
// never drops a frame on the way into the bridge, and an ending looks the same whichever of the flights the
// dice pick.
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "engine/render/camera.h"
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

  // Plays the ending's effect in frames of the given length, with a look after each, until it calls back. The
  // first look is before any frame, as the game may draw the ending in the frame that switches it on.
  void Play(Node& ending, float frame_seconds, const std::function<void()>& after_frame) {
    bool ended = false;
    ending.SetActive(true);
    ending.Require<FX_Base>().ShowEffect(true, [&] { ended = true; });
    after_frame();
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

  // The light that a white sprite of the ending spreads over the whole window, as the renderer draws it: a
  // sprite is left out once the eye is inside it, and is brought forward by half its size.
  static float WhiteOutLight(const Node& ending) {
    const engine::Camera& camera = *engine::Camera::Main();
    const float corner = std::tan(glm::radians(camera.FieldOfView / 2)) * std::hypot(1.0f, kWidestAspect);
    std::vector<engine::Spark> sparks;
    for (const engine::Particles* sprites : engine::Particles::Running()) {
      if (sprites->Texture == "sprites/white" && IsBelow(sprites->Owner(), ending)) sprites->Emit(sparks);
    }
    float light = 0;
    for (const engine::Spark& spark : sparks) {
      const float half = spark.Size / 2, distance = glm::distance(spark.Position, camera.Owner().Position());
      if (distance <= half || half / (distance - half / 2) < corner) continue;
      light = std::max({light, spark.Light.x, spark.Light.y, spark.Light.z});
    }
    return light;
  }

  static constexpr float kWidestAspect = 1000.0f / 800;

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

// The flight is gathered in from a hundred times its size too: its gate grows in place and its ripples come
// in at their own size, and neither is ever larger than at the top of its swell until the ship has gone
// through.
TEST_F(EndingMachinesTest, TheFlightsGateAndRipplesGrowInPlaceAndNeverPassTheirSwell) {
  for (const auto& flight : Models().Flees) {
    std::map<const Node*, float> largest, at_swell;
    bool swollen = false;
    Play(*flight, kFrameSeconds, [&] {
      if (swollen) return;
      swollen = flight->LocalScale().x <= 1.5f;
      for (const char* part : {"Gate", "Ripples"}) {
        flight->Find(part)->ForEachBelow([&](const Node& node) {
          if (!node.Get<engine::MeshRenderer>()) return;
          const engine::Vec3 scale = node.WorldScale();
          const float size = std::max({scale.x, scale.y, scale.z});
          largest[&node] = std::max(largest[&node], size);
          if (swollen) at_swell[&node] = size;
        });
      }
    });
    ASSERT_TRUE(swollen) << flight->Name;
    ASSERT_GE(at_swell.size(), 2u) << flight->Name;
    // Within the frame in which the swell turns, it may have been a little larger in the frame before.
    for (const auto& [part, size] : at_swell) EXPECT_LE(largest[part], size * 1.02f) << part->Path();
    flight->Require<FX_Base>().recycle();
  }
}

// The window burns white before the gate swells past us, and stays white in every frame until the bridge has
// come, also when a long frame takes the gate away and brings the bridge in at once.
TEST_F(EndingMachinesTest, TheFlightsWhiteOutHoldsInEveryFrameIntoTheBridge) {
  for (const auto& flight : Models().Flees) {
    for (const float frame_seconds : {kFrameSeconds, 0.35f, 0.5f}) {
      const Node& gate = *flight->Find("Gate");
      const Node& bridge = *flight->Find("Bridge");
      bool begun = false, posed = false;
      int white_frames = 0, dark_frames = 0;
      double bridge_seconds = 0;
      Play(*flight, frame_seconds, [&] {
        // Its animator poses it at the end of the frame that switches it on, before it is drawn.
        if (!std::exchange(posed, true)) return;
        const bool white = WhiteOutLight(*flight) > 1;
        const bool bridge_coming = bridge.IsActive() && bridge_seconds < 0.4;
        if (bridge.IsActive()) bridge_seconds += frame_seconds;
        if (!begun && gate.IsActive()) begun = white;
        if (!begun || !(gate.IsActive() || bridge_coming)) return;
        ++(white ? white_frames : dark_frames);
      });
      EXPECT_TRUE(begun) << flight->Name << " in frames of " << frame_seconds << " s";
      EXPECT_GE(white_frames, 2) << flight->Name << " in frames of " << frame_seconds << " s";
      EXPECT_EQ(dark_frames, 0) << flight->Name << " in frames of " << frame_seconds << " s";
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
