// The whole saved game. Its fields are listed in player_fields.inc. A record that comes from a file has
// passed save_check.h: every number is finite and within its range, and every list has its shape.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "state/combat_data.h"
#include "state/ids.h"
#include "state/item_records.h"
#include "state/time_text.h"

namespace velmora {

// The saved flags of one row; see ItemFlag and BuildFlag.
struct Boolen {
  std::vector<bool> BoolenValue;
};

struct PlayerData {
  using Badges = std::array<bool, Badge::Count>;
  // The default option, the row that answers it and the delay in seconds; all 0 when no choice is open.
  using PendingAnswer = std::array<int, 3>;
  using CombatList = std::vector<CombatData>;

  // Begins a new round. The per-row lists are left empty.
  void Reset();
  // Takes what a checkpoint holds from `data`, and stamps LastTime.
  void Cover(const PlayerData& data);

  // Forgets the battle, and calls off the scene's waves.
  void ResetCombat();
  static void RefreshCombatList(CombatList& list);
  void RefreshAvanger();

  // Mends every time text; see MendTimeText.
  void MendTimes();

  // The number by which analytics knows this star of this round.
  int SceneId() const { return CurStarIndex + CurRound * 100; }

#define FIELD(type, name, initial, lifetime, range) type name = initial;
#include "state/player_fields.inc"
#undef FIELD
};

}  // namespace velmora
