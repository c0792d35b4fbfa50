/*
 * Opens a file descriptor, closes it on destruction, and turns a failed open into an exception
 * with the system's message.
 */
#include "platform/posix/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/files.h"

namespace platform {

Descriptor::Descriptor(const std::string& path, int flags) {
  if (flags & O_CREAT) {
    std::error_code ignored;  // If the folder cannot be made, opening says why.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  }
  number_ = open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (number_ < 0) ThrowFileError(path);
}

Descriptor::~Descriptor() { close(number_); }

// Call it straight after the failure, before another call can change errno.
void ThrowFileError(const std::string& path) {
  throw engine::FileError(path, std::generic_category().message(errno));
}

}  // namespace platform
