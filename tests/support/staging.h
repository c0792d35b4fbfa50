// Puts a running game where the scene is worth looking at, without playing the story up to there.
#pragma once

#include "scene/battle/combat_ctrl.h"
#include "scene/battle/planets.h"
#include "scene/model_manager.h"
#include "scene/surroundings.h"

namespace staging {

using velmora::Data;
using velmora::Facility;
using velmora::Record;

// Writes a save in which the ship has just reached `star`. Open the game again to be there.
inline void SaveAtStar(int star) {
  Record().AllPower = 1000;
  Data().RefreshCurStarIndex(star);
  Record().IsWarp = true;
  Data().RefreshData();
}

// What the screen does when its opening ends, without the wait.
inline void BeginPlay() {
  velmora::ModelManager& models = velmora::ModelManager::Instance();
  Record().IsStart = true;
  models.Planet->Require<velmora::Planets>().SetEnabled(true);
  if (!velmora::IsSiegeStar(Record().CurStarIndex)) return;
  models.ATTACK_SYSTEM->SetActive(true);
  models.DEFENCE_SYSTEM->SetActive(true);
}

inline int CountOf(int facility) { return Data().FacilityAt(facility).CurCount; }
inline void SetCount(int facility, int count) { Data().SetFacilityCount(facility, count); }
inline void BuildAll(int facility) { SetCount(facility, Data().FacilityAt(facility).CurMaxNum); }

inline constexpr std::array<int, 5> kDefences = {Facility::XRayer, Facility::OrbitNode, Facility::Fortress,
                                                 Facility::Rampart, Facility::AnnihilateCore};
inline void BuildAllDefences() {
  for (const int facility : kDefences) BuildAll(facility);
}

inline void RaiseShield(float strength) {
  Record().StarDefence = Record().MaxStarDefence = strength;
  Record().StarEngaged = true;
}

inline void SendWaves(const velmora::AvangerNum& waves) {
  Record().CurInfoAttacker = waves;
  Data().Scene().SetWaves(waves);
}

// The most that the story ever sends at once, at star 5.
inline constexpr velmora::AvangerNum kFullWaves{1, 4, 7, 6, 10, true};

}  // namespace staging
