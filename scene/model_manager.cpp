/*
 * Keeps the scene's models in step with the saved record by handing work to the components read
 * from the settings. Init rebuilds the look once, OnUpdata then compares state frame by frame and
 * refreshes the structures that belong to the current star, and Rst puts the models back for a new
 * round or a revert. Enemy hits take a longer path: the record counts them, a cover or the planet
 * is struck, and a cover's loss takes one off the count.
 */
#include "scene/model_manager.h"

#include "engine/assets/template.h"
#include "scene/battle/combat_ctrl.h"
#include "scene/cam_manager.h"
#include "scene/models/defence_groups.h"
#include "scene/models/planet_models.h"
#include "scene/models/ship.h"
#include "scene/models/star_rings.h"
#include "scene/models/war_ring.h"
#include "scene/models/war_ring_strikes.h"
#include "scene/surroundings.h"

namespace velmora {

void ModelManager::Read(const engine::Settings& settings) {
  settings.Read("Ship", ship_);
  settings.Read("ARK_LOD", ARK_LOD);
  settings.Read("Planet", Planet);
  settings.Read("PlanetModels", planet_);
  settings.Read("StarRings", rings_);
  settings.Read("RobotsRoot", RobotsRoot);
  settings.Read("TargetRoot", TargetRoot);
  settings.Read("ATTACK_SYSTEM", ATTACK_SYSTEM);
  settings.Read("DEFENCE_SYSTEM", DEFENCE_SYSTEM);
  // The same setting is read twice, as a node and as a component on it; WarRing likewise yields
  // two components.
  settings.Read("DEFENCE_SYSTEM", defence_);
  settings.Read("WarRing", war_ring_);
  settings.Read("WarRing", strikes_);
  settings.Read("Hedging", Hedging);
  settings.Read("Genesis", Genesis);
  settings.Read("Flees", Flees);
}

void ModelManager::Init() {
  CheckCurARKState();
  ARKStateEvent(true);
  if (Record().IsShowTar) ShowTarget(Record().CurHitNum);

  // Finds the roots that SelectPlanet works on, so it has to come before that call.
  planet_->Init();
  rings_->InitRingModel();
  defence_->InitDefenceModel();
  war_ring_->InitWarRingModel();
  planet_->SelectPlanet(Data().CurStarIndex);

  CamManager& cameras = CamManager::Instance();
  cameras.ChangeCamState(cameras.CurState, Record().CurCamIndex);
  ResumeFate();
  planet_->SetToolPlanet();
}

void ModelManager::OnUpdata() {
  const PlayerData& record = Record();
  if (record.PreStarIndex == 0) CheckCurARKState();
  if (ARKState != PreARKState) ARKStateEvent(false);

  if (IsRingStar(record.CurStarIndex)) rings_->UpdateRingModel();
  if (IsSiegeStar(record.CurStarIndex)) defence_->UpdateDefenceModel();
  if (IsWarStar(record.CurStarIndex)) war_ring_->UpdataWarRingModel();
  FollowFate();
}

void ModelManager::Rst(bool is_revert) {
  ResetBuilds(true, is_revert);
  ResetStarRings();
  ResetCombatBuilds();
  ResetWarRingModel();
  for (const NodeHandle& building : TargetRoot->Children()) building->SetActive(false);
  // Needed for tweens whose handle is not kept: the clouds' shrinking in a reaping would otherwise
  // go on to 0 after their scale was set back to 1.
  engine::KillAllTweens();
}

void ModelManager::ResetBuilds(bool is_rst, bool is_revert) {
  // Rst passes true for is_rst, so a new round dismantles the ship and hides ARK_LOD, whereas a
  // revert leaves the ship alone and shows ARK_LOD.
  if (is_rst && !is_revert) ship_->Dismantle();
  ARK_LOD->SetActive(is_revert);
  planet_->Reset();
  ship_->Effect_Warp->SetActive(false);
  planet_->SetToolPlanet();
  planet_->SelectPlanet(Data().CurStarIndex);
  IsComplete = true;
  Record().CurFrameIndex = Fate::Undecided;
}

void ModelManager::ResetStarRings() { rings_->Reset(); }

void ModelManager::ResetCombatBuilds() {
  defence_->Reset();
  ATTACK_SYSTEM->Require<CombatCtrl>().Withdraw();
  Record().ResetCombat();
}

void ModelManager::ResetWarRingModel() {
  war_ring_->Reset();
  strikes_->Reset();
}

void ModelManager::ShowTarget(int index) {
  if (index >= 0 && index < TargetRoot->ChildCount()) TargetRoot->Child(index).SetActive(true);
}

void ModelManager::SetD1Emi(bool is_emi) { defence_->SetD1Emi(is_emi); }

void ModelManager::WarRingAttack(Action callback) {
  CallIfSet(OnBlow);
  strikes_->Strike(std::move(callback));
}

void ModelManager::WarRingUnderAttack(Action callback_dead, Action callback_hit, bool is_init) {
  PlayerData& record = Record();
  // A hit stays in the record until its cover is gone, but must not be played twice meanwhile.
  if (record.UnderAttackNum <= war_ring_->CoversBeingHit()) return;

  CallIfSet(OnBlow);
  const std::optional<int> cover = war_ring_->LastIntactCover();
  if (!cover || record.IsNeedRevert) {
    // Once set, the flag sends later hits to the planet even if a cover is intact. On this path
    // UnderAttackNum stays as it is and callback_hit is not called.
    record.IsNeedRevert = true;
    strikes_->HitPlanet(callback_dead ? std::move(callback_dead) : [] { Data().OnRevert(); });
    return;
  }

  if (std::exchange(record.IsFirstUnderHit, false)) CallIfSet(OnHitFirst);
  strikes_->HitCover(*cover, [this, is_init, callback_hit = std::move(callback_hit)] {
    Data().DistoryACover();
    // With two hits pending this leaves 1, which the call below can play when is_init is set; at 0
    // the guard at the top ends the chain.
    --Record().UnderAttackNum;
    // Every pending hit in turn: one left over would strike at a later opening, perhaps where no cover is.
    if (is_init) WarRingUnderAttack(nullptr, nullptr, true);
    CallIfSet(callback_hit);
  });
}

}  // namespace velmora
