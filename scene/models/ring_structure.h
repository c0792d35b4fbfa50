// The outer ring, the city or the inner ring: models that grow one by one with a facility's count, and light
// up when all are there.
//
//   <OuterRing>                                           one Slot for each material slot of the models,
//     <Slot Materials="a, b, c" Glow="1 2 0, 0 1 2, 2 1 0"/>    with a material and its lit colour for each
//     star
//   </OuterRing>
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "scene/models/growth.h"

namespace velmora {

class RingStructure {
 public:
  explicit RingStructure(int facility) : growth_(facility, Growth::kOfNeed) {}

  void Read(const engine::Settings& settings);
  // Shows at once what the count says.
  void Init(Models models);
  // Grows, or vanishes when the count has fallen to none. With `may_move_camera`, growth makes the planet
  // view stand back if it has not yet.
  void Update(bool may_move_camera);
  // Gives the models the current star's materials.
  void RefreshModelMat();

  bool IsBought() const { return growth_.Ratio() >= 1; }
  // The last model has finished growing, too.
  bool IsBuilt() const;

 private:
  struct Look {
    engine::MaterialPtr Material;
    engine::Color Glow;
  };
  using Slot = std::vector<Look>;

  static const Look& CurrentLook(const Slot& slot);
  void RefreshModels(int count, bool is_init);
  void ChangeMatEmi(bool is_init);
  void Darken();

  Growth growth_;
  Models models_;
  std::vector<Slot> slots_;
};

}  // namespace velmora
