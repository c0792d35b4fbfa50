/*
 * Loads and writes the save files by way of a set of paths whose present content must not be lost.
 * A path enters the set before its file is read and leaves it once the content has proved
 * readable, has been kept aside or is gone. A write to a path still in the set first calls
 * KeepAside, and only then replaces the file.
 */
#include "state/save_files.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "state/save_check.h"
#include "state/save_json.h"

namespace velmora {
namespace {

engine::Files& Disk() { return engine::Machine().Disk; }
const std::string& PlayerFilePath() { return engine::Machine().Device.DataFolder; }
std::string PathOf(const char* name) { return PlayerFilePath() + name; }
std::string AsidePath(const std::string& path, int number) {
  return path + ".unreadable-" + std::to_string(number);
}

void Report(const char* what, const std::exception& error) {
  engine::LogError(what + std::string(error.what()));
}

}  // namespace

std::unique_ptr<PlayerData> SaveFiles::LoadGame() {
  try {
    not_kept_.insert(PathOf(kCurrent));  // Until it is known to be absent or sound.
    if (!Disk().Exists(PathOf(kCurrent))) {
      not_kept_.clear();
      return nullptr;
    }
    // An empty file yields null without an exception and so falls through to the backup. The
    // backup is overwritten only after the current save has passed every check.
    if (auto data = ReadDataFromLocal(kCurrent)) {
      WriteDataToLocal(*data, kBackup);
      return data;
    }
  } catch (const std::exception& error) {
    Report("读取存档失败,加载备用存档: ", error);
  }
  try {
    return ReadDataFromLocal(kBackup);
  } catch (const std::exception& error) {
    // A path still in the set here was either never read through or could not be copied, so
    // keeping it is tried again, this time with a move allowed.
    Report("读取备用存档失败: ", error);
    // The next start would replace it unread.
    if (not_kept_.contains(PathOf(kBackup))) engine::Guarded([&] { KeepAside(PathOf(kBackup), true); });
    return nullptr;
  }
}

std::unique_ptr<PlayerData> SaveFiles::LoadCheckpoint() {
  try {
    return ReadDataFromLocal(kCheckpoint);
  } catch (const std::exception& error) {
    Report("读取回档存档失败: ", error);
    return nullptr;
  }
}

void SaveFiles::WriteDataToLocal(const PlayerData& data, const char* name) {
  const std::string path = PathOf(name);
  try {
    // If keeping the old file fails, the exception skips Replace, and the old file stays where it
    // is.
    if (not_kept_.contains(path)) KeepAside(path, true);
    save::ToText(data, text_);
    Disk().Replace(path, text_);
  } catch (const std::exception& error) {
    Report("写入存档失败: ", error);
  }
}

std::unique_ptr<PlayerData> SaveFiles::ReadDataFromLocal(const char* name) {
  const std::string path = PathOf(name);
  not_kept_.insert(path);
  try {
    auto data = Disk().Exists(path) ? save::FromText(Disk().Read(path)) : nullptr;
    // Times are mended only on a record that has passed Check.
    if (data) {
      save::Check(*data);
      data->MendTimes();
    }
    not_kept_.erase(path);
    return data;
  } catch (const save::Unreadable& error) {
    // Only unreadable content is copied at once. After a disk error the path just stays in the
    // set, and the next write deals with it.
    engine::Guarded([&] { KeepAside(path, false); });
    throw save::Unreadable(path + ": " + error.what());
  }
}

// A copy is better than a move: a start that finds no current save begins a new game without trying the
// backup.
void SaveFiles::KeepAside(const std::string& path, bool may_move) {
  if (Disk().Exists(path)) {
    // Finds the first unused number: with -1 and -2 present, the new copy would be -3 and is
    // compared with -2.
    int free = 1;
    while (Disk().Exists(AsidePath(path, free))) ++free;
    try {
      const std::string bytes = Disk().Read(path);
      // The same bad file can be met at several starts; equal bytes mean that no further copy is
      // made.
      const bool kept_at_last_start = free > 1 && Disk().Read(AsidePath(path, free - 1)) == bytes;
      if (!kept_at_last_start) Disk().Replace(AsidePath(path, free), bytes);
    } catch (const engine::FileError&) {
      if (!may_move) throw;
      // When copying fails, moving still saves the content before the caller replaces the file.
      Disk().Rename(path, AsidePath(path, free));
    }
  }
  not_kept_.erase(path);
}

}  // namespace velmora
