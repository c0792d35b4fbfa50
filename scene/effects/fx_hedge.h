// The stand against the end: two shapes dissolve in, plates close on them, a core kindles and its beam
// shoots out.
#pragma once

#include "engine/core/tween.h"
#include "engine/render/mesh_renderer.h"
#include "scene/effects/fx_base.h"

namespace velmora {

class FX_Hedge : public FX_Base {
 public:
  using Ease = engine::Ease;

  engine::Handle<engine::Node> Plates, Line, Core;
  engine::Handle<engine::MeshRenderer> Mesh_1, Mesh_2;
  // The dissolve, the plates, the core, the line's lengthening and its shot.
  float Time_Step_1 = 1, Time_Step_2 = 5, Time_Step_3 = 2, Time_Step_4 = 1, Time_Step_5 = 0.5f;
  Ease Ease_Step_1 = Ease::Linear, Ease_Step_2 = Ease::Linear, Ease_Step_3 = Ease::Linear,
       Ease_Step_4 = Ease::Linear, Ease_Step_5 = Ease::Linear;
  engine::Tween DT;  // The first shape's dissolve. Setting back stops no later step.

  void Read(const engine::Settings& settings) override;
  void ShowEffect(bool is_show, std::function<void()> callback) override;

 private:
  engine::Tween Dissolve(engine::MeshRenderer& shape);
  void Reset();

  engine::Tween second_dissolve_;
};

}  // namespace velmora
