/*
 * Fits a projected aura to its node's size. At the start the projector gets its own copy of the
 * source material, which then receives the node's position and scale. With Delay set, the
 * projector is hidden until the end of the frame.
 */
#include "scene/effects/aura_controller.h"

#include "engine/assets/template.h"
#include "engine/core/scene.h"
#include "scene/material_names.h"

namespace velmora {

void AuraController::Read(const engine::Settings& settings) {
  settings.Read("sourceMaterial", sourceMaterial);
  settings.Read("auraMargin", auraMargin);
  settings.Read("Delay", Delay);
}

void AuraController::WhenStarted() {
  projector_ = &Owner().Require<engine::Projector>();
  if (Delay) engine::StartRoutine(this, ShowAfterFrame());
  // Cloned so that the values written next do not change the shared source material.
  projector_->SetMaterial(sourceMaterial->Clone());
  UpdateMaterialAndProjector();
}

engine::Routine AuraController::ShowAfterFrame() {
  projector_->SetEnabled(false);
  co_await engine::EndOfFrame();
  projector_->SetEnabled(true);
}

void AuraController::UpdateMaterialAndProjector() {
  const float size = Owner().WorldScale().x;
  // A scale of 4 with a margin of 1 gives 5: the clip planes lie at -5 and 5, so the projection
  // reaches equally far on both sides of the node.
  resultRadius = size + auraMargin;
  engine::Material& material = *projector_->SharedMaterial();
  material.SetColor(kAuraSource, engine::Vec4(Owner().Position(), 0));
  material.SetFloat(kAuraMask, size);
  projector_->NearClip = -resultRadius;
  projector_->FarClip = resultRadius;
  projector_->OrthographicSize = resultRadius;
}

void AuraController::AssignSourceMaterial() { projector_->SetMaterial(sourceMaterial); }

void AuraController::UpdateAllMaterialInstances() {
  engine::SceneRoot().ForEachBelow([&](engine::Node& node) {
    const auto* aura = node.Get<AuraController>();
    // Auras that have not started yet have no projector and are passed over.
    if (aura && aura->projector_ && aura->projector_->SharedMaterial()->Name == sourceMaterial->Name) {
      aura->projector_->SetMaterial(sourceMaterial->Clone());
    }
  });
}

}  // namespace velmora
