/*
 * Creates the data folder if need be and holds an exclusive flock on it through an open
 * descriptor.
 */
#include "platform/desktop/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>

#include "engine/core/log.h"

namespace platform {

FolderLock::FolderLock(const std::string& folder) {
  engine::Guarded([&] {
    std::filesystem::create_directories(folder);
    folder_.emplace(folder, O_RDONLY | O_DIRECTORY);
  });
  // LOCK_NB answers at once instead of waiting. Other failures of flock let the game start.
  if (folder_ && flock(folder_->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("the game is already running with the data folder " + folder);
  }
}

}  // namespace platform
