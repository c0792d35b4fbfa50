// The wave controller. Its node's children are the groups A0 to A3. It keeps as many formations of each class
// in the battle as the story asks for, and sends reinforcement wings. It never calls a formation back.
#pragma once

#include <array>
#include <vector>

#include "foundation/singleton.h"
#include "scene/battle/combat_system.h"

namespace velmora {

class CombatCtrl : public SceneInstance<CombatCtrl> {
 public:
  struct Class {
    int Count = 0;     // Asked for.
    int CurCount = 0;  // In the battle or on the way there.
    std::vector<engine::Handle<CombatSystem>> Formations;
  };
  std::array<Class, 4> Classes;   // A0 to A3.
  bool CreateEx = false;          // Reinforcement wings are sent...
  float CreateTime_OffStaff = 0;  // ...this many seconds apart.
  float Timer_OffStaff = 0;

  void SetNum(int a0, int a1, int a2, int a3, float a3_ex_speed, bool open_a3_ex);
  void SetNum(const AvangerNum& waves);
  // A unit of that type was destroyed.
  void CountLoss(FcilityType type);
  // Retires every formation and wing, forgets those on their way and switches the groups off.
  void Withdraw();

 private:
  void WhenCreated() override { BecomeInstance(); }
  void WhenStarted() override;
  void EachFrame() override;

  static void InitArray(Class& ships, const engine::Node& group);
  void RefreshA0(Class& flagships);
  void RefreshArray(Class& ships);
  void BringIn(Class& ships, CombatSystem& formation);
  void SendReinforcements();
};

}  // namespace velmora
