/*
 * Plays an ending as four steps in turn: a material float rises to 1, the node's scale goes to
 * 1.5, then to 1, and last it stretches while moving along z. ShowEffect(true) starts the chain;
 * ShowEffect(false) leads to Reset, which restores the look that the first step begins from.
 */
#include "scene/effects/fx_evacuate.h"

#include "engine/assets/template.h"
#include "scene/material_names.h"
#include "scene/tweens.h"

namespace velmora {

using engine::TweenScale;
using engine::Vec3;

void FX_Evacuate::Read(const engine::Settings& settings) {
  settings.Read("Mesh", Mesh);
  settings.Read("Time_Step1", Time_Step1);
  settings.Read("Ease_Step1", Ease_Step1);
  settings.Read("Time_Step2_1", Time_Step2_1);
  settings.Read("Time_Step2_2", Time_Step2_2);
  settings.Read("Ease_Step2", Ease_Step2);
  settings.Read("Time_Step3", Time_Step3);
  settings.Read("Ease_Step3_1", Ease_Step3_1);
  settings.Read("Ease_Step3_2", Ease_Step3_2);
  settings.Read("Scale", Scale);
  settings.Read("Pos_Z", Pos_Z);
}

void FX_Evacuate::ShowEffect(bool is_show, std::function<void()> callback) {
  if (!is_show) return Reset();
  PlayInTurn(
      {
          [this] { return DT = TweenFloat(*this, Mat(), kShapeEnd, 1, Time_Step1).SetEase(Ease_Step1); },
          [this] { return TweenScale(Owner(), Vec3(1.5f), Time_Step2_1).SetEase(Ease_Step2); },
          [this] { return TweenScale(Owner(), Vec3(1), Time_Step2_2).SetEase(Ease_Step2); },
          [this] {
            // Started first, so that it is over before the callback runs.
            TweenPosition(Owner(), engine::Axis::Z, Pos_Z, Time_Step3).SetEase(Ease_Step3_2);
            return TweenScale(Owner(), Scale, Time_Step3).SetEase(Ease_Step3_1);
          },
      },
      std::move(callback));
}

void FX_Evacuate::Reset() {
  // Comes first, since a running dissolve would write over the 0 set below.
  DT.Kill();
  const Vec3 position = Owner().Position();
  Owner().SetPosition({position.x, position.y, 23});
  // The dissolve leaves the scale alone, so after a reset the shape appears at 100 and the second
  // step brings it down to 1.5.
  Owner().SetLocalScale(Vec3(100));
  Mat()->SetFloat(kShapeEnd, 0);
}

}  // namespace velmora
