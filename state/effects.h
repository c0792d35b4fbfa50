// The effects that scripts share. A word that only one table uses is defined beside that table.
#pragma once

#include <optional>

#include "state/player_data.h"
#include "state/script.h"

namespace velmora::script {

// Reveal a row of a list, or take it away again.
Effect Project(int id);
Effect WithdrawProject(int id);
Effect Upgrade(int id);
Effect WithdrawUpgrade(int id);
Effect ShowFacility(int row);
Effect HideFacility(int row);
Effect StarMap(int entry);
Effect Log(int entry);
Effect StarChild(int id);
Effect Civilisation(int id);
Effect DismissCivilisations();
Effect Achievement(int id);
// Reveals the upgrade, with its badge, only if it is not revealed yet.
Effect NewUpgrade(int id);

Effect Tip(int id);
Effect TipOff(int id);

// The story goes on at that row.
Effect Goto(int chat_row);
// Starts a wait in real time, which runs on while the game is closed.
Effect Wait(float seconds);

Effect Set(bool PlayerData::*flag, bool value);

// Moves the planet camera to one of its distances.
Effect Camera(int distance, float seconds);

// Changes the named settings of the enemy waves and keeps the others.
struct Waves {
  std::optional<int> A0{}, A1{}, A2{}, A3{};
  std::optional<bool> Wings{};
  std::optional<float> WingSeconds{};
};
Effect Fleet(const Waves& waves);

}  // namespace velmora::script
