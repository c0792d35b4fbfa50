/*
 * Runs one game on a simulated machine and moves its clock, either by playing frames or by jumping
 * while the game is paused. Every tap of the finger comes back through Pass, so time spent tapping
 * is also played and noted in the journal. Saves are handled as text on the machine's disk,
 * without going through the game.
 */
#include "tools/autoplay/sitting.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>

#include "state/save_files.h"
#include "tools/autoplay/reading.h"

namespace velmora::autoplay {
namespace {

constexpr float kFingerSeconds = 5 * platform::HeadlessPlatform::kFrameSeconds;

// Parsing is told not to throw, so a broken save gives a value that is no object and counts as no
// save at all.
std::optional<engine::DateTime> TimeOfSave(platform::HeadlessPlatform& machine) {
  const std::string path = machine.Device.DataFolder + SaveFiles::kCurrent;
  if (!machine.Disk.Exists(path)) return std::nullopt;
  const auto save = nlohmann::json::parse(machine.Disk.Read(path), nullptr, false);
  if (!save.is_object() || !save.contains("LastTime") || !save["LastTime"].is_string()) return std::nullopt;
  return engine::DateTime::Parse(save["LastTime"].get<std::string>());
}

// Every moment in a save is a text of its own, "YYYY-MM-DD HH:MM:SS".
std::string Shifted(const std::string& save, double seconds) {
  // The group leaves out the quotes, so only the moment itself is replaced and the rest of the
  // text is kept byte for byte.
  static const std::regex kMoment(R"re("(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")re");
  std::string shifted;
  auto rest = save.cbegin();
  for (std::sregex_iterator match(save.begin(), save.end(), kMoment), end; match != end; ++match) {
    const auto moment = engine::DateTime::Parse(match->str(1));
    // `rest` stays where it was, so a text that is no real moment is copied unchanged with the
    // next piece.
    if (!moment) continue;
    shifted.append(rest, (*match)[1].first);
    shifted += (*moment + seconds).ToString();
    rest = (*match)[1].second;
  }
  return shifted.append(rest, save.cend());
}

// Shots and missiles move by the frame, so they only fly true at the real frame rate.
bool HasThingsInFlight(const PlayerData& record) { return record.StarEngaged || record.IsShowTar; }

}  // namespace

Sitting::Sitting(platform::HeadlessPlatform& machine, std::uint64_t seed)
    : Hand([this] { Pass(kFingerSeconds); }), machine_(machine), seed_(seed) {
  // The clock must be set before the game opens, or the game would start at some other time than
  // its save. The finger's callback reads the game's record, so it may run only after Reopen.
  if (const auto saved_at = TimeOfSave(machine)) machine.Time.Set(*saved_at);
  Reopen();
}

void Sitting::Pass(float seconds) {
  constexpr float kRealFrame = platform::HeadlessPlatform::kFrameSeconds;
  if (HasThingsInFlight(Record())) {
    // Rounds up to whole frames. The 0.01 absorbs float error: five frames that divide to 5.000001
    // stay five instead of becoming six.
    seconds = kRealFrame * std::ceil(seconds / kRealFrame - 0.01f);
    machine_.Run(seconds);
  } else {
    machine_.Frame(seconds);
  }
  Log.NotePlay(seconds, FixedWaitLeft() > 0);
}

void Sitting::StayAway(double seconds) {
  // The clock jumps between pause and resume with no frame run, so the game meets the whole gap as
  // an absence and not as one huge frame.
  engine::Current().SetPaused(true);
  machine_.Time.Jump(seconds);
  engine::Current().SetPaused(false);
  Log.NoteAbsence(seconds);
}

void Sitting::AwaitSave() {
  const PlayerData& record = Record();
  // Only a change of CurDay ends the loop, so the calendar must be able to advance. These frames
  // bypass Pass and are not noted as play.
  for (const int today = record.CurDay; record.CurDay == today;) machine_.Frame();
}

void Sitting::BringSavesTo(engine::DateTime now) {
  // Read once, before any file is replaced, so that all three saves move by the same amount. If
  // the current save ends at 10:00 and `now` is 12:00, a checkpoint from 9:00 becomes 11:00.
  const std::optional<engine::DateTime> last = TimeOfSave(machine_);
  if (!last) return;
  for (const char* name : {SaveFiles::kCurrent, SaveFiles::kBackup, SaveFiles::kCheckpoint}) {
    const std::string path = machine_.Device.DataFolder + name;
    if (machine_.Disk.Exists(path))
      machine_.Disk.Replace(path, Shifted(machine_.Disk.Read(path), now - *last));
  }
}

void Sitting::Reopen() {
  game_.reset();
  // Each opening takes the next seed, so a reopened game does not repeat the random numbers of the
  // last one, while a whole run stays repeatable.
  game_.emplace(machine_.Services(), seed_++);
}

}  // namespace velmora::autoplay
