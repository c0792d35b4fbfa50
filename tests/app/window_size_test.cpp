/*
 * Checks the least window size against the size of body text, and that a request below it is
 * raised only on the side that falls short.
 */
#include "app/window_size.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(WindowSize, TheLeastKeepsBodyTextLegibleAndOnlyAShortSideIsRaised) {
  const glm::ivec2 least = LeastWindowSize();
  // The smaller scale decides. For 34 to come out at 12 or more, the width must be at least 382 of
  // 1080.
  const float least_scale = std::min(least.x / 1080.f, least.y / 1920.f);
  EXPECT_GE(least_scale * 34, 12);
  EXPECT_LT(least_scale * 34, 12.1f) << "the least is larger than it need be";

  const struct {
    glm::ivec2 Requested, Opened;
  } cases[] = {
      {{540, 960}, {540, 960}}, {{1300, 500}, {1300, least.y}}, {{300, 2000}, {least.x, 2000}},
      {{180, 180}, least},      {{8192, 8192}, {8192, 8192}},
  };
  for (const auto& [requested, opened] : cases) {
    EXPECT_EQ(FitWindowSize(requested), opened) << requested.x << " x " << requested.y;
  }
}

}  // namespace
}  // namespace velmora
