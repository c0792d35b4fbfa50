// The scene's short ways to the game state, the timers, the pool and the loudspeaker.
#pragma once

#include <functional>
#include <string>

#include "engine/core/node.h"
#include "state/data_manager.h"

namespace velmora {

inline DataManager& Data() { return DataManager::Instance(); }
inline PlayerData& Record() { return *Data().CurData; }

// Values of PlayerData::CurFrameIndex.
struct Fate {
  enum : int { Undecided, Reaping, Symbiosis };
};

// Whether the project that ends this star's siege is owned.
bool IsSiegeProjectOwned();

// Runs `action` through the timer service, `times` times, unless `owner` is gone by then.
void After(double seconds, const engine::Object& owner, std::function<void()> action, int times = 1);

engine::Node& TakeFromPool(const std::string& path);
engine::Node& TakeFromPool(const std::string& path, const engine::Vec3& position);
void ReturnToPool(engine::Node& node, float delay = 0);
// Takes an effect from the pool for that long.
engine::Node& ShowEffectAt(const std::string& path, const engine::Vec3& position, float seconds);

void Play3DEvent(const std::string& clip);
// Gives the node's audio source the player's volume for sounds.
void ApplySoundVolume(engine::Node& node);

template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args... args) {
  if (callback) callback(args...);
}

}  // namespace velmora
