// Plays one note: oscillators, then a low-pass filter, then the envelope. It starts and ends in silence.
#pragma once

#include <cstdint>

#include "tools/sound/score.h"
#include "tools/sound/stereo.h"

namespace sound {

// The note from its start to the end of its release. The seed decides its noise, phases and scatter.
Stereo RenderNote(const Note& note, std::uint32_t seed);

}  // namespace sound
