/*
 * Runs the life of a battle unit. Creation collects its weapon platforms, enabling restores it
 * from the record, each frame writes its state back, and Recycle retires it once TeamSize reaches
 * 0. The table of kinds links a type to its template code, its saved list and its explosion. Pool
 * wings (A3_Ex) have no saved list, so they must be kept away from everything that goes through
 * Info().
 */
#include "scene/battle/combat_system.h"

#include <algorithm>
#include <array>

#include "engine/assets/template.h"
#include "scene/battle/combat_ctrl.h"
#include "scene/pool_paths.h"
#include "scene/surroundings.h"
#include "scene/weapons/weapon_platform_base.h"

namespace velmora {
namespace {

struct UnitKind {
  std::string_view Code;
  PlayerData::CombatList PlayerData::*Saved;
  const std::string* Explosion;
};
// The rows must stand in the order of FcilityType: KindOf uses the type as row number, and Read
// turns the row found back into a type. "D0" is in row 5, which is the value of D0.
constexpr std::array<UnitKind, 10> kKinds = {{
    {"A0", &PlayerData::A0, &pool::kBigExplosion},
    {"A1", &PlayerData::A1, &pool::kShipExplosion},
    {"A2", &PlayerData::A2, &pool::kShipExplosion},
    {"A3", &PlayerData::A3, nullptr},
    {"A3_Ex", nullptr, nullptr},
    {"D0", &PlayerData::D0, nullptr},
    {"D1", &PlayerData::D1, nullptr},
    {"D2", &PlayerData::D2, &pool::kShipExplosion},
    {"D3", &PlayerData::D3, nullptr},
    {"D4", &PlayerData::D4, nullptr},
}};

const UnitKind& KindOf(FcilityType type) { return kKinds[static_cast<int>(type)]; }

CombatData& SavedUnit(FcilityType type, int index) {
  PlayerData::CombatList& list = Record().*KindOf(type).Saved;
  // The list grows on demand: asking for index 3 in a list of one entry makes it four long.
  if (index >= std::ssize(list)) list.resize(index + 1);
  return list[index];
}

}  // namespace

void CombatSystem::Read(const engine::Settings& settings) {
  if (std::string code; settings.Read("CurType", code)) {
    const auto kind = std::ranges::find(kKinds, code, &UnitKind::Code);
    if (kind == kKinds.end()) settings.Source.Fail("there is no unit type " + code);
    CurType = static_cast<FcilityType>(kind - kKinds.begin());
  }
  settings.Read("IsDefence", IsDefence);
}

void CombatSystem::WhenCreated() {
  for (const auto& child : Owner().Children()) Attacker.emplace_back(&child->Require<WeaponPlatformBase>());
  TeamSize = Owner().ChildCount();
  // Saved entries belong to positions in the group, so reordering its children gives units each
  // other's saved state.
  Index = Owner().SiblingIndex();
}

void CombatSystem::WhenEnabled() {
  if (CurType != FcilityType::A3_Ex) InitData();
  // A restored unit with no platform left goes straight to Recycle and counts as a loss.
  if (TeamSize > 0) return Appear();
  Recycle(false);
}

void CombatSystem::EachFrame() {
  if (TeamSize <= 0) Recycle(false);
  if (CurType != FcilityType::A3_Ex) UpdateData();
}

CombatData& CombatSystem::Info() const { return SavedUnit(CurType, Index); }

// A saved state is used only if it has one entry per platform and no active platform without
// blood. States {true, false} with blood {50, 0} fit; with {0, 0} they do not.
bool CombatSystem::Fits(const CombatData& saved) const {
  if (saved.WeaponState.size() != Attacker.size() || saved.WeaponBlood.size() != Attacker.size())
    return false;
  for (std::size_t i = 0; i < Attacker.size(); ++i) {
    if (saved.WeaponState[i] && saved.WeaponBlood[i] <= 0) return false;
  }
  return true;
}

void CombatSystem::InitData() {
  CombatData& info = Info();
  info.CurActive = true;
  if (info.IsDefault || !Fits(info)) {
    info.IsDefault = false;
    // Without a usable saved state, the unit as it stands now becomes the saved one.
    UpdateData();
    info.CurScale = engine::Vec3(0);
    TeamSize = Owner().ChildCount();
    return;
  }

  // D1 appears by growing, so its saved scale lets an interrupted growth go on from where it was.
  if (CurType == FcilityType::D1) Owner().SetLocalScale(info.CurScale);
  Owner().SetLocalPosition(info.CurPos);
  for (std::size_t i = 0; i < Attacker.size(); ++i) {
    Attacker[i]->Owner().SetActive(info.WeaponState[i]);
    Attacker[i]->Value_Blood = info.WeaponBlood[i];
  }
  // States {true, false, true} give a team of 2.
  TeamSize = static_cast<int>(std::ranges::count(info.WeaponState, true));
}

void CombatSystem::UpdateData() {
  CombatData& info = Info();
  info.CurPos = Owner().LocalPosition();
  info.CurScale = Owner().LocalScale();
  info.WeaponState.resize(Attacker.size());
  info.WeaponBlood.resize(Attacker.size());
  for (std::size_t i = 0; i < Attacker.size(); ++i) {
    const WeaponPlatformBase& platform = *Attacker[i];
    info.WeaponState[i] = platform.Owner().IsActive();
    info.WeaponBlood[i] = platform.Value_Blood;
  }
}

void CombatSystem::RecycleData() {
  // ShowSavedUnits reads this flag and leaves the unit switched off next time.
  Info().CurActive = false;
  UpdateData();
}

void CombatSystem::Recycle(bool is_rst) {
  OpenFire = false;
  TeamSize = Owner().ChildCount();
  if (CombatCtrl* waves = CombatCtrl::InstanceOrNull(); waves && !is_rst) waves->CountLoss(CurType);
  // Frees the formation, so that the wave controller may bring it in again.
  IsReborning = false;
  Owner().SetActive(false);
  for (const auto& platform : Attacker) platform->Rearm();
  if (const std::string* explosion = KindOf(CurType).Explosion)
    ShowEffectAt(*explosion, Owner().Position(), 5);
}

void ShowSavedUnits(const engine::Node& group) {
  for (int i = 0; i < group.ChildCount(); ++i) {
    engine::Node& unit = group.Child(i);
    unit.SetActive(SavedUnit(unit.Require<CombatSystem>().CurType, i).CurActive);
  }
}

void ResetActiveUnits(const engine::Node& parent) {
  for (const auto& child : parent.Children()) {
    if (auto* unit = child->Get<CombatSystem>(); unit && child->IsActive()) unit->Rst();
  }
}

}  // namespace velmora
