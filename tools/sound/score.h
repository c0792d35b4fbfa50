// A clip as its source describes it, with every time in seconds. docs/sounds.md explains each setting.
#pragma once

#include <vector>

namespace sound {

enum class Wave { Sine, Triangle, Saw, Noise };

struct Instrument {
  Wave Shape = Wave::Sine;
  float Voices = 1;
  float Detune = 0;
  float Fm = 0;
  float FmRatio = 1;
  float FmDecay = 0;

  float Transpose = 0;
  float Glide = 0;
  float Vibrato = 0;

  float Cutoff = 18000;
  float Sweep = 0;
  float Drift = 0;
  float Resonance = 0.7f;

  float Attack = 0.005f;
  float Decay = 0;
  float Release = 0.05f;
  float Tremolo = 0;
  float TremoloRate = 5;
  float TremoloSweep = 0;

  float Gain = 0;
  float Pan = 0;
  float Scatter = 0;
  float Reverb = 0;
  float Echo = 0;
};

struct Note {
  Instrument Sound;
  double Start = 0;
  double Held = 0;
  int Key = 0;  // Semitones; 69 is A4, 440 Hz.
};

struct Score {
  double Length = 0;
  bool Loops = false;
  float Loudness = -20;
  float ReverbTime = 1;
  double EchoTime = 0.25;
  std::vector<Note> Notes;
};

}  // namespace sound
