#include "app/window_size.h"

#include <glm/common.hpp>

namespace velmora {
namespace {

constexpr glm::vec2 kDesignSize{1080, 1920};
constexpr float kBodyUnits = 34;        // The "body" style of the layouts.
constexpr float kLeastBodyPixels = 12;  // Below this, Chinese characters lose their strokes.

}  // namespace

glm::ivec2 LeastWindowSize() { return glm::ivec2(glm::ceil(kDesignSize * (kLeastBodyPixels / kBodyUnits))); }

glm::ivec2 FitWindowSize(glm::ivec2 requested) { return glm::max(requested, LeastWindowSize()); }

}  // namespace velmora
