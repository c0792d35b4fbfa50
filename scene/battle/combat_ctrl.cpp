/*
 * Keeps the siege supplied with alien formations. SetNum stores the wanted counts, and every frame
 * each class below its count brings in idle formations, which switch on a second later. A unit
 * that retires as lost reports back through CountLoss, which opens a place for the next one.
 * IsReborning, shared with CombatSystem, marks the formations that are taken.
 */
#include "scene/battle/combat_ctrl.h"

#include <algorithm>

#include "foundation/game_manager.h"
#include "scene/pool_paths.h"
#include "scene/surroundings.h"

namespace velmora {
namespace {

constexpr int kDreadnoughtStar = 5;  // The other sieges get the second flagship.

// Nothing comes of it if the formation is withdrawn meanwhile.
void SetDelayActive(CombatSystem& formation, float delay) {
  After(delay, formation, [&formation] {
    if (formation.IsReborning) formation.Owner().SetActive(true);
  });
}

}  // namespace

void CombatCtrl::SetNum(int a0, int a1, int a2, int a3, float a3_ex_speed, bool open_a3_ex) {
  Classes[0].Count = a0;
  Classes[1].Count = a1;
  Classes[2].Count = a2;
  Classes[3].Count = a3;
  CreateTime_OffStaff = a3_ex_speed;
  CreateEx = open_a3_ex;
}

void CombatCtrl::SetNum(const AvangerNum& waves) {
  SetNum(waves.OpenNum_A0, waves.OpenNum_A1, waves.OpenNum_A2, waves.OpenNum_A3, waves.DelayTimeA3Ex,
         waves.CreateA3Ex);
}

void CombatCtrl::CountLoss(FcilityType type) {
  // The type doubles as the index into Classes, so pool wings and defence facilities, which come
  // after A3, must stop here.
  if (type > FcilityType::A3) return;
  int& live = Classes[static_cast<int>(type)].CurCount;
  live = std::max(live - 1, 0);
}

void CombatCtrl::Withdraw() {
  for (const auto& group : Owner().Children()) ResetActiveUnits(*group);
  ResetActiveUnits(*GameManager::Instance().Pool);
  Owner().SetActive(false);
  // Whatever stayed counted would be missing from the next siege.
  for (Class& ships : Classes) {
    // Units retired by Rst do not report a loss, so the counts have to be cleared by hand.
    ships.CurCount = 0;
    for (const auto& formation : ships.Formations) formation->IsReborning = false;
  }
}

void CombatCtrl::WhenStarted() {
  for (int i = 0; i < std::ssize(Classes); ++i) InitArray(Classes[i], Owner().Child(i));
  if (IsSiegeStar(Data().CurStarIndex)) SetNum(Record().CurInfoAttacker);
}

void CombatCtrl::InitArray(Class& ships, const engine::Node& group) {
  // Has to come first: the active flags it sets are read below as the starting count.
  ShowSavedUnits(group);
  for (const auto& child : group.Children()) {
    CombatSystem& formation = child->Require<CombatSystem>();
    ships.Formations.emplace_back(&formation);
    // Restored formations fill the target first.
    formation.IsReborning = child->IsActive();
    ships.CurCount += child->IsActive();
  }
}

void CombatCtrl::EachFrame() {
  RefreshA0(Classes[0]);
  for (std::size_t i = 1; i < Classes.size(); ++i) RefreshArray(Classes[i]);
  if (CreateEx) SendReinforcements();
}

void CombatCtrl::RefreshA0(Class& flagships) {
  // Only one of the two flagships is ever a candidate, so a wanted count of 2 still brings in one.
  BringIn(flagships, *flagships.Formations.at(Data().CurStarIndex == kDreadnoughtStar ? 0 : 1));
}

void CombatCtrl::RefreshArray(Class& ships) {
  for (const auto& formation : ships.Formations) BringIn(ships, *formation);
}

void CombatCtrl::BringIn(Class& ships, CombatSystem& formation) {
  if (ships.CurCount >= ships.Count || formation.IsReborning) return;
  // Counted now, not on arrival, because the next frames run before the delay is over and would
  // call in too many. With Count 2 and three idle formations, the first two are taken and the
  // third is refused.
  ++ships.CurCount;
  formation.IsReborning = true;
  SetDelayActive(formation, 1);
}

void CombatCtrl::SendReinforcements() {
  // The frame that finds the time reached sends the wing instead of adding to the timer, and any
  // excess is dropped.
  if (Timer_OffStaff < CreateTime_OffStaff) {
    Timer_OffStaff += engine::FrameSeconds();
  } else {
    TakeFromPool(pool::ReinforcementWing(engine::Dice().Range(1, pool::kReinforcementWings + 1)));
    Timer_OffStaff = 0;
  }
}

}  // namespace velmora
