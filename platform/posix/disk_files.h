// The machine's own file system.
#pragma once

#include "engine/platform/files.h"

namespace platform {

class DiskFiles : public engine::Files {
 public:
  bool Exists(const std::string& path) override;
  engine::MappedFile Map(const std::string& path) override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Append(const std::string& path, std::string_view bytes) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
};

// The packed assets: beside the running program, or where it was installed with them.
std::string AssetFolder();

}  // namespace platform
