// Keeps a second copy of the game out of a data folder, where it would overwrite the first one's progress.
// The lock ends with the process, however that ends.
#pragma once

#include <optional>
#include <string>

#include "platform/posix/descriptor.h"

namespace platform {

class FolderLock {
 public:
  // Throws when another game holds the folder. A folder that cannot be opened is played without a lock.
  explicit FolderLock(const std::string& folder);

 private:
  std::optional<Descriptor> folder_;
};

}  // namespace platform
