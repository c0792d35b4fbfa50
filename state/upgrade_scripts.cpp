// What buying each upgrade does, and which upgrades lead to which.
#include "foundation/panel_base.h"
#include "state/conditions.h"
#include "state/data_manager.h"
#include "state/effects.h"

namespace velmora::script {
namespace {

using Game = DataManager&;
using F = Facility;

// Sets the live rate and copies the whole set to the save, then has the facility list redrawn.
// `facility` indexes the rates directly, so it must be a valid facility id.
void StoreRate(Game game, int facility, float rate) {
  game.CurRatas[facility] = rate;
  // At once, because a save may come before the next frame step.
  game.CurData->CurRates = game.CurRatas;
  game.Panel().RefreshBuildList();
}

// The output of one unit.
Effect Rate(int facility, float rate) {
  // Replaces the rate, so factors applied earlier are lost. The solar array goes to 0.5, 1 and 4
  // with upgrades 0, 3 and 13, and buying them out of order leaves the value of the last one
  // bought. The captures are copies, since the effect outlives this call.
  return Effect([=](Game game) { StoreRate(game, facility, rate); }, {{Reference::kFacility, facility}});
}

// Multiplies whatever the rate is when the effect runs, so factors build up and a second run would
// apply them again. Upgrades 42, 43 and 52 together raise LatentSwarm by 2 * 2.5 * 2 = 10.
Effect Times(int facility, float factor) {
  return Effect([=](Game game) { StoreRate(game, facility, game.CurRatas[facility] * factor); },
                {{Reference::kFacility, facility}});
}

// Sets the amount and adds nothing to the old one: upgrade 1 makes it 3, and upgrade 11 then makes
// it 100, not 103.
Effect TapEnergy(int energy) {
  return Effect([=](Game game) { game.CurData->ClickAdd = energy; });
}

// The multiplier that each tap restores; TapBoostNow does not wait for the next tap.
Effect TapBoost(float factor) {
  return Effect([=](Game game) { game.CurData->ClickMultiple = factor; });
}

// Sets both the saved multiplier and the live one, so the two agree as soon as the upgrade is
// bought.
Effect TapBoostNow(float factor) {
  return {TapBoost(factor), Effect([=](Game game) { game.ClickMultiple = factor; })};
}

// Replaces the cap: upgrades 2, 5 and 10 set 900, 1800 and 3600 seconds, which do not add up.
Effect OfflineCap(float seconds) {
  return Effect([=](Game game) { game.CurData->OutTime = seconds; });
}

// The condition is tested each time the effect runs, not when the table is built.
Effect Leads(int from, int to) { return If(Upgraded(from), NewUpgrade(to)); }

}  // namespace

// Built on the first call and kept for the rest of the run, so callers may hold the reference. The
// steps of a row run from left to right. Each id must appear once, because a map keeps a single
// entry per key.
const ScriptTable& UpgradeScripts() {
  // clang-format off
  static const ScriptTable kScripts = {
      {0, {Rate(F::SolarArray, 0.5F), If(Built(F::SolarArray, 3), Upgrade(3))}},
      {1, {TapEnergy(3), Upgrade(11)}},
      {2, {OfflineCap(900), Upgrade(5)}},
      {3, {Rate(F::SolarArray, 1)}},
      {4, {Times(F::ColdFusionGenerator, 3)}},
      {5, {OfflineCap(1800), Upgrade(10)}},
      {6, {Times(F::Robotcluster, 4)}},
      {7, {TapBoostNow(1.15F), Upgrade(8)}},
      {8, {TapBoostNow(1.2F)}},
      {9, {Times(F::StarRingRelayPoint, 3)}},
      {10, {OfflineCap(3600)}},
      {11, {TapEnergy(100)}},
      {12, {Times(F::StarRingReactor, 3)}},
      {13, {Rate(F::SolarArray, 4)}},
      {14, {Times(F::ColdFusionGenerator, 2)}},
      {15, {Times(F::StarRingFrame, 2)}},
      {16, {Times(F::Robotcluster, 2)}},
      {17, {Times(F::StarRingRelayPoint, 2)}},
      {18, {Times(F::StarRingReactor, 2)}},
      {19, {TapEnergy(500)}},
      {20, {Times(F::StarRingFrame, 2)}},

      {21, {Times(F::MagneticSkin, 2), Upgrade(22)}},
      {22, {Times(F::MagneticSkin, 2)}},
      {23, {Times(F::ArkReactor, 2), Upgrade(24)}},
      {24, {Times(F::ArkReactor, 2)}},
      {25, {Times(F::XRayer, 2), Upgrade(26)}},
      {26, {Times(F::XRayer, 2)}},
      {27, {Times(F::OrbitNode, 2), Upgrade(28)}},
      {28, {Times(F::OrbitNode, 2)}},
      {29, {TapEnergy(5), Upgrade(30), Upgrade(31)}},
      {30, {TapEnergy(250)}},
      {31, {TapBoostNow(1.15F), Upgrade(32)}},
      {32, {TapBoostNow(1.2F)}},
      {33, {Times(F::Fortress, 2)}},
      {34, {Times(F::Rampart, 2)}},
      {35, {TapBoostNow(1.25F)}},
      {36, {TapEnergy(600)}},

      {37, {TapEnergy(8), Upgrade(38), Upgrade(39)}},
      {38, {TapEnergy(500)}},
      {39, {TapBoost(1.2F)}},
      {40, {Times(F::MiniBlock, 2), Upgrade(41)}},
      {41, {Times(F::MiniBlock, 2)}},
      {42, {Times(F::LatentSwarm, 2), Upgrade(43)}},
      {43, {Times(F::LatentSwarm, 2.5F)}},
      {44, {Times(F::StarCtrlFrame, 2), Upgrade(45)}},
      {45, {Times(F::StarCtrlFrame, 2)}},
      {46, {Times(F::CoveringRing, 2)}},
      {47, {OfflineCap(5400)}},
      {48, {Times(F::CoveringRing, 2)}},
      {49, {Times(F::StarCtrlStruct, 2)}},
      {50, {TapBoost(1.25F)}},
      {51, {Times(F::FTLEjector, 2)}},
      {52, {Times(F::MiniBlock, 2), Times(F::LatentSwarm, 2), Times(F::StarCtrlFrame, 2),
            Times(F::CoveringRing, 2), Times(F::FTLEjector, 2), Times(F::StarCtrlStruct, 2)}},
  };
  // clang-format on
  return kScripts;
}

// The outer conditions close whole groups: once project 21 is bought, nothing in the first group
// is tested again, so buying upgrade 11 after that does not bring 19. Inside an open group every
// line is tested on each run. That is why a chain with two needs, such as upgrade 6 and a count of
// Robotcluster for 16, works in whichever order they are met.
const Effect& UpgradeChains() {
  // Projects 21 and 45 are the departures from stars 3 and 6.
  // clang-format off
  static const Effect kChains = {
      If(!Bought(21), {
          If(FromStar(2), {
              Leads(3, 13),
              Leads(4, 14),
              If(Built(F::Robotcluster, 3), Leads(6, 16)),
              If(Built(F::StarRingRelayPoint, 2), Leads(9, 17)),
              If(Built(F::StarRingReactor, 2), Leads(12, 18)),
              Leads(11, 19)}),
          If(FromStar(3) && !FromStar(4), Leads(15, 20)),
          If(EnergyAtLeast(30'000), NewUpgrade(7))}),
      If(!Bought(45) && FromStar(5), {Leads(32, 35), Leads(30, 36)}),
      If(FromStar(8), {Leads(46, 48), Leads(39, 50)}),
      If(FromStar(9), NewUpgrade(51)),
  };
  // clang-format on
  return kChains;
}

}  // namespace velmora::script
