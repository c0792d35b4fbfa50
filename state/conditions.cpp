/*
 * Builds the yes-or-no questions that scripts ask about the game state. Each function returns a
 * Condition holding a test, which reads the DataManager it is given when it is asked, and, where a
 * table row is named, a reference to that row's kind and number. Nothing is evaluated while a
 * condition is being built, so it can be made before the state it asks about is ready.
 */
#include "state/conditions.h"

#include "foundation/game_manager.h"
#include "state/data_manager.h"

namespace velmora::script {
namespace {

using Game = const DataManager&;

Condition Flag(bool PlayerData::*flag) {
  // Captures must be copies: the condition outlives this call, and a reference to the parameter
  // would dangle.
  return {[=](Game game) { return (*game.CurData).*flag; }};
}

Condition CultureFlag(int civilisation, bool Info_Culture::*flag) {
  return {[=](Game game) { return game.AllCulture[civilisation]->*flag; },
          {{Reference::kCivilisation, civilisation}}};
}

}  // namespace

Condition Bought(int project) {
  return {[=](Game game) { return game.AllPlanItemInfo[project].IsOwn; }, {{Reference::kProject, project}}};
}

Condition Upgraded(int upgrade) {
  return {[=](Game game) { return game.AllUpgradeItemInfo[upgrade].IsOwn; },
          {{Reference::kUpgrade, upgrade}}};
}

Condition UpgradeRevealed(int upgrade) {
  return {[=](Game game) { return game.AllUpgradeItemInfo[upgrade].IsActive; },
          {{Reference::kUpgrade, upgrade}}};
}

Condition Built(int facility, int units) {
  return {[=](Game game) { return game.FacilityAt(facility).CurCount >= units; },
          {{Reference::kFacility, facility}}};
}

Condition Complete(int facility) {
  return {
      [=](Game game) { return game.FacilityAt(facility).CurCount >= game.FacilityAt(facility).NeedValue; },
      {{Reference::kFacility, facility}}};
}

Condition FacilityShown(int facility) {
  return {[=](Game game) { return game.FacilityAt(facility).IsShow; }, {{Reference::kFacility, facility}}};
}

Condition FromStar(int star) {
  // True as soon as the index reaches the star, even while IsWarp is still false; ArrivedAt waits
  // for IsWarp too.
  return {[=](Game game) { return game.CurStarIndex >= star; }};
}

Condition ArrivedAt(int star) {
  return {[=](Game game) { return game.CurStarIndex == star && game.CurData->IsWarp; }};
}

Condition PlanetsUnlocked(int planets) {
  return {[=](Game game) {
    // With adverts off the planet count is not looked at, so scripts cannot get stuck on it.
    return !GameManager::Instance().IsOpenAdv || game.CurData->CurUnlockPlanetNum >= planets;
  }};
}

Condition RowShown(int chat_row) {
  return {[=](Game game) { return game.AllChatItemInfo[chat_row]->IsShow; },
          {{Reference::kChatRow, chat_row}}};
}

Condition OnStarMap(int entry) {
  return {[=](Game game) { return game.AllStarMapItemInfo[entry].IsShow; }, {{Reference::kStarMap, entry}}};
}

Condition Reaped(int times) {
  return {[=](Game game) { return game.KillNum >= times; }};
}

Condition Dead(int civilisation) { return CultureFlag(civilisation, &Info_Culture::IsDead); }
Condition Attacking(int civilisation) { return CultureFlag(civilisation, &Info_Culture::IsAttacking); }

Condition Quiet(int civilisation) {
  // These operators join conditions into a new one instead of giving a bool now. Death alone is
  // enough, whatever the other two flags say.
  return Dead(civilisation) ||
         (!Attacking(civilisation) && !CultureFlag(civilisation, &Info_Culture::IsUnderAttack));
}

Condition EnergyAbove(double energy) {
  return {[=](Game game) { return game.CurPower > energy; }};
}

Condition EnergyAtLeast(double energy) {
  return {[=](Game game) { return game.CurPower >= energy; }};
}

Condition EnergyGained(double energy) {
  // This is a net gain, so spending counts against it: marked at 100, plus 50, minus 30 leaves a
  // gain of 20.
  return {[=](Game game) { return game.CurPower - game.Value_Power >= energy; }};
}

Condition SequenceOver() {
  return {[](Game game) { return game.Scene().IsSequenceComplete(); }};
}

Condition WaitOver() {
  // The limit itself counts: a DelayTime of 60 is over at 60 seconds.
  return {[](Game game) { return SecondsSince(game.CurData->StartDelayTime) >= game.CurData->DelayTime; }};
}

Condition TargetsHit(int targets) {
  return {[=](Game game) { return game.CurData->CurHitNum >= targets; }};
}

Condition ModeOne() { return Flag(&PlayerData::IsChoiceModeOne); }
Condition ThirdChoice() { return Flag(&PlayerData::Is3rdChoice); }
Condition ChainUnlocked() { return Flag(&PlayerData::NextPopUnlocked); }
Condition DeterGuideDone() { return Flag(&PlayerData::DeterTipComplete); }

}  // namespace velmora::script
