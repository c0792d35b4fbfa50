// How small the window may be. The panel is designed 1080 units wide and 1920 or more tall, and fits the
// window by the smaller of the two ratios; below the least size its body text could no longer be read.
#pragma once

#include <glm/vec2.hpp>

namespace velmora {

// The least window, in the desktop's units: there body text of 34 units is drawn 12 pixels high.
glm::ivec2 LeastWindowSize();

// The requested size, with each side that falls short of the least raised to it.
glm::ivec2 FitWindowSize(glm::ivec2 requested);

}  // namespace velmora
