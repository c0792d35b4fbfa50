// What a save remembers of the fleet battle.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace velmora {

// One defence facility or alien formation.
struct CombatData {
  void Clear() { *this = {}; }

  bool IsDefault = true;  // Nothing is recorded yet: the unit takes its state from the scene.
  glm::vec3 CurScale{0};
  glm::vec3 CurPos{0};
  bool CurActive = false;
  // Per weapon platform, in child order: whether it is alive, and its hit points. In a loaded save the two
  // are equally long, but only the scene knows whether that length fits the unit.
  std::vector<bool> WeaponState;
  std::vector<float> WeaponBlood;
};

// The enemy waves: how many formations of each class to keep in the battle.
struct AvangerNum {
  int OpenNum_A0 = 0;
  int OpenNum_A1 = 0;
  int OpenNum_A2 = 0;
  int OpenNum_A3 = 0;
  float DelayTimeA3Ex = 20;  // Seconds between two reinforcement wings.
  bool CreateA3Ex = false;   // Reinforcement wings are sent.
};

}  // namespace velmora
