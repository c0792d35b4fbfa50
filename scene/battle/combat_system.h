// One unit of the fleet battle: an alien formation or a defence facility. Its node's children are its weapon
// platforms, and it retires when the last has fallen. It mirrors itself into the record every frame and
// restores itself from there whenever it appears, so a battle that is closed goes on as it was.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "state/combat_data.h"

namespace velmora {

class WeaponPlatformBase;

enum class FcilityType : int {
  超大型空舰_A0,
  大型空舰_A1,
  中型空舰_A2,
  小型空战机编队_A3,
  小型空战机增援编队_A3_Ex,
  超大型防守壁垒_D0,
  大型防守壁垒_D1,
  中型防守壁垒_D2,
  小型防御炮台_D3,
  小型防御炮_D4,

  // The short codes, which are also what templates say. The lower the number, the larger the unit.
  A0 = 超大型空舰_A0,
  A1,
  A2,
  A3,
  A3_Ex,  // A wing from the pool, which keeps nothing in the record.
  D0,
  D1,
  D2,
  D3,
  D4,
};

class CombatSystem : public engine::Component {
 public:
  FcilityType CurType = FcilityType::A0;
  bool IsDefence = false;
  bool OpenFire = false;
  bool IsReborning = false;  // The wave controller counts it: it is in the battle or on its way there.
  int TeamSize = 0;          // The live platforms.
  std::vector<engine::Handle<WeaponPlatformBase>> Attacker;
  int Index = 0;  // In its group, and in its type's saved list.

  void Read(const engine::Settings& settings) override;
  // Retires the unit without counting it as lost.
  void Rst() { Recycle(true); }

 protected:
  void WhenCreated() override;
  // Restores the unit, and lets it Appear unless nothing of it is left.
  void WhenEnabled() final;
  void EachFrame() override;

  virtual void Appear() = 0;
  virtual void Recycle(bool is_rst);
  void RecycleData();

 private:
  CombatData& Info() const;
  bool Fits(const CombatData& saved) const;
  void InitData();
  void UpdateData();
};

// For a group, whose children are units: makes exactly those active that the record has in the battle.
void ShowSavedUnits(const engine::Node& group);
// Resets those of the children that are active units.
void ResetActiveUnits(const engine::Node& parent);

}  // namespace velmora
