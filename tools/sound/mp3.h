// Encodes MP3 with the gapless header, so that a decoder gives back exactly the frames that went in.
#pragma once

#include <vector>

#include "tools/sound/stereo.h"

namespace sound {

// A clip that `loops` is coded with its own end before it and its own start after it, which the header tells
// the decoder to skip: the seam is then as smooth as any other place. Throws std::runtime_error if LAME
// fails.
std::vector<unsigned char> EncodeMp3(const Stereo& clip, bool loops);

}  // namespace sound
