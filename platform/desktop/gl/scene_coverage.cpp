/*
 * Records which part of the screen some shapes cover, as one span from left to right for each
 * horizontal band, and draws a full-screen shape only there. Mark widens the spans and Draw cuts
 * to them with the scissor.
 */
#include "platform/desktop/gl/scene_coverage.h"

#include <algorithm>

namespace platform {

using engine::Vec2;

bool SceneCoverage::IsEmpty() const { return std::ranges::all_of(spans_, &Span::IsEmpty); }

void SceneCoverage::Mark(std::span<const engine::Vec4> corners) {
  // Starting inside out lets the first corner set both ends.
  Vec2 low(1), high(0);
  for (const engine::Vec4& corner : corners) {
    // What reaches behind the eye can appear anywhere.
    if (!(corner.w > 0)) return spans_.fill({0, 1});
    const Vec2 place = glm::clamp(Vec2(corner) / corner.w * 0.5f + 0.5f, 0.0f, 1.0f);
    low = glm::min(low, place);
    high = glm::max(high, place);
  }
  // A shape wholly off to one side is clamped to a single x and marks nothing.
  if (low.x >= high.x) return;
  for (int band = static_cast<int>(low.y * kBands); static_cast<float>(band) < high.y * kBands; ++band) {
    spans_[band] = {std::min(spans_[band].Left, low.x), std::max(spans_[band].Right, high.x)};
  }
}

void SceneCoverage::Draw(const SceneArt& art, glm::ivec2 size) const {
  glEnable(GL_SCISSOR_TEST);
  for (int band = 0; band < kBands; ++band) {
    if (spans_[band].IsEmpty()) continue;
    const int left = static_cast<int>(spans_[band].Left * static_cast<float>(size.x));
    // Rounded outwards, so that a partly covered pixel is drawn.
    const int right = static_cast<int>(spans_[band].Right * static_cast<float>(size.x)) + 1;
    // One band's top equals the next one's bottom, leaving no gap.
    const int bottom = band * size.y / kBands, top = (band + 1) * size.y / kBands;
    glScissor(left, bottom, right - left, top - bottom);
    art.DrawScreen();
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform
