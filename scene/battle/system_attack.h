// An alien formation. It flies in and opens fire on arrival, fighters already on the way. A formation whose
// name contains "A0_B" is a carrier, and one named "A3-BEx" is the wing that a carrier launches.
#pragma once

#include "engine/core/tween.h"
#include "engine/render/material.h"
#include "scene/battle/combat_system.h"

namespace velmora {

class System_Attack : public CombatSystem {
 public:
  float ETA_Time = 0;  // Seconds for the whole way from OrgPos to ArrivePos.
  engine::Vec3 OrgPos{0}, ArrivePos{0};

  // A formation starts at its node's position, unless the template gives OrgPos.
  void Read(const engine::Settings& settings) override;

 private:
  void WhenCreated() override;
  void Appear() override;
  void EachFrame() override;
  void Recycle(bool is_rst) override;

  bool IsFighters() const { return CurType == FcilityType::A3 || CurType == FcilityType::A3_Ex; }
  void PulseGlow();
  void Create_A3B();

  engine::MaterialPtr shine_;  // Of its own mesh, when it has one.
  engine::Random flicker_;
  engine::Tween moving_tween_;
  bool is_carrier_ = false, is_carrier_wing_ = false;
  float timer_ = 0;  // Since a carrier's last wing.
};

}  // namespace velmora
