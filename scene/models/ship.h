// The ship as the ship cameras see it: its modules, engines and glow at each of the fifteen stages of its
// assembly, and the warp effect.
#pragma once

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "scene/models/rota.h"

namespace velmora {

struct Assembly {
  int Stage = 0;
  float Percent = 0;  // Of the way to the next stage.
};

// By the energy earned in this round.
Assembly AssemblyAt(double energy);

class Ship : public engine::Component {
 public:
  engine::Handle<engine::Node> ARK;  // Its first child is there from the start; the others are the modules.
  engine::Handle<engine::Node> Effect_Warp;
  engine::Handle<engine::Node> Home;  // Seen only until the first jump has left it behind.
  engine::Handle<engine::Animator> Ani;
  engine::Handle<Rota> Engine_I, Engine_II;
  engine::MaterialPtr Mat_ARK;
  engine::Color Emisson{0, 0.05f, 0.1f, 1};  // The glow of Mat_ARK before the engines charge.

  void Read(const engine::Settings& settings) override;

  // These three also tell the ship cameras.
  void SetBuilded(bool is_builded);
  // Only this stage's changes are made, not those of stages that were skipped.
  void ApplyStage(int stage, bool with_sound);
  void ShowWhole();

  void ShowWarp();
  void Dismantle();
};

}  // namespace velmora
