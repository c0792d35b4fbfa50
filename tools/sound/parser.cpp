/*
 * Reads a score's source into notes timed in seconds. Parse hands the main file to ReadText, which
 * splits it into lines and words and gives each command to ReadCommand; an include calls ReadText
 * again on the same state, so headings, instruments and the current track carry over between
 * files. Headings must precede the first play, because notes are converted from beats as they are
 * read. The methods that read commands report faults as std::invalid_argument, to which ReadText
 * adds the file and the line.
 */
#include "tools/sound/parser.h"

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <sstream>

#include "tools/sound/source_error.h"
#include "tools/sound/words.h"

namespace sound {
namespace {

using Words = std::span<const std::string>;

constexpr double kMaxBeats = 1000;
// Positions are sums of steps and gather rounding: ten steps of 0.1 come to slightly less than 1.
constexpr double kBeatTolerance = 1e-6;

// A comment starts with a word, so that "F#3" stays a pitch.
std::vector<std::string> SplitLine(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
  return words;
}

const std::string& OnlyWord(const std::string& command, Words words) {
  if (words.size() != 1) throw std::invalid_argument(command + " takes one value");
  return words[0];
}

// Serves one Parse, since its state builds up, and holds a reference to the reader, which must
// outlive it.
class Parser {
 public:
  explicit Parser(const FileReader& read) : read_(read) {}

  Score Parse(const std::string& path) {
    const auto text = read_(path);
    if (!text) throw SourceError(path, 1, "cannot read the file");
    ReadText(path, *text);
    if (score_.Notes.empty()) throw SourceError(path, 1, "the clip has no notes");
    // Converted at the end, as a tempo may come after the length: 8 beats at tempo 120 are 8 * 0.5
    // = 4 seconds.
    score_.Length = length_ * beat_;
    score_.EchoTime = echo_ * beat_;
    return score_;
  }

 private:
  // The line of notes being written; times are in beats.
  struct Track {
    Instrument Sound;
    double Position = 0;
    double Step = 1;
  };

  void ReadText(const std::string& path, const std::string& text) {
    // Entered before the lines are read, so that a file that includes itself is refused.
    files_.insert(path);
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
      const auto words = SplitLine(line);
      if (words.empty()) continue;
      try {
        ReadCommand(path, words[0], Words(words).subspan(1));
      } catch (const std::invalid_argument& fault) {
        throw SourceError(path, number, fault.what());
      }
    }
  }

  void ReadCommand(const std::string& path, const std::string& command, Words words) {
    if (command == "include") return Include(path, OnlyWord(command, words));
    if (command == "instrument") return Define(words);
    if (command == "play") return StartTrack(words);
    if (command == "|") return ContinueTrack(words);
    // Comes before the check on track_, so that a misspelt command after a play is reported as
    // unknown and not as misplaced.
    ReadHeading(command, words);
    if (track_) throw std::invalid_argument(command + " must come before the first play");
  }

  void ReadHeading(const std::string& command, Words words) {
    const auto number = [&](double low, double high) {
      return ReadNumber(OnlyWord(command, words), command, low, high);
    };
    if (command == "length" || command == "loop") {
      length_ = number(0.05, kMaxBeats);
      score_.Loops = command == "loop";
    } else if (command == "tempo") {
      beat_ = 60 / number(30, 300);
    } else if (command == "bar") {
      bar_ = number(1, 32);
    } else if (command == "loudness") {
      score_.Loudness = static_cast<float>(number(-60, -6));
    } else if (command == "reverb") {
      score_.ReverbTime = static_cast<float>(number(0.1, 20));
    } else if (command == "echo") {
      echo_ = number(0.01, 4);
    } else {
      throw std::invalid_argument("unknown command '" + command + "'");
    }
  }

  void Include(const std::string& from, const std::string& name) {
    // Relative to the including file: from a/b, the name c gives a/c. Without a slash, npos + 1
    // wraps to 0 and the prefix is empty.
    const std::string path = from.substr(0, from.find_last_of('/') + 1) + name;
    if (files_.contains(path)) throw std::invalid_argument("'" + name + "' is already included");
    const auto text = read_(path);
    if (!text) throw std::invalid_argument("cannot read '" + name + "'");
    ReadText(path, *text);
  }

  void Define(Words words) {
    if (words.empty()) throw std::invalid_argument("instrument needs a name");
    Instrument instrument;
    for (const std::string& word : words.subspan(1)) {
      const auto equals = word.find('=');
      if (equals == std::string::npos) throw std::invalid_argument("'" + word + "' is not name=value");
      ApplySetting(word.substr(0, equals), word.substr(equals + 1), instrument);
    }
    if (!instruments_.emplace(words[0], instrument).second) {
      throw std::invalid_argument("instrument '" + words[0] + "' is already defined");
    }
  }

  void StartTrack(Words words) {
    if (length_ == 0) throw std::invalid_argument("length or loop must come before the first play");
    if (words.empty()) throw std::invalid_argument("play needs an instrument");
    const auto found = instruments_.find(words[0]);
    if (found == instruments_.end()) throw std::invalid_argument("unknown instrument '" + words[0] + "'");
    // A copy of the instrument, so settings within the track leave the definition alone. Each play
    // starts at beat 0 again, which lets tracks sound together.
    track_ = Track{found->second};
    ReadTrack(words.subspan(1));
  }

  void ContinueTrack(Words words) {
    if (!track_) throw std::invalid_argument("a bar line needs a play before it");
    CheckBarLine();
    ReadTrack(words);
  }

  void ReadTrack(Words words) {
    for (const std::string& word : words) {
      const auto equals = word.find('=');
      if (word == "|") {
        CheckBarLine();
      } else if (equals == std::string::npos) {
        ReadChord(word);
      } else if (word.starts_with("at=")) {
        track_->Position = ReadNumber(word.substr(equals + 1), "at", 0, length_);
      } else {
        ApplySetting(word.substr(0, equals), word.substr(equals + 1), track_->Sound);
      }
    }
  }

  void CheckBarLine() const {
    // std::remainder measures to the nearest multiple on either side: with bars of 4, the position
    // 3.9999999 gives -0.0000001 and passes.
    if (std::abs(std::remainder(track_->Position, bar_)) < kBeatTolerance) return;
    std::ostringstream reason;
    reason << "the bar line falls on beat " << track_->Position << ", inside a bar";
    throw std::invalid_argument(reason.str());
  }

  // C4+E4/2 writes two notes of 2 beats and moves on by 2. The step stays for the next words until
  // another slash changes it, and a lone . moves on without a note.
  void ReadChord(const std::string& word) {
    const auto slash = word.find('/');
    if (slash != std::string::npos) {
      track_->Step = ReadNumber(word.substr(slash + 1), "a duration", 0.001, length_);
    }
    if (const std::string chord = word.substr(0, slash); chord != ".") {
      // A rest may run past the end, but a note must start before it; it may still be held beyond.
      if (track_->Position > length_ - kBeatTolerance) {
        throw std::invalid_argument("'" + word + "' starts after the end of the clip");
      }
      // The closing '+' makes an empty or unfinished chord fail as an empty pitch.
      std::istringstream pitches(chord + '+');
      for (std::string pitch; std::getline(pitches, pitch, '+');) {
        score_.Notes.push_back(
            {track_->Sound, track_->Position * beat_, track_->Step * beat_, ReadPitch(pitch)});
      }
    }
    track_->Position += track_->Step;
  }

  const FileReader& read_;
  std::set<std::string> files_;
  std::map<std::string, Instrument> instruments_;
  std::optional<Track> track_;
  Score score_;
  double beat_ = 1;  // Seconds; the three below are in beats.
  double length_ = 0;
  double bar_ = 4;
  double echo_ = 0.25;
};

}  // namespace

// An empty file gives an empty string, not nullopt, so Parse reports it as having no notes rather
// than as unreadable.
std::optional<std::string> ReadFromDisk(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

Score ParseScore(const std::string& path, const FileReader& read) { return Parser(read).Parse(path); }

}  // namespace sound
