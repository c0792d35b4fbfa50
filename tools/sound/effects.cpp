/*
 * Builds the echo and the reverb from Delay, a ring that gives back each value a fixed number of
 * frames after it was pushed. AddEcho bounces one signal between a left and a right delay;
 * AddReverb smears the input through all-pass delays and feeds it to eight longer ones that keep
 * mixing into each other. Both add just the effect to `out`, not the sound in `send` itself.
 */
#include "tools/sound/effects.h"

#include <array>

namespace sound {
namespace {

// Keeps dying feedback out of the subnormal numbers, which are very slow.
constexpr float kFloor = 1e-15f;

class Delay {
 public:
  explicit Delay(std::size_t frames) : ring_(frames) {}

  // Must be read before the frame's Push, which overwrites it.
  float Oldest() const { return ring_[next_]; }

  void Push(float value) {
    ring_[next_] = value + kFloor;
    if (++next_ == ring_.size()) next_ = 0;
  }

  // Uses the delay as an all-pass filter, which smears an onset without colouring it.
  float Diffuse(float input) {
    constexpr float kFeedback = 0.62f;
    const float stored = input + kFeedback * Oldest();
    const float output = Oldest() - kFeedback * stored;
    Push(stored);
    return output;
  }

 private:
  std::vector<float> ring_;
  std::size_t next_ = 0;
};

constexpr std::size_t kLines = 8;
constexpr std::array<std::size_t, kLines> kLineFrames = {1559, 1907, 2311, 2789, 3301, 3877, 4493, 5147};

// A Hadamard transform: every line feeds every other, and the energy grows by kLines.
void Scramble(std::array<float, kLines>& lines) {
  // Each pass takes sums and differences of pairs, and three passes reach all 2 * 2 * 2 lines: a
  // lone 1 in the first line becomes a 1 in each of the eight.
  for (int pass = 0; pass < 3; ++pass) {
    const auto [a, b, c, d, e, f, g, h] = lines;
    lines = {a + b, c + d, e + f, g + h, a - b, c - d, e - f, g - h};
  }
}

}  // namespace

void AddEcho(const Stereo& send, double seconds, Stereo& out) {
  constexpr float kFeedback = 0.5f;
  constexpr float kBrightness = 0.35f;
  Delay left(ToFrames(seconds));
  Delay right(ToFrames(seconds));
  float dulled = 0;
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    out.Left[i] += left.Oldest();
    out.Right[i] += right.Oldest();
    // The pushes come last, the right one first, because each side needs the other's oldest value
    // from before it is replaced.
    dulled += kBrightness * ((send.Left[i] + send.Right[i]) / 2 + kFeedback * right.Oldest() - dulled);
    right.Push(kFeedback * left.Oldest());
    left.Push(dulled);
  }
}

void AddReverb(const Stereo& send, float seconds, Stereo& out) {
  constexpr float kBrightness = 0.6f;
  constexpr float kLevel = 0.2f;
  std::array left_diffusers = {Delay(211), Delay(467), Delay(829)};
  std::array right_diffusers = {Delay(241), Delay(431), Delay(883)};
  std::vector<Delay> lines(kLineFrames.begin(), kLineFrames.end());
  std::array<float, kLines> feedback;
  for (std::size_t line = 0; line < kLines; ++line) {
    const float trip = static_cast<float>(kLineFrames[line]) / kSampleRate;
    // The loss per trip is in proportion to its length, so all lines fade at one pace: with
    // `seconds` at 2, a trip of 0.1 s loses 3 dB. The root of kLines takes back what Scramble
    // adds.
    feedback[line] = FromDecibels(-60 * trip / seconds) / std::sqrt(float{kLines});
  }

  std::array<float, kLines> dulled{};
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    float left = send.Left[i];
    float right = send.Right[i];
    for (Delay& diffuser : left_diffusers) left = diffuser.Diffuse(left);
    for (Delay& diffuser : right_diffusers) right = diffuser.Diffuse(right);

    std::array<float, kLines> fed;
    for (std::size_t line = 0; line < kLines; ++line) {
      dulled[line] += kBrightness * (lines[line].Oldest() - dulled[line]);
      fed[line] = dulled[line] * feedback[line];
    }
    out.Left[i] += kLevel * (dulled[0] - dulled[3] + dulled[4] - dulled[7]);
    out.Right[i] += kLevel * (dulled[1] - dulled[2] + dulled[5] - dulled[6]);
    Scramble(fed);
    for (std::size_t line = 0; line < kLines; ++line) lines[line].Push(fed[line] + (line % 2 ? right : left));
  }
}

}  // namespace sound
