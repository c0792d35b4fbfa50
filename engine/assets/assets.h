// The game's bundles and the assets in them, each loaded once and kept for the engine's life.
// An asset is any type that can be constructed from an AssetFile.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>

#include "engine/assets/bundle.h"
#include "engine/core/engine.h"

namespace engine {

class Assets {
 public:
  static std::string BundleFolder() { return Machine().Device.AssetFolder + "/AssetBundles/"; }

  // Throws when the bundle is missing or damaged.
  Bundle& Open(const std::string& name) {
    return bundles_.try_emplace(name, Machine().Disk, BundleFolder() + name).first->second;
  }

  // Throws when the asset is missing or damaged. Everyone who asks shares the one object.
  template <class T>
  std::shared_ptr<T> Load(const std::string& bundle, const std::string& name) {
    std::shared_ptr<void>& kept = assets_[{typeid(T), bundle, name}];
    if (!kept) kept = std::make_shared<std::remove_const_t<T>>(Open(bundle).Read(name));
    return std::static_pointer_cast<T>(kept);
  }

 private:
  std::map<std::string, Bundle> bundles_;
  std::map<std::tuple<std::type_index, std::string, std::string>, std::shared_ptr<void>> assets_;
};

template <class T>
std::shared_ptr<T> LoadAsset(const std::string& bundle, const std::string& name) {
  return Current().Use<Assets>().Load<T>(bundle, name);
}

}  // namespace engine
