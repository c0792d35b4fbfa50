// The text of a save file: a byte-order mark, then the record as one compact JSON object.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "state/player_data.h"

namespace velmora::save {

struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Replaces what `text` holds, reusing its memory. A number outside its range is written as the nearest
// inside.
void ToText(const PlayerData& data, std::string& text);

// Null for an empty text. A missing key keeps its new-game value and an unknown key is ignored. Throws
// Unreadable for broken JSON, a value of the wrong type and a number outside its range.
std::unique_ptr<PlayerData> FromText(std::string_view text);

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace velmora::save
