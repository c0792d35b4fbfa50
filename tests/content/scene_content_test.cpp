// The scene and its templates have every child, component and material property that the code counts on.
#include <set>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbons.h"
#include "scene/effects/fx_base.h"
#include "scene/material_names.h"
#include "scene/models/planet_models.h"
#include "scene/models/star_rings.h"
#include "scene/models/war_ring.h"
#include "scene/pool_paths.h"
#include "scene/weapons/ammo.h"
#include "scene/weapons/build.h"
#include "scene/weapons/debris.h"
#include "scene/weapons/weapon_platform_base.h"
#include "tests/support/scene_test.h"

namespace velmora {
namespace {

using engine::Node;

// Opens the game afresh for each test and keeps the weapon kinds that CheckUnit meets, so that a
// test can count them once all its units have been through.
class SceneContentTest : public SceneTest {
 protected:
  SceneContentTest() { OpenAt(4); }

  static void ExpectProperty(const Node& node, std::string_view property) {
    EXPECT_TRUE(node.Require<engine::MeshRenderer>().SharedMaterial()->Has(property))
        << node.Path() << " " << property;
  }

  // Checks one unit against a code such as "D2": its name must contain the code, and the first
  // letter tells the side, D being defence. Each child must be a weapon platform that points back
  // to this unit and is on the same side.
  void CheckUnit(const Node& node, std::string_view code) {
    const auto& unit = node.Require<CombatSystem>();
    EXPECT_NE(node.Name.find(code), std::string::npos) << node.Path();
    EXPECT_EQ(unit.IsDefence, code[0] == 'D') << node.Path();
    EXPECT_GT(node.ChildCount(), 0) << node.Path();
    for (const auto& child : node.Children()) {
      const auto& platform = child->Require<WeaponPlatformBase>();
      EXPECT_EQ(platform.Commander, &unit) << child->Path();
      EXPECT_EQ(platform.IsDefender, unit.IsDefence) << child->Path();
      // The shots from the pool are checked for touching this same layer, so platform and shot can
      // meet.
      EXPECT_EQ(child->Layer, kCombatLayer) << child->Path();
      EXPECT_TRUE(child->Get<engine::Collider>()) << child->Path();
      weapons_.insert(platform.WeaponType);
    }
  }

  std::set<TypeAttack> weapons_;
};

TEST_F(SceneContentTest, EveryPooledTemplateIsThereWithWhatItsTakerNeeds) {
  using namespace pool;
  for (const auto& path :
       {kPlasmaImpact, kPlasmaImpactRed, kMissileImpact, kBigExplosion, kShipExplosion, kNuclearExplosion}) {
    EXPECT_TRUE(TakeFromPool(path).IsActive()) << path;
  }
  EXPECT_TRUE(TakeFromPool(kRobotExplosion).Require<engine::AudioSource>().Clip);
  for (const auto& path : {kPulseGreen, kPulseBlue, kPlasma, kPlasmaRed, kMissile}) {
    const Node& shot = TakeFromPool(path);
    EXPECT_GT(shot.Require<Ammo>().Velocity, 0) << path;
    // Touches is a bit mask. Only the bit of the combat layer is asked for, and others may be set
    // beside it.
    EXPECT_TRUE(shot.Require<engine::Collider>().Touches & engine::MaskOf(kCombatLayer)) << path;
  }
  Run(6);  // They end, and take their own impacts from the pool.
  // Ammo that still runs after the six seconds fails here, whether or not it hit anything.
  EXPECT_TRUE(Running<Ammo>().empty());
}

TEST_F(SceneContentTest, TheUnitsFitTheSavedListsAndCarryAllFiveWeapons) {
  // A fresh record gives the lengths of the saved lists, so a unit added to the scene or taken
  // from it without its saved entry fails here.
  const PlayerData fresh;
  const std::array ours = {&fresh.D0, &fresh.D1, &fresh.D2, &fresh.D3, &fresh.D4};
  const std::array theirs = {&fresh.A0, &fresh.A1, &fresh.A2, &fresh.A3};
  const auto check_groups = [&](const Node& system, const auto& lists, FcilityType first,
                                const std::string& side) {
    // An assertion and not an expectation, because the loop uses the group number as an index and
    // would run past the end of a shorter array.
    ASSERT_EQ(system.ChildCount(), std::ssize(lists));
    for (int group = 0; group < system.ChildCount(); ++group) {
      EXPECT_EQ(system.Child(group).ChildCount(), std::ssize(*lists[group]));
      for (const auto& unit : system.Child(group).Children()) {
        // The types of a side follow each other in the order of its groups: a unit in group 2 of
        // ours must have the type two after D0.
        EXPECT_EQ(static_cast<int>(unit->Require<CombatSystem>().CurType), static_cast<int>(first) + group);
        CheckUnit(*unit, side + std::to_string(group));
      }
    }
  };
  check_groups(*Models().DEFENCE_SYSTEM, ours, FcilityType::D0, "D");
  check_groups(*Models().ATTACK_SYSTEM, theirs, FcilityType::A0, "A");
  // The wings are taken from the pool and not found below ATTACK_SYSTEM, so they are checked one
  // by one. Their codes begin with A, so none may count as defence.
  CheckUnit(TakeFromPool(pool::kCarrierWing), "A3-BEx");
  for (int n = 1; n <= pool::kReinforcementWings; ++n) {
    CheckUnit(TakeFromPool(pool::ReinforcementWing(n)), "A3-" + std::to_string(n) + "Ex");
  }
  // The set holds each kind once, however many platforms carry it. This must follow the last
  // CheckUnit, as the wings' weapons count too.
  EXPECT_EQ(weapons_.size(), 5u);

  for (const int group : {2, 3}) {
    for (const auto& unit : Models().DEFENCE_SYSTEM->Child(group).Children()) ExpectProperty(*unit, kStealth);
  }
  EXPECT_EQ(Models().Planet->Name, "Planets");
  EXPECT_EQ(Models().Planet->Layer, kCombatLayer);
}

TEST_F(SceneContentTest, ThePlacesAndTheRingsHaveTheirModels) {
  const auto& place = NodeAt("Place").Require<PlanetModels>();
  const auto& rings = NodeAt("Rings").Require<StarRings>();
  // These are least counts, not exact ones: a further child passes, one too few fails.
  const std::pair<const Node*, int> least_children[] = {
      {place.PlanetsRoot.Get(), kLastStar},
      {place.CloudsRoot.Get(), kLastStar},
      {place.Planet.Get(), 3},
      {place.ToolFixedStar.Get(), 3},
      {place.ToolPlanets.Get(), 4},
      {place.CoreRoot.Get(), 3},
      {&rings.RingInsideRotI->Owner(), 6},
      {&rings.RingOutsideRot->Owner(), 7},
      {&rings.RingOutsideRot->Owner().Child(0), 8},
      {rings.Space_Elevator.Get(), 6},
      {rings.RobotsRoot.Get(), 15},
      {Models().TargetRoot.Get(), 3},
  };
  for (const auto& [node, count] : least_children) EXPECT_GE(node->ChildCount(), count) << node->Path();
  EXPECT_EQ(place.ToolPlanetMats.size(), 2u);
  for (const auto& robot : rings.RobotsRoot->Children()) EXPECT_GT(robot->ChildCount(), 0);
  for (const auto& building : Models().TargetRoot->Children()) {
    EXPECT_TRUE(building->Get<Build>());
    for (const auto& piece : building->Children()) EXPECT_TRUE(piece->Get<Debris>()) << piece->Path();
  }
}

TEST_F(SceneContentTest, TheWarRingHasItsPropertiesAndEveryEndingPlaysTwice) {
  const auto& ring = NodeAt("WarRing").Require<WarRing>();
  EXPECT_EQ(ring.Ring_CoverModel.size(), 3u);
  for (const auto& cover : ring.Ring_CoverModel) {
    ExpectProperty(*cover, kCoverIntensity);
    EXPECT_TRUE(cover->Get<engine::TrailRenderer>());
  }
  // StarCtrlFrameRot sits on the parent of the arcs, so the property is asked of each child and
  // not of that node itself.
  for (const auto& arc : ring.StarCtrlFrameRot->Owner().Children()) ExpectProperty(*arc, kStealth);
  ExpectProperty(ring.FTLEjecto->Owner(), kEjectorColor);
  ExpectProperty(ring.FTLEjecto->Owner(), kEjectorIntensity);

  // A copy, so that adding the two machines leaves the scene's own list of flights as it is.
  std::vector endings = Models().Flees;
  endings.insert(endings.end(), {Models().Hedging, Models().Genesis});
  for (const auto& ending : endings) {
    // Shown twice, since recycle has to make the ending ready for another showing: the second pass
    // begins by finding it switched off, and must reach its end again.
    for (int showing = 0; showing < 2; ++showing) {
      EXPECT_FALSE(ending->IsActive());
      bool ended = false;
      ending->SetActive(true);
      ending->Require<FX_Base>().ShowEffect(true, [&] { ended = true; });
      EXPECT_LT(SecondsUntil([&] { return ended; }), 20) << ending->Name;
      ending->Require<FX_Base>().recycle();
    }
  }
}

}  // namespace
}  // namespace velmora
