/*
 * Forwards the scene's everyday requests to the singletons for timers, pooled nodes and sound, so
 * that callers need not know their signatures.
 */
#include "scene/surroundings.h"

#include <array>

#include "foundation/audio_manager.h"
#include "foundation/res_manager.h"
#include "foundation/timer_manager.h"

namespace velmora {

bool IsSiegeProjectOwned() {
  constexpr std::array kSiegeProjects = {25, 33, 41};
  // The test for a siege star must come first, because it keeps the index inside the array. The
  // star after kFirstSiegeStar gives index 1 and so project 33.
  const int star = Record().CurStarIndex;
  return IsSiegeStar(star) && Data().AllPlanItemInfo.at(kSiegeProjects[star - kFirstSiegeStar]).IsOwn;
}

void After(double seconds, const engine::Object& owner, std::function<void()> action, int times) {
  TimerManager::Instance().RegistTimeTask(
      std::make_shared<TimeTask>(seconds, OwnedBy(&owner, std::move(action)), times));
}

engine::Node& TakeFromPool(const std::string& path) {
  return *ResManager::Instance().GetOBJFromPool(path, engine::Vec3(0), false);
}

engine::Node& TakeFromPool(const std::string& path, const engine::Vec3& position) {
  return *ResManager::Instance().GetOBJFromPool(path, position, true);
}

void ReturnToPool(engine::Node& node, float delay) { ResManager::Instance().RecycleGameObject(node, delay); }

engine::Node& ShowEffectAt(const std::string& path, const engine::Vec3& position, float seconds) {
  engine::Node& effect = TakeFromPool(path, position);
  // The return is booked at once, so callers must not return the effect themselves, nor use it
  // after `seconds`.
  ReturnToPool(effect, seconds);
  return effect;
}

void Play3DEvent(const std::string& clip) { AudioManager::Instance().Play3DEvent(clip); }

void ApplySoundVolume(engine::Node& node) {
  // The volume is read once, so a later change of the setting needs another call.
  node.Require<engine::AudioSource>().SetVolume(AudioManager::Instance().EffectVolume());
}

}  // namespace velmora
