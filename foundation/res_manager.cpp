/*
 * Finds an asset's record by the CRC of its path, opens the bundles it needs and serves pooled
 * copies of templates. Each pool is a queue kept under its path, and an object made for it carries
 * a PoolMember that leads back there. Taking a waiting object raises its reuse count, which lets a
 * delayed return notice that the object has a new user. Init must come first, since look-ups read
 * the index it loads.
 */
#include "foundation/res_manager.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/core/format.h"
#include "foundation/game_manager.h"
#include "foundation/timer_manager.h"

namespace velmora {

// Sits on every object that a pool handed out.
struct ResManager::PoolMember : engine::Component {
  explicit PoolMember(Pool& home) : Home(home) {}

  void Return() {
    // Queued twice, the object could be handed to two users at once.
    if (IsWaiting) return;
    IsWaiting = true;
    Owner().SetActive(false);
    Home.emplace_back(&Owner());
  }

  // Stays valid as pools are added, because std::map does not move its entries.
  Pool& Home;
  int TimesReused = 0;
  bool IsWaiting = false;
};

void ResManager::Init() {
  const engine::Bundle* index = LoadAssetBundle(ABLoadConfig::kBundle);
  if (!index) throw engine::FileError(ABLoadConfig::kAsset, "the game cannot start without it");
  load_config_ = ABLoadConfig::FromJson(index->Read(ABLoadConfig::kAsset).Bytes);
}

engine::Bundle* ResManager::LoadAssetBundle(const std::string& bundle_name) {
  // A bundle that fails keeps its null entry, so it is tried only once.
  const auto [entry, is_new] = ab_dic_.try_emplace(bundle_name, nullptr);
  engine::Bundle*& bundle = entry->second;
  if (!is_new) return bundle;
  if (engine::Machine().Disk.Exists(engine::Assets::BundleFolder() + bundle_name)) {
    engine::Guarded([&] { bundle = &engine::Current().Use<engine::Assets>().Open(bundle_name); });
  } else {
    engine::LogError("未找到指定名称的AB包:" + bundle_name);
  }
  return bundle;
}

const ABData* ResManager::FindABDataFromConfig(std::uint32_t crc) const {
  const auto found = std::ranges::find(load_config_.ABResList, crc, &ABData::ResCRC);
  return found == load_config_.ABResList.end() ? nullptr : &*found;
}

const ABData* ResManager::FindOrLog(std::string_view path, std::uint32_t key) const {
  const ABData* record = FindABDataFromConfig(key);
  if (!record) engine::LogError(engine::Format("资源路径:{0} 不存在! CRC:{1}", path, key));
  return record;
}

bool ResManager::OpenBundlesOf(const ABData& record) {
  // A dependency that comes back null does not stop the others; only the record's own bundle
  // decides the result.
  for (const std::string& dependency : record.DependABs) LoadAssetBundle(dependency);
  return LoadAssetBundle(record.ABName) != nullptr;
}

engine::Handle<engine::Node> ResManager::GetOBJFromPool(std::string_view path, const engine::Vec3& pos,
                                                        bool set_pos) {
  auto entry = pool_dic_.find(path);
  if (entry == pool_dic_.end()) entry = pool_dic_.try_emplace(std::string(path)).first;
  Pool& pool = entry->second;
  engine::Node& pool_root = *GameManager::Instance().Pool;

  if (!pool.empty()) {
    // It leaves the pool before it wakes, because waking may send it straight back.
    engine::Handle<engine::Node> obj = pool.front();
    pool.pop_front();
    // An object destroyed while it waited is dropped here, and a new one is made instead.
    if (obj) {
      auto& member = obj->Require<PoolMember>();
      member.IsWaiting = false;
      ++member.TimesReused;
      if (obj->Parent() != &pool_root) obj->SetParent(pool_root);
      if (set_pos) obj->SetPosition(pos);
      obj->SetActive(true);
      return obj;
    }
  }

  const auto source = LoadRes<engine::Template>(path);
  if (!source) return nullptr;
  return &source->Instantiate(pool_root, [&](engine::Node& made) {
    made.Add<PoolMember>(pool);
    if (set_pos) made.SetPosition(pos);
  });
}

void ResManager::RecycleGameObject(engine::Node& obj, float delay) {
  auto* member = obj.Get<PoolMember>();
  if (!member) engine::LogError("未检测到该资源池! 资源名;" + obj.Name);
  Action recycle = [&obj, member, use = member ? member->TimesReused : 0] {
    if (!member) return obj.SetActive(false);
    // Say a return was scheduled at count 0, but the object went back early and was taken again:
    // the count is now 1, so this does nothing.
    if (member->TimesReused == use) member->Return();
  };
  if (delay > 0) {
    After(delay, OwnedBy(&obj, std::move(recycle)));
  } else {
    recycle();
  }
}

}  // namespace velmora
