/*
 * Works out calls on whole fields. CallFunction finds a function by its name and number of
 * arguments; Define has already wrapped each function in the table, written for a single texel, in
 * a loop over all texels by way of Generate. Ramp and Relief stand outside the table, because one
 * takes a varying number of arguments and the other reads neighbouring texels. Results depend on
 * nothing but the arguments and the picture's width.
 */
#include "tools/texture/functions.h"

#include <cstdint>
#include <functional>
#include <map>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace art {
namespace {

using glm::vec3;
using Fields = std::vector<Field>;

// Three numbers in 0..1 that depend only on the whole-numbered cell holding `point`.
vec3 Hash(vec3 point) {
  // Rounding down before the cast keeps cells equal in size across zero: -0.5 belongs to cell -1,
  // where a bare cast would give 0.
  const glm::ivec3 cell(glm::floor(point));
  std::uint32_t bits = static_cast<std::uint32_t>(cell.x) * 73856093u ^
                       static_cast<std::uint32_t>(cell.y) * 19349663u ^
                       static_cast<std::uint32_t>(cell.z) * 83492791u;
  bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du + 1;
  bits = (bits ^ (bits >> 12)) * 0x297a2d39u;
  bits ^= bits >> 15;
  // Three separate groups of ten bits, so both 0 and 1 can occur.
  return vec3(bits & 1023, (bits >> 10) & 1023, (bits >> 20) & 1023) / 1023.0f;
}

// Sums octaves of `shape(noise)`. A period of 0 never repeats; any other is a power of two.
float Octaves(vec3 point, float octaves, glm::ivec2 period, auto shape) {
  float sum = 0, weight = 1, weights = 0;
  for (int octave = 0; octave < static_cast<int>(octaves); ++octave) {
    // Perlin noise is 0 at whole-numbered points. The shift, like the seed, differs for each
    // octave, so these zeros do not pile up in one place. It goes into a copy, since `point`
    // itself is doubled each round.
    const vec3 at = point + 0.37f * static_cast<float>(octave);
    sum += weight * shape(stb_perlin_noise3_seed(at.x, at.y, at.z, period.x, period.y, 0, octave));
    weights += weight;
    weight *= 0.55f;
    point *= 2.0f;
    // The period doubles along with the point, so finer octaves still repeat over the same
    // stretch: 4 cells become 8 in the same width. A period of 0 stays 0.
    period *= 2;
  }
  // Dividing by the weights keeps the range independent of the octave count; two octaves give (a +
  // 0.55 b) / 1.55.
  return sum / weights;
}

float Rolling(float noise) { return 0.5f + noise; }
// Peaks at 1 where the noise crosses 0 and reaches 0 once it is 0.5 away. Squaring sharpens the
// ridge: noise of 0.25 gives 0.25, not 0.5.
float Crested(float noise) {
  const float crest = 1 - std::min(1.0f, 2 * std::abs(noise));
  return crest * crest;
}

// The distance to the nearest of some scattered seeds, how much farther the next one is, and a
// random number that belongs to the nearest.
vec3 Cells(vec3 point) {
  // 9 is more than the distance to any seed in the 27 cells around the point, so both starting
  // values are always replaced.
  float nearest = 9, second = 9, mark = 0;
  for (int i = 0; i < 27; ++i) {
    const vec3 cell = glm::floor(point) + vec3(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
    const vec3 jitter = Hash(cell);
    const float distance = glm::distance(point, cell + jitter);
    // Must come before `nearest` changes, so that a beaten nearest becomes second. With 0.4 and
    // 0.9 so far, a distance of 0.3 makes the second 0.4, and one of 0.6 makes it 0.6.
    second = std::min(second, std::max(nearest, distance));
    if (distance < nearest) {
      nearest = distance;
      // Taken from the seed's own jitter, so every point nearest to that seed gets the same mark.
      mark = glm::fract(jitter.x * 37 + jitter.y * 11);
    }
  }
  return {nearest, second - nearest, mark};
}

// `from` may be the larger, which turns the slope round: from 1 to 0, a value of 0.25 has a share
// of 0.75 and gives about 0.84.
vec3 Smooth(vec3 from, vec3 to, vec3 value) {
  const vec3 share = glm::clamp((value - from) / (to - from), 0.0f, 1.0f);
  return share * share * (3.0f - 2.0f * share);
}

// ramp(t, stop, colour, stop, colour, ...)
Field Ramp(const Fields& in) {
  // With rising stops, a stretch already passed has a share of 1 and replaces the colour so far,
  // while one not yet reached has 0 and leaves it. For t = 0.75 and stops 0, 0.5 and 1, the result
  // is halfway between the last two colours.
  return Generate(in, [&](std::size_t i) {
    vec3 color = in[2][i];
    for (std::size_t stop = 3; stop < in.size(); stop += 2) {
      const float from = in[stop - 2][i].x, to = in[stop][i].x;
      color = glm::mix(color, in[stop + 1][i], glm::clamp((in[0][i].x - from) / (to - from), 0.0f, 1.0f));
    }
    return color;
  });
}

// The rise towards the right and downwards, which shades heights as if lit from the upper left.
Field Relief(const Fields& in, std::size_t width) {
  const std::size_t size = in[0].Texels.size();
  return Generate(in, [&](std::size_t i) {
    // The last column takes its neighbour from the start of the same row: with a width of 8, texel
    // 15 looks at texel 8. The first row has nothing below it and uses itself.
    const std::size_t right = i - i % width + (i + 1) % width;
    const std::size_t below = i >= width ? i - width : i;
    // The weights cancel on level ground. Neighbours differ half as much when the same picture is
    // baked twice as wide, and the width factor makes up for that.
    return (in[0][right % size] + 0.5f * in[0][below] - 1.5f * in[0][i]) * (static_cast<float>(width) / 100);
  });
}

using Function = std::function<Field(const Fields&)>;
using Entry = std::pair<const std::pair<std::string, std::size_t>, Function>;

// Expands to function(in[0][i], in[1][i], ...). The closure holds its own copy of the function
// because it outlives this call.
template <std::size_t... kIndex>
Entry Define(const char* name, auto function, std::index_sequence<kIndex...>) {
  return {{name, sizeof...(kIndex)}, [function](const Fields& in) {
            return Generate(in, [&](std::size_t i) { return function(in[kIndex][i]...); });
          }};
}

template <std::size_t kArguments>
Entry Define(const char* name, auto function) {
  return Define(name, function, std::make_index_sequence<kArguments>());
}

}  // namespace

std::optional<Field> CallFunction(const std::string& name, const Fields& arguments, std::size_t width) {
  static const std::map<std::pair<std::string, std::size_t>, Function> kFunctions{
      Define<2>("+", std::plus<vec3>()),
      Define<2>("-", std::minus<vec3>()),
      Define<2>("*", std::multiplies<vec3>()),
      Define<2>("/", std::divides<vec3>()),
      Define<1>(".x", [](vec3 a) { return a.x; }),
      Define<1>(".y", [](vec3 a) { return a.y; }),
      Define<1>(".z", [](vec3 a) { return a.z; }),
      Define<3>("vec", [](vec3 x, vec3 y, vec3 z) { return vec3(x.x, y.x, z.x); }),
      Define<1>("abs", [](vec3 a) { return glm::abs(a); }),
      Define<1>("floor", [](vec3 a) { return glm::floor(a); }),
      Define<1>("fract", [](vec3 a) { return glm::fract(a); }),
      Define<1>("sin", [](vec3 a) { return std::sin(a.x); }),
      Define<1>("exp", [](vec3 a) { return std::exp(a.x); }),
      Define<1>("clamp", [](vec3 a) { return glm::clamp(a, 0.0f, 1.0f); }),
      Define<1>("length", [](vec3 a) { return glm::length(a); }),
      Define<2>("angle", [](vec3 y, vec3 x) { return std::atan2(y.x, x.x); }),
      Define<2>("pow", [](vec3 a, vec3 b) { return std::pow(std::max(a.x, 0.0f), b.x); }),
      Define<2>("min", [](vec3 a, vec3 b) { return glm::min(a, b); }),
      Define<2>("max", [](vec3 a, vec3 b) { return glm::max(a, b); }),
      Define<2>("step", [](vec3 edge, vec3 a) { return glm::step(edge, a); }),
      Define<3>("mix", [](vec3 a, vec3 b, vec3 share) { return glm::mix(a, b, share); }),
      Define<3>("smooth", Smooth),
      Define<1>("hash", Hash),
      Define<1>("cells", Cells),
      Define<2>("noise", [](vec3 at, vec3 octaves) { return Octaves(at, octaves.x, {}, Rolling); }),
      Define<2>("ridges", [](vec3 at, vec3 octaves) { return Octaves(at, octaves.x, {}, Crested); }),
      Define<4>("tiled", [](vec3 at, vec3 across, vec3 up, vec3 octaves) {
        // Scaling by the same numbers that serve as the period makes the edges meet: with 4
        // across, u = 1 lands on 4, which wraps to 0.
        return Octaves(at * vec3(across.x, up.x, 1), octaves.x, glm::ivec2(across.x, up.x), Rolling);
      })};

  // One value plus at least two pairs of stop and colour makes an odd count from 5 up. Any other
  // count falls through to the table, which has no ramp, and gives nothing.
  if (name == "ramp" && arguments.size() >= 5 && arguments.size() % 2 == 1) return Ramp(arguments);
  if (name == "relief" && arguments.size() == 1) return Relief(arguments, width);
  const auto function = kFunctions.find({name, arguments.size()});
  if (function == kFunctions.end()) return std::nullopt;
  return function->second(arguments);
}

}  // namespace art
