// An open file descriptor, closed when it goes out of scope.
#pragma once

#include <string>

namespace platform {

class Descriptor {
 public:
  // `flags` are those of open(); with O_CREAT the folder is made too. Throws a FileError.
  Descriptor(const std::string& path, int flags);
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  int Number() const { return number_; }

 private:
  int number_ = -1;
};

// Throws a FileError with errno's reason.
[[noreturn]] void ThrowFileError(const std::string& path);

}  // namespace platform
