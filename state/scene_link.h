// What the rules ask of the 3D scene. The scene derives from this and is handed to DataManager::SetScene
// before the game state starts. The base is a game without a scene: nothing is shown and no sequence ever
// takes time.
#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "state/combat_data.h"

namespace velmora {

class SceneLink {
 public:
  virtual ~SceneLink() = default;

  // Start the planet's sequence, which lasts PlayerData::FinishTime seconds.
  virtual void Reaping() {}
  virtual void Symbiosis() {}
  // Whether that sequence has ended.
  virtual bool IsSequenceComplete() const { return true; }

  // Leaves for the next star; the scene reports the arrival to DataManager::RefreshCurStarIndex.
  virtual void WarpJump() {}
  // Switches to the planet camera and moves it to one of its four distances.
  virtual void MovePlanetCamera(int /*distance*/, float /*seconds*/) {}

  virtual void ShowRobots() {}
  // Raises the target at that position on the planet, if there is one.
  virtual void ShowTarget(int /*index*/) {}
  // Takes the missile of that asset path from the pool and places it.
  virtual void LaunchMissile(const std::string& /*path*/, glm::vec3 /*position*/) {}

  // Hands the waves to the battle controller, if there is one.
  virtual void SetWaves(const AvangerNum& /*waves*/) {}
  // Lights the D1 group and lets the D0 unit open fire.
  virtual void FireMainDefence() {}

  // Plays our strike from the war ring, then calls back.
  virtual void WarRingAttack(std::function<void()> /*on_end*/) {}
  // Plays one pending enemy hit; calls back if it destroys the planet.
  virtual void WarRingUnderAttack(std::function<void()> /*on_dead*/) {}

  // The record has been replaced by the checkpoint's.
  virtual void ResetForRevert() {}
};

}  // namespace velmora
