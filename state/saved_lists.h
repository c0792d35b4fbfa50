// The record's lists that have one entry per table row.
#pragma once

#include "state/player_data.h"

namespace velmora {

// Gives every row that a list lacks its starting value: all rows in a new game or round, and in an older save
// the rows that were added since.
void GrowSavedLists(PlayerData& data);

// Appends a fresh civilisation for every table row that the record lacks.
void SetCultureInfo(PlayerData& data);

}  // namespace velmora
