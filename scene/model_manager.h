// The front door of the 3D scene. It mirrors the game state: the ship assembles as energy is earned, and
// structures grow around the planet as facilities are bought. It also plays the story's sequences. The
// models themselves are kept by the components in scene/models; each group of operations here is implemented
// in the file named above it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "foundation/singleton.h"

namespace velmora {

class DefenceGroups;
class PlanetModels;
class Ship;
class StarRings;
class WarRing;
class WarRingStrikes;

// The ship's assembly stage.
enum class CurARKState : int {
  None,
  Step_1,
  Step_2,
  Step_3,
  Step_4,
  Step_5,
  Step_6,
  Step_7,
  Step_8,
  Step_9,
  Step_10,
  Step_11,
  Step_12,
  Step_13,
  Step_14,
  Step_15,
};

class ModelManager : public SceneInstance<ModelManager> {
 public:
  using Action = std::function<void()>;
  using NodeHandle = engine::Handle<engine::Node>;

  // What the scene tells the screen. Each is skipped while it is not set.
  void SetWarpEvent(Action action) { OnWarpEnd = std::move(action); }
  void SetARKAssembly(std::function<void(float)> action) { OnARKAssembly = std::move(action); }
  void SetARKAssemblyEnd(Action action) { OnARKAssemblyEnd = std::move(action); }
  void SetShowARKAssembly(std::function<void(bool)> action) { OnShowARKAssembly = std::move(action); }
  void SetReplayTip(Action action) { OnShowReplyTip = std::move(action); }
  void SetHitFirst(Action action) { OnHitFirst = std::move(action); }
  // As each of our strikes and their hits on the ring or the planet sets off, so that the screen can clear
  // the view for it.
  void SetBlow(Action action) { OnBlow = std::move(action); }

  // ---- model_manager.cpp

  void Read(const engine::Settings& settings) override;
  // Builds the scene from the record. Once, after the game state and CamManager::Init.
  void Init();
  // The last step of the game's frame.
  void OnUpdata();
  // For a new round, or a return to the checkpoint. It kills every tween.
  void Rst(bool is_revert);
  void ResetBuilds(bool is_rst, bool is_revert);
  void ResetStarRings();
  void ResetCombatBuilds();
  void ResetWarRingModel();

  // Raises that target building, if there is one.
  void ShowTarget(int index);
  // Lights or dims the ramparts.
  void SetD1Emi(bool is_emi);
  // Our strike takes 7 seconds.
  void WarRingAttack(Action callback);
  // Plays one of the pending enemy hits: on a cover, or else on the planet, which ends in `callback_dead` or,
  // without one, in the revert. With `is_init` the other pending hits follow in turn.
  void WarRingUnderAttack(Action callback_dead, Action callback_hit, bool is_init);

  // ---- voyage.cpp

  int _ARKState() const { return static_cast<int>(ARKState); }
  // Takes the stage from the energy earned so far, and reports the progress.
  void CheckCurARKState();
  // Applies the stage. The last one launches the ship.
  void ARKStateEvent(bool is_init);
  // Leaves for the next star, which is reached 12 seconds later.
  void WarpJump();

  // ---- planet_fate.cpp. Either lasts PlayerData::FinishTime seconds; `is_init` restores its look at once.

  void Reaping(bool is_init);
  void Symbiosis(bool is_init);

  CurARKState ARKState = CurARKState::None;
  CurARKState PreARKState = CurARKState::None;  // The stage last applied.
  // False from the arrival at a star, and during a reaping or symbiosis, until that has run its time.
  bool IsComplete = true;

  NodeHandle ARK_LOD;  // The ship as seen from the planet camera.
  NodeHandle Planet;   // Carries the Planets component.
  NodeHandle RobotsRoot, TargetRoot;
  NodeHandle ATTACK_SYSTEM, DEFENCE_SYSTEM;
  // The endings: inactive nodes that carry an FX_Base.
  NodeHandle Hedging, Genesis;
  std::vector<NodeHandle> Flees;

  Action OnWarpEnd;
  std::function<void(float)> OnARKAssembly;  // The progress within the stage, in percent.
  Action OnARKAssemblyEnd;
  std::function<void(bool)> OnShowARKAssembly;
  Action OnShowReplyTip;
  Action OnHitFirst;
  Action OnBlow;

 private:
  void WhenCreated() override { BecomeInstance(); }

  void FinishAssembly(bool is_init);
  void Launch(bool is_init);
  void Arrive();

  void BeginFate(int fate);
  void ResumeFate();
  void FollowFate();

  engine::Handle<Ship> ship_;
  engine::Handle<PlanetModels> planet_;
  engine::Handle<StarRings> rings_;
  engine::Handle<DefenceGroups> defence_;
  engine::Handle<WarRing> war_ring_;
  engine::Handle<WarRingStrikes> strikes_;
};

}  // namespace velmora
