// What is built at stars 4 to 6: the defence groups D0 to D4, which are its node's children. Units appear as
// their facilities are bought; only the battle takes them away.
#pragma once

#include <array>

#include "engine/core/tween.h"
#include "engine/render/material.h"
#include "scene/models/growth.h"
#include "state/ids.h"

namespace velmora {

class DefenceGroups : public engine::Component {
 public:
  engine::MaterialPtr Mat_D1;
  engine::Vec3 EmiColor_D1{1};  // Its glow when lit.

  void Read(const engine::Settings& settings) override;
  // Shows the units of the saved battle, whatever the counts are.
  void InitDefenceModel();
  void UpdateDefenceModel();
  // Retires every unit and switches the groups off.
  void Reset();

  void SetD1Emi(bool is_emi);
  void TurnRamparts();

 private:
  void RefreshBuild(int group);
  engine::Node& D1() const { return Owner().Child(1); }

  std::array<Growth, 5> defence_ratios_ = {{
      {Facility::AnnihilateCore, Growth::kOfNeed},
      {Facility::Rampart, Growth::kOfNeed},
      {Facility::Fortress, Growth::kOfMax},
      {Facility::OrbitNode, Growth::kOfMax},
      {Facility::XRayer, Growth::kOfMax},
  }};
  engine::Tween lighting_;
};

}  // namespace velmora
