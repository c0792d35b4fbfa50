// What happens after each unit of a facility is bought.
#include <string>

#include "state/conditions.h"
#include "state/data_manager.h"
#include "state/effects.h"

namespace velmora::script {
namespace {

using Game = DataManager&;
using F = Facility;

// The check lets a table entry name the same facility for every unit bought: once the row is
// shown, later purchases leave it alone.
Effect NewFacility(int row) { return If(!FacilityShown(row), ShowFacility(row)); }

// The name is that of a prefab in the Missiles folder, without its extension. The full path is put
// together once, when the effect is built, and kept in the callback with the position.
Effect Launch(const std::string& missile, glm::vec3 position) {
  const std::string path = "Assets/GameData/Missiles/" + missile + ".prefab";
  return Effect([=](Game game) { game.Scene().LaunchMissile(path, position); });
}

// The Robotcluster entry runs this for each unit bought while the radiation shield project is not
// owned, so every such purchase costs one robot 40 seconds later.
Effect DoomRobot() { return Effect(&DataManager::DoomRobot); }

Effect SlideTip() {
  return Effect([](Game game) { game.OnTipSlide(); });
}

// Offers the production multiplier at exactly the count given for the current star.
Effect Offer(int facility, const std::map<int, int>& count_by_star) {
  return Effect([=](Game game) {
    // A star without an entry in the map gets no offer. For {{1, 6}, {2, 10}, {3, 20}} on star 2,
    // only the purchase that brings the count to 10 makes one.
    const auto count = count_by_star.find(game.CurStarIndex);
    // Equality rather than "at least" keeps later units from asking again. ShowAdvMul still
    // applies its own five minute limit, so reaching the count does not guarantee an offer.
    if (count != count_by_star.end() && count->second == game.FacilityAt(facility).CurCount)
      game.ShowAdvMul();
  });
}

}  // namespace

// Keyed by facility. An entry is meant to run after AddFacilityUnit has counted the purchase, so
// its conditions and Offer see the new unit included. Facilities unlock in chains: the entry of
// LatentSwarm can reveal row 22, the next one row 23, and so on to row 25. StarRingRelayPoint
// spells out its FacilityShown check instead of using NewFacility, so that the tip slides only
// when row 8 first appears. The table is built on the first call and lives until the program ends,
// so the returned reference stays valid.
const ScriptTable& FacilityScripts() {
  // clang-format off
  static const ScriptTable kScripts = {
      {F::CtrledNuclearBerg, {TipOff(29), If(Built(1, 3), NewFacility(2)), Launch("NuclearBomb", {0.521F, 2.373F, -2.994F})}},
      {F::CombinedNeclearBerg, {Launch("UniteNuclear", {0, 0, 0})}},

      {F::SolarArray, {If(Built(4, 3) && Upgraded(0), NewUpgrade(3))}},
      {F::ColdFusionGenerator, {If(Built(5, 3), NewUpgrade(4)), If(Built(5) && RowShown(121), NewFacility(6))}},
      {F::Robotcluster, {TipOff(2),
                         If(Built(6, 3), NewUpgrade(6)),
                         If(Built(6) && !FromStar(2), NewFacility(7)),
                         If(!Bought(kRadiationShieldProject), DoomRobot()),
                         If(FromStar(2) && Upgraded(6) && Built(6, 3), NewUpgrade(16))}},
      {F::StarRingRelayPoint, {If(Built(7, 3), NewUpgrade(9)),
                               If(Built(7) && !FacilityShown(8), {ShowFacility(8), SlideTip()}),
                               If(FromStar(2) && Upgraded(9) && Built(7, 2), NewUpgrade(17)),
                               Offer(7, {{1, 6}, {2, 10}, {3, 20}})}},
      {F::StarRingReactor, {TipOff(19),
                            If(Built(8, 4), NewUpgrade(12)),
                            If(Built(8), NewFacility(9)),
                            If(FromStar(2) && Upgraded(12) && Built(8, 2), NewUpgrade(18)),
                            Offer(8, {{1, 5}, {2, 8}, {3, 14}})}},
      {F::StarRingFrame, {If(Built(9, 3) && FromStar(2), NewUpgrade(15)), Offer(9, {{1, 2}, {2, 4}, {3, 7}})}},

      {F::ArkReactor, {If(Built(12, 3) && FromStar(4), NewUpgrade(23))}},
      {F::XRayer, {If(Built(14, 3) && FromStar(4), NewUpgrade(25))}},
      {F::OrbitNode, {If(Built(15, 3) && FromStar(4), NewUpgrade(27))}},
      {F::Fortress, {If(Built(16, 3) && FromStar(5), NewUpgrade(33)), Offer(16, {{4, 4}, {5, 7}, {6, 9}})}},
      {F::Rampart, {If(Built(17, 3) && FromStar(5), NewUpgrade(34)), Offer(17, {{4, 2}, {5, 3}, {6, 7}})}},
      {F::AnnihilateCore, {Offer(18, {{5, 2}, {6, 3}})}},

      {F::MiniBlock, {If(Built(20, 3) && FromStar(7), NewUpgrade(40))}},
      {F::LatentSwarm, {If(Built(21, 3) && FromStar(7), NewUpgrade(42)), If(Built(21), NewFacility(22))}},
      {F::StarCtrlFrame, {If(Built(22, 3) && FromStar(7), NewUpgrade(44)), If(Built(22), NewFacility(23))}},
      {F::CoveringRing, {If(Built(23, 3) && FromStar(7), NewUpgrade(46)),
                         If(Built(23), NewFacility(24)),
                         Offer(23, {{7, 6}, {8, 9}, {9, 12}})}},
      {F::FTLEjector, {If(Built(24), NewFacility(25)), Offer(24, {{7, 4}, {8, 7}, {9, 10}})}},
      {F::StarCtrlStruct, {If(Built(25, 3) && FromStar(8), NewUpgrade(49)), Offer(25, {{7, 2}, {8, 3}, {9, 7}})}},
  };
  // clang-format on
  return kScripts;
}

}  // namespace velmora::script
