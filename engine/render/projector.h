// Paints its material over every opaque globe that reaches into its box, whatever that globe's size.
#pragma once

#include "engine/render/material.h"
#include "engine/render/roster.h"

namespace engine {

class Projector : public Rostered<Projector> {
 public:
  // The box, in world units along the node's axes: from NearClip to FarClip in z, and
  // OrthographicSize to each side.
  float NearClip = -1;
  float FarClip = 1;
  float OrthographicSize = 1;

  const MaterialPtr& SharedMaterial() const { return material_; }
  void SetMaterial(MaterialPtr material) { material_ = std::move(material); }
  bool Reaches(const Vec3& center, float radius) const;

  void Read(const Settings& settings) override;

 private:
  MaterialPtr material_;
};

}  // namespace engine
