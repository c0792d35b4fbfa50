/*
 * Raises defence units as facility counts grow: Growth turns a count into a ratio, and a changed
 * ratio makes ActivateUpTo switch on units of the group with the same index. It also handles the
 * glow and the turning of D1.
 */
#include "scene/models/defence_groups.h"

#include "engine/assets/template.h"
#include "scene/battle/combat_system.h"
#include "scene/material_names.h"
#include "scene/models/rota.h"
#include "scene/surroundings.h"
#include "scene/tweens.h"

namespace velmora {

void DefenceGroups::Read(const engine::Settings& settings) {
  settings.Read("Mat_D1", Mat_D1);
  settings.Read("EmiColor_D1", EmiColor_D1);
}

void DefenceGroups::InitDefenceModel() {
  // Taking in the ratios now keeps the first frame's update from seeing a change and bringing back
  // units that the saved battle had lost.
  for (Growth& growth : defence_ratios_) growth.Update();
  for (const auto& group : Owner().Children()) ShowSavedUnits(*group);
  // Elsewhere the ramparts keep the glow they have; their material starts out dim.
  if (IsSiegeStar(Record().CurStarIndex)) SetD1Emi(IsSiegeProjectOwned());
}

void DefenceGroups::UpdateDefenceModel() {
  for (int group = static_cast<int>(defence_ratios_.size()) - 1; group >= 0; --group) {
    if (defence_ratios_[group].Update()) RefreshBuild(group);
  }
}

void DefenceGroups::RefreshBuild(int group) {
  const Models units = Owner().Child(group).Children();
  ActivateUpTo(units, defence_ratios_[group].CountOf(units));
}

void DefenceGroups::Reset() {
  for (const auto& group : Owner().Children()) ResetActiveUnits(*group);
  D1().Require<Rota>().SetEnabled(false);
  D1().SetLocalRotation(engine::kNoRotation);
  Owner().SetActive(false);
  SetD1Emi(false);
}

void DefenceGroups::SetD1Emi(bool is_emi) {
  const engine::Color lit(EmiColor_D1, 1);
  // A lighting tween still running would write over the dim colour set below.
  lighting_.Kill();
  if (is_emi) {
    lighting_ = TweenColor(*this, Mat_D1, kEmissionColor, lit, 5);
  } else {
    Mat_D1->SetColor(kEmissionColor, lit * 0.05f);
  }
}

void DefenceGroups::TurnRamparts() { D1().Require<Rota>().SetEnabled(true); }

}  // namespace velmora
