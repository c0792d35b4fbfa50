// Keeps the projector on its node fitted to the node's size and place. Each draws with a material of its own.
#pragma once

#include "engine/core/routine.h"
#include "engine/render/projector.h"

namespace velmora {

class AuraController : public engine::Component {
 public:
  engine::MaterialPtr sourceMaterial;
  float auraMargin = 0.75f;  // How far the aura reaches beyond the node's size.
  bool Delay = false;        // The projector is off until the first frame's end.
  float resultRadius = 0;

  void Read(const engine::Settings& settings) override;
  void UpdateMaterialAndProjector();

  // For editing: draw with the source itself, and pass its changes on to every aura that has a copy of it.
  void AssignSourceMaterial();
  void UpdateAllMaterialInstances();

 private:
  void WhenStarted() override;
  void EachFrame() override { UpdateMaterialAndProjector(); }
  engine::Routine ShowAfterFrame();

  engine::Handle<engine::Projector> projector_;
};

}  // namespace velmora
