// A defence facility. It opens fire once it has appeared, but D0 only when the star's siege project is owned.
// Its fall costs the player facilities of the kind whose code is in its name.
#pragma once

#include "engine/core/tween.h"
#include "scene/battle/combat_system.h"

namespace velmora {

class System_Defend : public CombatSystem {
 private:
  void Appear() override;
  void Recycle(bool is_rst) override;
  void LoseFacilities(bool is_rst);

  engine::Tween moving_tween_;
};

}  // namespace velmora
