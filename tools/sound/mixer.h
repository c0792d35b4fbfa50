// Turns a score into sound of exactly its length, the same on every run. A loop's last frame leads into its
// first; any other clip ends in silence. It has the score's loudness unless that would pass kPeakCeiling.
#pragma once

#include "tools/sound/score.h"
#include "tools/sound/stereo.h"

namespace sound {

// Leaves room for the overshoot of MP3 coding and for the sounds that play at the same time.
inline constexpr float kPeakCeiling = 0.6f;

Stereo Render(const Score& score);

}  // namespace sound
