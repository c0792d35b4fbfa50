/*
 * Turns single words into checked values and throws for one that does not fit. ApplySetting looks
 * a name up in a table, has ReadNumber hold the value to that row's limits and writes it through a
 * pointer to the Instrument field. Waves and pitches have readers of their own. Nothing is kept
 * between calls.
 */
#include "tools/sound/words.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace sound {
namespace {

struct Setting {
  std::string_view Name;
  float Instrument::*Field;
  double Low;
  double High;
};

// The limits also protect the arithmetic in voice.cpp, which divides by attack, release, resonance
// and the root of the voice count, so none of these may be 0.
constexpr Setting kSettings[] = {
    {"voices", &Instrument::Voices, 1, 8},
    {"detune", &Instrument::Detune, 0, 100},
    {"fm", &Instrument::Fm, 0, 20},
    {"fm_ratio", &Instrument::FmRatio, 0.1, 20},
    {"fm_decay", &Instrument::FmDecay, 0, 60},
    {"transpose", &Instrument::Transpose, -48, 48},
    {"glide", &Instrument::Glide, -60, 60},
    {"vibrato", &Instrument::Vibrato, 0, 200},
    {"cutoff", &Instrument::Cutoff, 20, 18000},
    {"sweep", &Instrument::Sweep, -10, 10},
    {"drift", &Instrument::Drift, 0, 4},
    {"resonance", &Instrument::Resonance, 0.5, 20},
    {"attack", &Instrument::Attack, 0.001, 60},
    {"decay", &Instrument::Decay, 0, 60},
    {"release", &Instrument::Release, 0.005, 60},
    {"tremolo", &Instrument::Tremolo, 0, 1},
    {"tremolo_rate", &Instrument::TremoloRate, 0.01, 60},
    {"tremolo_sweep", &Instrument::TremoloSweep, -5, 5},
    {"gain", &Instrument::Gain, -60, 24},
    {"pan", &Instrument::Pan, -1, 1},
    {"scatter", &Instrument::Scatter, 0, 1},
    {"reverb", &Instrument::Reverb, 0, 2},
    {"echo", &Instrument::Echo, 0, 1},
};

Wave ReadWave(const std::string& word) {
  if (word == "sine") return Wave::Sine;
  if (word == "triangle") return Wave::Triangle;
  if (word == "saw") return Wave::Saw;
  if (word == "noise") return Wave::Noise;
  throw std::invalid_argument("unknown wave '" + word + "'");
}

}  // namespace

double ReadNumber(const std::string& word, const std::string& what, double low, double high) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word must be used up, so "5x" fails. So does "nan", which compares false with both
  // limits.
  if (error == std::errc() && stop == end && value >= low && value <= high) return value;
  std::ostringstream reason;
  reason << what << " must be a number from " << low << " to " << high << ", not '" << word << "'";
  throw std::invalid_argument(reason.str());
}

int ReadPitch(const std::string& word) {
  // A letter's place in this string is its semitone above C: C is 0, E 4, F 5 and B 11.
  constexpr std::string_view kScale = "C D EF G A B";
  const bool natural = word.size() == 2;
  const bool altered = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
  // The length is tested first, so an empty word never reaches word[0] or back().
  if (!(natural || altered) || word[0] < 'A' || word[0] > 'G' || word.back() < '0' || word.back() > '8') {
    throw std::invalid_argument("'" + word + "' is not a pitch");
  }
  const int accidental = natural ? 0 : word[1] == '#' ? 1 : -1;
  // "A4" gives 12 * 5 + 9 = 69, and "Bb2" gives 12 * 3 + 11 - 1 = 46.
  return 12 * (word.back() - '0' + 1) + static_cast<int>(kScale.find(word[0])) + accidental;
}

void ApplySetting(const std::string& name, const std::string& value, Instrument& instrument) {
  if (name == "wave") {
    instrument.Shape = ReadWave(value);
    return;
  }
  for (const Setting& setting : kSettings) {
    if (setting.Name != name) continue;
    // ReadNumber throws before the assignment, so a bad value leaves the instrument unchanged.
    instrument.*setting.Field = static_cast<float>(ReadNumber(value, name, setting.Low, setting.High));
    return;
  }
  throw std::invalid_argument("unknown setting '" + name + "'");
}

}  // namespace sound
