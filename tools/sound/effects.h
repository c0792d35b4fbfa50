// The echo and the reverb. Both are linear and unchanging, so a tail can be added onto the start of a loop.
#pragma once

#include "tools/sound/stereo.h"

namespace sound {

// Each echo is 6 dB below the last, so this many reach silence.
inline constexpr int kEchoRepeats = 12;

// Adds to `out` the repeats of `send`, `seconds` apart, each duller and on the other side. Equal lengths.
void AddEcho(const Stereo& send, double seconds, Stereo& out);

// Adds to `out` the sound of `send` in a hall where it takes `seconds` to fall by 60 dB. Equal lengths.
void AddReverb(const Stereo& send, float seconds, Stereo& out);

}  // namespace sound
