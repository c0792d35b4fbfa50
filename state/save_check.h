// Whether the game can run on a record that was read from a file. The reader has checked each number's range;
// this checks what depends on the tables or on other fields.
#pragma once

#include "state/player_data.h"

namespace velmora::save {

// Loads the tables that Check reads. Throws for one that is missing or damaged.
void LoadTables();

// Throws Unreadable, naming the field.
void Check(const PlayerData& data);

}  // namespace velmora::save
