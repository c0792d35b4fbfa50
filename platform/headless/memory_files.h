// Files that are written to memory. What was not written here is read from the disk, which is never changed.
#pragma once

#include <functional>
#include <map>

#include "platform/posix/disk_files.h"

namespace platform {

class MemoryFiles : public engine::Files {
 public:
  enum class Operation { Read, Write, Append, Rename, Remove };

  bool Exists(const std::string& path) override;
  engine::MappedFile Map(const std::string& path) override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Append(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;

  // Makes the disk the same as memory.
  void CommitToDisk();

  // Asked before each operation; true makes it fail. A failed write leaves half of its bytes behind.
  std::function<bool(Operation, const std::string& path)> Fails;

 private:
  void Attempt(Operation operation, const std::string& path) const;
  engine::MappedFile Content(const std::string& path);

  DiskFiles disk_;
  std::map<std::string, std::shared_ptr<std::string>> changed_;  // Null for a file that was removed.
};

}  // namespace platform
