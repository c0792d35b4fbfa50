// What the rules ask of the scene, passed on to its managers.
#include "scene/battle/combat_ctrl.h"
#include "scene/cam_manager.h"
#include "scene/model_manager.h"
#include "scene/scene_setup.h"
#include "scene/surroundings.h"

namespace velmora {
namespace {

// Keeps no state of its own; the managers are looked up anew at the time of a call.
class ManagersLink : public SceneLink {
  static ModelManager& Manager() { return ModelManager::Instance(); }

  // With false the reaping plays out over its time; true would restore its look at once.
  void Reaping() override { Manager().Reaping(false); }
  void Symbiosis() override { Manager().Symbiosis(false); }
  bool IsSequenceComplete() const override { return Manager().IsComplete; }

  void WarpJump() override { Manager().WarpJump(); }
  void MovePlanetCamera(int distance, float seconds) override {
    CamManager::Instance().ChangeCamState(CamManager::kPlanetView, distance, seconds);
  }

  void ShowRobots() override { Manager().RobotsRoot->SetActive(true); }
  void ShowTarget(int index) override { Manager().ShowTarget(index); }
  void LaunchMissile(const std::string& path, glm::vec3 position) override { TakeFromPool(path, position); }

  void SetWaves(const AvangerNum& waves) override {
    // The controller may be absent, and the waves are then dropped without an error.
    if (CombatCtrl* controller = CombatCtrl::InstanceOrNull()) controller->SetNum(waves);
  }
  void FireMainDefence() override {
    Manager().SetD1Emi(true);
    // Group D0 is the first child, and its first unit is the one told to open fire, while the line
    // above lights D1.
    Manager().DEFENCE_SYSTEM->Child(0).Child(0).Require<CombatSystem>().OpenFire = true;
  }

  void WarRingAttack(std::function<void()> on_end) override { Manager().WarRingAttack(std::move(on_end)); }
  void WarRingUnderAttack(std::function<void()> on_dead) override {
    // Plays a single hit: with false as the last argument no further pending hit follows from it.
    Manager().WarRingUnderAttack(std::move(on_dead), nullptr, false);
  }

  // True marks a revert, which does not dismantle the ship.
  void ResetForRevert() override { Manager().Rst(true); }
};

}  // namespace

std::unique_ptr<SceneLink> MakeSceneLink() { return std::make_unique<ManagersLink>(); }

}  // namespace velmora
