// Draws a mesh at its node, one material for each of the mesh's slots. The mesh is only a name
// until it is drawn. A material of the globe pass needs no mesh.
#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/roster.h"

namespace engine {

class MeshRenderer : public Rostered<MeshRenderer> {
 public:
  std::string Mesh;

  int MaterialCount() const { return static_cast<int>(slots_.size()); }
  // What the slot is drawn with now, be it shared or this renderer's own.
  const MaterialPtr& SharedMaterial(int slot = 0) const { return slots_.at(slot).InUse(); }
  // The first slot's material, copied on first use so that changing it changes nothing else.
  const MaterialPtr& OwnMaterial() { return slots_.at(0).Own(); }
  void SetMaterial(MaterialPtr material) { SetMaterials({std::move(material)}); }
  void SetMaterials(const std::vector<MaterialPtr>& materials) {
    slots_.assign(materials.begin(), materials.end());
  }

  void Read(const Settings& settings) override;

 private:
  std::vector<MaterialSlot> slots_;
};

}  // namespace engine
