// Finds assets by their asset path, loads each once, and keeps a pool of short-lived scene objects.
// What cannot be loaded is logged and comes back null.
#pragma once

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "foundation/bundle_index.h"
#include "foundation/singleton.h"

namespace velmora {

class ResManager : public T_SingleTonBase<ResManager> {
 public:
  // Reads the bundle index; throws when it cannot.
  void Init();

  engine::Bundle* LoadAssetBundle(const std::string& bundle_name);
  const ABData* FindABDataFromConfig(std::uint32_t crc) const;

  // Also null when the path was first loaded as another type.
  template <class T>
  std::shared_ptr<const T> LoadRes(std::string_view path) {
    const std::uint32_t key = T_Crc32Creater::GetCrc32(path);
    if (!res_dic_.contains(key)) {
      const ABData* record = FindOrLog(path, key);
      if (!record) return nullptr;
      std::any& asset = res_dic_[key];
      if (OpenBundlesOf(*record)) {
        engine::Guarded([&] { asset = engine::LoadAsset<const T>(record->ABName, record->AssetName); });
      }
    }
    const auto* asset = std::any_cast<std::shared_ptr<const T>>(&res_dic_[key]);
    return asset ? *asset : nullptr;
  }

  // The object that has waited longest in the path's pool, or a new one, under GameManager's Pool.
  engine::Handle<engine::Node> GetOBJFromPool(std::string_view path, const engine::Vec3& pos, bool set_pos);
  // Deactivates the object and returns it to the pool it came from, at once or after `delay` seconds.
  // Nothing happens to one that already waits there, or that has been taken again by then.
  void RecycleGameObject(engine::Node& obj, float delay);

 private:
  using Pool = std::deque<engine::Handle<engine::Node>>;
  struct PoolMember;

  const ABData* FindOrLog(std::string_view path, std::uint32_t key) const;
  bool OpenBundlesOf(const ABData& record);

  ABLoadConfig load_config_;
  std::map<std::string, engine::Bundle*> ab_dic_;
  std::map<std::uint32_t, std::any> res_dic_;
  std::map<std::string, Pool, std::less<>> pool_dic_;
};

}  // namespace velmora
