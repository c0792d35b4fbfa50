// The flight from the universe: a shape dissolves in, pulses and stretches away into the distance.
#pragma once

#include "engine/core/tween.h"
#include "engine/render/mesh_renderer.h"
#include "scene/effects/fx_base.h"

namespace velmora {

class FX_Evacuate : public FX_Base {
 public:
  using Ease = engine::Ease;

  engine::Handle<engine::MeshRenderer> Mesh;
  float Time_Step1 = 2;  // The dissolve.
  Ease Ease_Step1 = Ease::Linear;
  float Time_Step2_1 = 2, Time_Step2_2 = 2;  // To a scale of 1.5, then of 1.
  Ease Ease_Step2 = Ease::Linear;
  float Time_Step3 = 10;  // The stretch to Scale, while it recedes to Pos_Z.
  Ease Ease_Step3_1 = Ease::Linear, Ease_Step3_2 = Ease::Linear;
  engine::Vec3 Scale{1, 1, 2000};
  float Pos_Z = 500;
  engine::Tween DT;  // The dissolve, which is the only step that setting back stops.

  void Read(const engine::Settings& settings) override;
  void ShowEffect(bool is_show, std::function<void()> callback) override;

 private:
  engine::MaterialPtr Mat() const { return Mesh->OwnMaterial(); }
  void Reset();
};

}  // namespace velmora
