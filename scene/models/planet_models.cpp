/*
 * Dresses the current star's surroundings by switching children of shared parent nodes on and off.
 * Init must run before Reset, SelectPlanet, ShowReaping or Shrink, because it finds the two roots
 * they work on. SelectPlanet picks the planet and clouds, SetToolPlanet picks the backdrop from a
 * table, and the reaping and symbiosis methods change the result until Reset undoes them.
 */
#include "scene/models/planet_models.h"

#include <array>

#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/node_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "scene/surroundings.h"

namespace velmora {
namespace {

using engine::Vec3;

enum PlanetChild { kGlobe, kSymbiosisLayer, kReapingLayer };
constexpr float kHuskScale = 0.23f;

// No child has this index, so ShowOnly then hides all of the parent's children.
constexpr int kNone = -1;
struct Backdrop {
  int Neighbour, Sun, Core;
  int NeighbourMaterial = kNone;
};
// Row star - 1 belongs to a star: stars 1 and 3 both use neighbour 0 and differ in its material, 0
// or 1.
constexpr std::array<Backdrop, kLastStar> kBackdrops = {{
    {0, 0, 0, 0},
    {kNone, 0, 0},
    {0, 0, 0, 1},
    {kNone, 1, 0},
    {kNone, 2, 0},
    {kNone, 0, 0},
    {1, kNone, 1},
    {2, kNone, 2},
    {3, kNone, kNone},
    {kNone, kNone, kNone},
}};
constexpr int kUprightStar = 9;

void ShowOnly(const engine::Node& parent, int child) {
  for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i == child);
}

}  // namespace

void PlanetModels::Read(const engine::Settings& settings) {
  settings.Read("Planet", Planet);
  settings.Read("ToolFixedStar", ToolFixedStar);
  settings.Read("ToolPlanets", ToolPlanets);
  settings.Read("CoreRoot", CoreRoot);
  settings.Read("ToolPlanetMats", ToolPlanetMats);
}

void PlanetModels::Init() {
  PlanetsRoot = &Planet->Child(kGlobe).Child(1);
  CloudsRoot = &Planet->Child(kGlobe).Child(2);
}

void PlanetModels::Reset() {
  PlanetsRoot->SetLocalScale(Vec3(1));
  CloudsRoot->SetLocalScale(Vec3(1));
  CloudsRoot->SetActive(true);
  Planet->Child(kSymbiosisLayer).SetActive(false);
  Planet->Child(kReapingLayer).SetActive(false);
}

void PlanetModels::SelectPlanet(int index) {
  if (const int planets = PlanetsRoot->ChildCount(); index > planets) {
    engine::LogError("超出范围" + std::to_string(index) + " " + std::to_string(planets));
  }
  // Stars count from 1 and children from 0. An index past the last child is logged above and then
  // shows no planet.
  ShowOnly(*PlanetsRoot, index - 1);
  ShowOnly(*CloudsRoot, index - 1);
}

void PlanetModels::SetToolPlanet() {
  const int star = Record().CurStarIndex;
  if (star < 1 || star > kLastStar) return;
  const Backdrop& backdrop = kBackdrops[star - 1];
  ShowOnly(*ToolPlanets, backdrop.Neighbour);
  ShowOnly(*ToolFixedStar, backdrop.Sun);
  ShowOnly(*CoreRoot, backdrop.Core);
  if (backdrop.NeighbourMaterial != kNone) {
    ToolPlanets->Child(0).Require<engine::MeshRenderer>().SetMaterial(
        ToolPlanetMats.at(backdrop.NeighbourMaterial));
  }
  // At this star the globe loses whatever turn it had gathered.
  if (star == kUprightStar) Planet->Child(kGlobe).SetLocalRotation(engine::kNoRotation);
}

void PlanetModels::ShowReaping(bool at_once) {
  Planet->Child(kReapingLayer).SetActive(true);
  if (at_once) {
    CloudsRoot->SetLocalScale(Vec3(0));
  } else {
    engine::TweenScale(*CloudsRoot, Vec3(0), 3);
  }
}

void PlanetModels::Shrink(float share) {
  // A share of 0.5 gives 0.5 * 1 + 0.5 * 0.23 = 0.615.
  PlanetsRoot->SetLocalScale(Vec3(glm::mix(1.0f, kHuskScale, share)));
}

void PlanetModels::ShowSymbiosis() { Planet->Child(kSymbiosisLayer).SetActive(true); }

}  // namespace velmora
