// Reads the single words of a source. Each function throws std::invalid_argument with the reason for a bad
// one.
#pragma once

#include <string>

#include "tools/sound/score.h"

namespace sound {

// A number from `low` to `high`; `what` names it in the complaint.
double ReadNumber(const std::string& word, const std::string& what, double low, double high);

// A pitch such as "A4", "F#3" or "Bb2", as a Note::Key.
int ReadPitch(const std::string& word);

// Sets what the source calls `name` on the instrument.
void ApplySetting(const std::string& name, const std::string& value, Instrument& instrument);

}  // namespace sound
