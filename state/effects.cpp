/*
 * Builds the effects that several script tables share. Calling one of these functions changes
 * nothing in the game: it returns an Effect whose callback acts later, on the DataManager passed
 * to it. Arguments are captured by value, so an effect can outlive the expression that built it.
 * Effects that name a table row also carry a Reference with its kind and id. CurData is looked up
 * only when the callback runs, so effects can be built before Init.
 */
#include "state/effects.h"

#include "state/conditions.h"
#include "state/data_manager.h"

namespace velmora::script {
namespace {

using Game = DataManager&;

// The id comes out of the Reference itself, so the row declared and the row changed cannot differ.
// An operation must have the signature (int, bool) to be used here.
Effect Switch(void (DataManager::*operation)(int, bool), Reference row, bool on) {
  return Effect([=](Game game) { (game.*operation)(row.Id, on); }, {row});
}

}  // namespace

Effect Project(int id) { return Switch(&DataManager::ShowPlanItem, {Reference::kRevealedProject, id}, true); }
Effect WithdrawProject(int id) {
  return Switch(&DataManager::ShowPlanItem, {Reference::kProject, id}, false);
}
Effect Upgrade(int id) { return Switch(&DataManager::ShowUpgradeItem, {Reference::kUpgrade, id}, true); }
Effect WithdrawUpgrade(int id) {
  return Switch(&DataManager::ShowUpgradeItem, {Reference::kUpgrade, id}, false);
}
Effect ShowFacility(int row) {
  return Switch(&DataManager::ShowBuildItem, {Reference::kFacilityRow, row}, true);
}
Effect HideFacility(int row) {
  return Switch(&DataManager::ShowBuildItem, {Reference::kFacilityRow, row}, false);
}
Effect StarMap(int entry) { return Switch(&DataManager::ShowStarMap, {Reference::kStarMap, entry}, true); }
Effect Log(int entry) { return Switch(&DataManager::ShowloggerItem, {Reference::kLog, entry}, true); }
Effect StarChild(int id) { return Switch(&DataManager::ShowCollectItem, {Reference::kStarChild, id}, true); }
Effect Civilisation(int id) {
  return Switch(&DataManager::ShowCulture, {Reference::kCivilisation, id}, true);
}
Effect Tip(int id) { return Switch(&DataManager::ShowTip, {Reference::kTip, id}, true); }
Effect TipOff(int id) { return Switch(&DataManager::ShowTip, {Reference::kTip, id}, false); }
Effect Goto(int chat_row) {
  return Switch(&DataManager::ShowChatItem, {Reference::kNextRow, chat_row}, true);
}

Effect DismissCivilisations() { return Effect(&DataManager::DismissCultures); }

Effect Achievement(int id) {
  return Effect([=](Game game) { game.GrantAchieve(id); }, {{Reference::kAchievement, id}});
}

Effect NewUpgrade(int id) { return If(!UpgradeRevealed(id), Upgrade(id)); }

// The record holds one wait, as a length and a wall clock start, so a second Wait replaces the
// first. Both fields are needed to tell how much is left.
Effect Wait(float seconds) {
  return Effect([=](Game game) {
    game.CurData->DelayTime = seconds;
    game.CurData->StartDelayTime = NowText();
  });
}

Effect Set(bool PlayerData::*flag, bool value) {
  return Effect([=](Game game) { (*game.CurData).*flag = value; });
}

Effect Camera(int distance, float seconds) {
  return Effect([=](Game game) {
    game.CurData->CurCamIndex = distance;
    game.Scene().MovePlanetCamera(distance, seconds);
  });
}

// An empty setting keeps the fleet's value, while an explicit 0 or false overwrites it. With only
// A1 = 3 given, OpenNum_A1 becomes 3 and the rest stay. The scene then receives the complete
// settings, not just the changes.
Effect Fleet(const Waves& waves) {
  return Effect([=](Game game) {
    AvangerNum& fleet = game.CurData->CurInfoAttacker;
    fleet.OpenNum_A0 = waves.A0.value_or(fleet.OpenNum_A0);
    fleet.OpenNum_A1 = waves.A1.value_or(fleet.OpenNum_A1);
    fleet.OpenNum_A2 = waves.A2.value_or(fleet.OpenNum_A2);
    fleet.OpenNum_A3 = waves.A3.value_or(fleet.OpenNum_A3);
    fleet.CreateA3Ex = waves.Wings.value_or(fleet.CreateA3Ex);
    fleet.DelayTimeA3Ex = waves.WingSeconds.value_or(fleet.DelayTimeA3Ex);
    game.Scene().SetWaves(fleet);
  });
}

}  // namespace velmora::script
