// The place that the ship is at: the star's planet with its clouds, sun, neighbour and core, and the layers
// that reaping and symbiosis lay over it.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/render/material.h"

namespace velmora {

class PlanetModels : public engine::Component {
 public:
  using NodeHandle = engine::Handle<engine::Node>;

  // Its children are the turning globe, the symbiosis layer and the reaping layer.
  NodeHandle Planet;
  NodeHandle PlanetsRoot, CloudsRoot;  // The globe's second and third child, with one child for each star.
  NodeHandle ToolFixedStar, ToolPlanets, CoreRoot;  // The suns, the neighbours and the cores.
  std::vector<engine::MaterialPtr> ToolPlanetMats;  // Of the first neighbour, at stars 1 and 3.

  void Read(const engine::Settings& settings) override;
  void Init();
  // Whole, clouded and without either layer.
  void Reset();

  // Shows the planet and the clouds of that star, counted from 1.
  void SelectPlanet(int index);
  // Shows the current star's sun, neighbour and core.
  void SetToolPlanet();

  void ShowReaping(bool at_once);
  // From 0, whole, to 1, the husk.
  void Shrink(float share);
  void ShowSymbiosis();
};

}  // namespace velmora
