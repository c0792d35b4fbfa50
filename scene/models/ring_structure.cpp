/*
 * Turns a facility's count into visible models and lights their materials once the count covers
 * the whole list. Init shows the state in one go, while Update acts when growth_ reports a change
 * and lets new models swell from nothing. Both go through RefreshModels, which hands over to
 * ChangeMatEmi. Read has to fill slots_ first, as the materials and glow colours come from there.
 */
#include "scene/models/ring_structure.h"

#include "engine/assets/template.h"
#include "engine/render/mesh_renderer.h"
#include "scene/cam_manager.h"
#include "scene/material_names.h"
#include "scene/surroundings.h"
#include "scene/tweens.h"

namespace velmora {
namespace {

using engine::Vec3;

constexpr float kGrowSeconds = 5;
constexpr float kLightSeconds = 5;
constexpr int kRingViewDistance = 1;

}  // namespace

void RingStructure::Read(const engine::Settings& settings) {
  for (const engine::Element& slot : settings.Source.Children) {
    std::vector<engine::MaterialPtr> materials;
    settings.Nested(slot).Read("Materials", materials);
    const auto glows = slot.Require<std::vector<Vec3>>("Glow");
    // CurrentLook falls back on front(), so a slot needs at least one look. Surplus glows are
    // ignored: three materials with four glows give three looks.
    if (materials.empty() || glows.size() < materials.size()) slot.Fail("each material needs its glow");
    Slot& looks = slots_.emplace_back();
    for (std::size_t i = 0; i < materials.size(); ++i) {
      looks.push_back({materials[i], engine::Color(glows[i], 1)});
    }
  }
}

void RingStructure::Init(Models models) {
  models_ = std::move(models);
  // Comes before RefreshModels, which may light the current look straight away.
  Darken();
  growth_.Update();
  RefreshModels(growth_.CountOf(models_), true);
}

void RingStructure::Update(bool may_move_camera) {
  if (!growth_.Update()) return;
  const int count = growth_.CountOf(models_);
  if (count == 0) {
    for (const auto& model : models_) model->SetActive(false);
    return Darken();
  }
  // Has to run before RefreshModels, which sets CurCamIndex to 1 itself and would make this test
  // fail.
  if (may_move_camera && Record().CurCamIndex <= 0) {
    Record().CurCamIndex = kRingViewDistance;
    CamManager::Instance().ChangeCamState(CamManager::kPlanetView, kRingViewDistance);
  }
  RefreshModels(count, false);
}

void RingStructure::RefreshModels(int count, bool is_init) {
  for (const auto& model : ActivateUpTo(models_, count)) {
    if (is_init) continue;
    model->SetLocalScale(Vec3(0));
    engine::TweenScale(*model, Vec3(1), kGrowSeconds);
    Record().CurCamIndex = kRingViewDistance;
  }
  if (count == std::ssize(models_)) ChangeMatEmi(is_init);
}

bool RingStructure::IsBuilt() const {
  return IsBought() && engine::Nearly(models_.back()->LocalScale(), Vec3(1));
}

const RingStructure::Look& RingStructure::CurrentLook(const Slot& slot) {
  const int star = Data().CurStarIndex;
  // Star 2 takes slot[1]; star 0, or star 4 with three looks, takes the first.
  return star >= 1 && star <= std::ssize(slot) ? slot[star - 1] : slot.front();
}

void RingStructure::RefreshModelMat() {
  std::vector<engine::MaterialPtr> materials;
  for (const Slot& slot : slots_) materials.push_back(CurrentLook(slot).Material);
  for (const auto& model : models_) model->Require<engine::MeshRenderer>().SetMaterials(materials);
}

void RingStructure::ChangeMatEmi(bool is_init) {
  for (const Slot& slot : slots_) {
    const Look& look = CurrentLook(slot);
    if (is_init) {
      look.Material->SetColor(kEmissionColor, look.Glow);
      continue;
    }
    const engine::Node& last = *models_.back();
    // The light starts after the last model's growth, so it is full after 5 + 5 = 10 seconds. The
    // look is captured by copy, the node by reference.
    TweenWait(last, kGrowSeconds).OnComplete([&last, look] {
      TweenColor(last, look.Material, kEmissionColor, look.Glow, kLightSeconds);
    });
  }
}

void RingStructure::Darken() {
  for (const Slot& slot : slots_) {
    for (const Look& look : slot) look.Material->SetColor(kEmissionColor, engine::Color(0, 0, 0, 1));
  }
}

}  // namespace velmora
