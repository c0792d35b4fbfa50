// Rendered sound: two channels of equal length at kSampleRate, full scale being 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 44100;

struct Stereo {
  explicit Stereo(std::size_t frames = 0) : Left(frames), Right(frames) {}

  std::size_t Frames() const { return Left.size(); }

  std::vector<float> Left;
  std::vector<float> Right;
};

inline std::size_t ToFrames(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

}  // namespace sound
