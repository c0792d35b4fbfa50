// The three save files in the data folder. Whatever fails, a file is either its old self or its new self, and
// one that could not be read is kept as "<name>.unreadable-1" (-2, ...) before anything takes its place.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "state/player_data.h"

namespace velmora {

class SaveFiles {
 public:
  static constexpr const char* kCurrent = "/ReadMe.json";
  static constexpr const char* kBackup = "/Velmora.json";  // The current save as it was at the last start.
  static constexpr const char* kCheckpoint = "/Revert.json";

  // The current save, which also becomes the backup; failing that, the backup. Null means a new game.
  std::unique_ptr<PlayerData> LoadGame();
  // Null when there is none, or none that can be read.
  std::unique_ptr<PlayerData> LoadCheckpoint();
  // A failure is logged.
  void WriteDataToLocal(const PlayerData& data, const char* name);

 private:
  // Null for a missing or empty file; throws for one that cannot be read.
  std::unique_ptr<PlayerData> ReadDataFromLocal(const char* name);
  void KeepAside(const std::string& path, bool may_move);

  std::set<std::string> not_kept_;  // Paths of unreadable files that have no copy yet.
  std::string text_;
};

}  // namespace velmora
