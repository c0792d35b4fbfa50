#include "tools/sound/voice.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace sound {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kVibratoRate = 4.7f;
constexpr float kDriftRate = 0.11f;
constexpr float kVoiceSpread = 0.8f;

// Pitch, filter and envelope are worked out once for this many frames.
constexpr std::size_t kBlock = 32;
using Block = std::array<float, kBlock>;

class Random {
 public:
  explicit Random(std::uint32_t seed) : state_((seed + 1) * 2654435761u | 1) {}

  // From -1 to 1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1;
  }

 private:
  std::uint32_t state_;
};

// The sine of an angle in turns, above -8: a polynomial within 0.001 % and much faster than std::sin.
float Sine(float turns) {
  const float x = 2 * (turns - static_cast<float>(static_cast<int>(turns + 8.5f) - 8));
  const float xx = x * x;
  return x * (1 - xx) * (3.1415265f + xx * (-2.0247731f + xx * (0.5174913f - xx * 0.0636898f)));
}

// What is left at `time` of something that falls by 60 dB in `decay` seconds; a decay of 0 never falls.
float Decayed(float time, float decay) {
  return decay > 0 ? std::pow(0.001f, std::min(time / decay, 3.0f)) : 1;
}

float Ease(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

float Envelope(const Instrument& sound, float time, float held) {
  const float release = 1 - Ease((time - held) / sound.Release);
  return Ease(time / sound.Attack) * Decayed(time, sound.Decay) * release * release;
}

// A saw whose jump is rounded over two frames, which keeps it from aliasing.
float Saw(float phase, float step) {
  const float ramp = 2 * phase - 1;
  if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return ramp;
}

struct Oscillator {
  // Adds a block; `step` is the note's pitch in turns a frame, `fm` the depth of modulation in turns.
  void Add(const Instrument& sound, float step, float fm, Random& random, Block& left, Block& right) {
    step = std::min(step * Tuning, 0.45f);
    for (std::size_t i = 0; i < kBlock; ++i) {
      float value = 0;
      switch (sound.Shape) {
        case Wave::Sine: value = Sine(fm > 0 ? Phase + fm * Sine(FmPhase) : Phase); break;
        case Wave::Triangle: value = 4 * std::abs(Phase - 0.5f) - 1; break;
        case Wave::Saw: value = Saw(Phase, step); break;
        case Wave::Noise: value = random.Next(); break;
      }
      left[i] += value * Left;
      right[i] += value * Right;
      Phase += step;
      if (Phase >= 1) Phase -= 1;
      FmPhase += step * sound.FmRatio;
      while (FmPhase >= 1) FmPhase -= 1;
    }
  }

  float Tuning;
  float Left;
  float Right;
  float Phase;
  float FmPhase = 0;
};

// The voices fan out evenly in pitch and across the stereo field.
std::vector<Oscillator> MakeOscillators(const Instrument& sound, Random& random) {
  const int count = static_cast<int>(sound.Voices);
  const float centre = sound.Pan + sound.Scatter * random.Next();
  const float level = FromDecibels(sound.Gain) / std::sqrt(static_cast<float>(count));
  // Struck sounds start in phase for a firm onset; slow ones start anywhere, so that no two notes beat alike.
  const bool struck = sound.Attack < 0.05f;
  std::vector<Oscillator> oscillators;
  for (int i = 0; i < count; ++i) {
    const float place = count == 1 ? 0 : 2 * static_cast<float>(i) / static_cast<float>(count - 1) - 1;
    const float angle = (std::clamp(centre + place * kVoiceSpread, -1.0f, 1.0f) + 1) * kPi / 4;
    oscillators.push_back({std::exp2(place * sound.Detune / 1200), level * std::cos(angle),
                           level * std::sin(angle), struck ? 0 : std::abs(random.Next())});
  }
  return oscillators;
}

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class LowPass {
 public:
  void Apply(float cutoff, float resonance, Block& block) {
    const float g = std::tan(kPi * std::clamp(cutoff, 20.0f, 18000.0f) / kSampleRate);
    const float scale = 1 / (1 + g * (g + 1 / resonance));
    for (float& value : block) {
      const float band = scale * (band_ + g * (value - low_));
      value = low_ + g * band;
      band_ = 2 * band - band_;
      low_ = 2 * value - low_;
    }
  }

 private:
  float band_ = 0;
  float low_ = 0;
};

}  // namespace

Stereo RenderNote(const Note& note, std::uint32_t seed) {
  const Instrument& sound = note.Sound;
  const float held = static_cast<float>(note.Held);
  Random random(seed);
  auto oscillators = MakeOscillators(sound, random);
  const float drift_phase = random.Next();
  LowPass left_filter;
  LowPass right_filter;
  float tremolo_phase = 0;
  float level = 0;

  Stereo out((ToFrames(held + sound.Release) / kBlock + 1) * kBlock);
  for (std::size_t start = 0; start < out.Frames(); start += kBlock) {
    const float time = static_cast<float>(start + kBlock) / kSampleRate;
    const float progress = std::min(time / held, 1.0f);
    const float vibrato = sound.Vibrato / 100 * Ease(time) * Sine(time * kVibratoRate);
    const float key = static_cast<float>(note.Key) + sound.Transpose + sound.Glide * progress + vibrato;
    const float step = 440 * std::exp2((key - 69) / 12) / kSampleRate;
    const float fm = sound.Fm / (2 * kPi) * Decayed(time, sound.FmDecay);
    Block left{};
    Block right{};
    for (Oscillator& oscillator : oscillators) oscillator.Add(sound, step, fm, random, left, right);

    const float octaves = sound.Sweep * progress + sound.Drift * Sine(drift_phase + time * kDriftRate);
    const float cutoff = sound.Cutoff * std::exp2(octaves);
    left_filter.Apply(cutoff, sound.Resonance, left);
    right_filter.Apply(cutoff, sound.Resonance, right);

    tremolo_phase += sound.TremoloRate * std::exp2(sound.TremoloSweep * progress) * kBlock / kSampleRate;
    const float target = Envelope(sound, time, held) * (1 - sound.Tremolo * (1 + Sine(tremolo_phase)) / 2);
    const float slope = (target - level) / kBlock;
    for (std::size_t i = 0; i < kBlock; ++i) {
      level += slope;
      out.Left[start + i] = left[i] * level;
      out.Right[start + i] = right[i] * level;
    }
  }
  return out;
}

}  // namespace sound
