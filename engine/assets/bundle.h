// A bundle is a zip archive of assets. Whatever is missing or damaged throws an AssetError that names it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/files.h"

struct zip;

namespace engine {

struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An asset's bytes and where they came from. Every kind of asset is constructed from one.
struct AssetFile {
  std::string BundleName;
  std::string Name;  // Its path inside the bundle.
  std::string Bytes;
};

class Bundle {
 public:
  Bundle(Files& files, const std::string& path);

  const std::string& Name() const { return name_; }
  bool Contains(const std::string& name) const;
  AssetFile Read(const std::string& name) const;
  std::vector<std::string> AssetNames() const;

 private:
  std::string name_;
  MappedFile file_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
};

}  // namespace engine
