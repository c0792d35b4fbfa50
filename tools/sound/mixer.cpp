/*
 * Renders a score by mixing its notes, fitting the mix to the length and setting the level. Mix
 * plays each note once and adds it to the dry mix and to the sends of the echo and the reverb,
 * whose output then joins the mix. A loop is mixed until its tail has died away, and the tail is
 * folded onto the start; another clip is cut at its length and faded. The level comes last,
 * because the steps before it change it.
 */
#include "tools/sound/mixer.h"

#include <algorithm>
#include <numbers>

#include "tools/sound/effects.h"
#include "tools/sound/voice.h"

namespace sound {
namespace {

// Adds `from` into `to` from the frame `start`, leaving out what does not fit.
void Add(const Stereo& from, float gain, std::size_t start, Stereo& to) {
  if (gain == 0) return;
  for (std::size_t i = 0; i < from.Frames() && start + i < to.Frames(); ++i) {
    to.Left[start + i] += gain * from.Left[i];
    to.Right[start + i] += gain * from.Right[i];
  }
}

// The time by which the last note, its echoes and the reverb have all died away.
double SilentAfter(const Score& score) {
  double end = score.Length;
  for (const Note& note : score.Notes) {
    const double echoes = note.Sound.Echo > 0 ? kEchoRepeats * score.EchoTime : 0;
    end = std::max(end, note.Start + note.Held + note.Sound.Release + echoes);
  }
  // With a reverb of 2 s this adds 3 s, in which the reverb falls by 90 dB.
  return end + 1.5 * score.ReverbTime;
}

Stereo Mix(const Score& score, std::size_t frames) {
  Stereo mix(frames);
  Stereo echo(frames);
  Stereo reverb(frames);
  // Counts the notes, so a note's seed depends on its place in the score and is the same on each
  // run.
  std::uint32_t seed = 0;
  for (const Note& note : score.Notes) {
    const Stereo played = RenderNote(note, seed++);
    Add(played, 1, ToFrames(note.Start), mix);
    Add(played, note.Sound.Echo, ToFrames(note.Start), echo);
    Add(played, note.Sound.Reverb, ToFrames(note.Start), reverb);
  }
  AddEcho(echo, score.EchoTime, mix);
  AddReverb(reverb, score.ReverbTime, mix);
  return mix;
}

void HighPass(std::vector<float>& channel, double hertz) {
  const double rate = 2 * std::numbers::pi * hertz / kSampleRate;
  double low = 0;
  for (float& value : channel) {
    low += rate * (value - low);
    value -= static_cast<float>(low);
  }
}

void WrapTail(std::vector<float>& channel, std::size_t frames) {
  // A tail longer than the loop goes round again: with 100 frames, frame 250 is added to frame 50.
  for (std::size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
  channel.resize(frames);
}

void FadeOut(std::vector<float>& channel) {
  const std::size_t fade = channel.size() / 6;
  for (std::size_t i = 0; i < fade; ++i) {
    channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

// The RMS level of the loudest `window` frames, with the deep bass counting for less, as it does to the ear.
float Loudness(Stereo clip, std::size_t window) {
  constexpr double kBassHertz = 150;
  HighPass(clip.Left, kBassHertz);
  HighPass(clip.Right, kBassHertz);
  const auto power = [&](std::size_t i) {
    return (clip.Left[i] * clip.Left[i] + clip.Right[i] * clip.Right[i]) / 2;
  };
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < clip.Frames(); ++i) {
    sum += power(i);
    if (i >= window) sum -= power(i - window);
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void SetLevel(const Score& score, Stereo& clip) {
  constexpr double kEffectWindow = 0.1;
  float peak = 0;
  for (std::size_t i = 0; i < clip.Frames(); ++i)
    peak = std::max({peak, std::abs(clip.Left[i]), std::abs(clip.Right[i])});
  if (peak == 0) return;
  const float loudness = Loudness(clip, score.Loops ? clip.Frames() : ToFrames(kEffectWindow));
  // The lower gain wins: a peak of 0.3 allows at most 0.6 / 0.3 = 2, however quiet the clip is. A
  // silent clip has returned above, so `peak` is not zero here.
  const float gain = std::min(FromDecibels(score.Loudness) / loudness, kPeakCeiling / peak);
  for (float& value : clip.Left) value *= gain;
  for (float& value : clip.Right) value *= gain;
}

}  // namespace

Stereo Render(const Score& score) {
  constexpr double kRumbleHertz = 25;
  const std::size_t frames = ToFrames(score.Length);
  Stereo clip = Mix(score, score.Loops ? ToFrames(SilentAfter(score)) : frames);
  for (std::vector<float>* channel : {&clip.Left, &clip.Right}) {
    // Filtered before the tail is folded, so that what the filter carries across the seam is
    // folded as well.
    HighPass(*channel, kRumbleHertz);
    if (score.Loops) {
      WrapTail(*channel, frames);
    } else {
      FadeOut(*channel);
    }
  }
  SetLevel(score, clip);
  return clip;
}

}  // namespace sound
