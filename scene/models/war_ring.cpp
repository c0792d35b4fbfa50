/*
 * Keeps covers, frame, ejector and structure in step with four Growth counters. Init and update
 * share the Refresh methods, whose at_once flag chooses between setting the final values and
 * tweening to them. Ring_CoverModel, HitPoints and cover_is_hit_ are parallel lists, so one index
 * names a cover, the point that shoots at it and its hit flag. A cover goes from growing to
 * intact, hit and hidden, and HideCover returns it to the state from which it can grow again.
 */
#include "scene/models/war_ring.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbons.h"
#include "scene/material_names.h"
#include "scene/surroundings.h"
#include "scene/tweens.h"

namespace velmora {
namespace {

using engine::Color;
using engine::Vec3;

const Vec3 kCoverScale(0.4f);
constexpr float kCoverGlow = 3, kHitCoverGlow = 15;
constexpr float kCoverTrailWidth = 0.4f;
constexpr float kCoverFadeSeconds = 10;
constexpr float kIdleEjectorGlow = 1, kChargedEjectorGlow = 8;
const Vec3 kRestingFrame(-17.5f, 0, 0);

Color EjectorColor(int star) {
  if (star == 7 || star == 9) return {1, 0.145f, 0, 1};
  if (star == 8) return {0, 0.29f, 0.976f, 1};
  return Color(1);
}

engine::MaterialPtr MaterialOf(const engine::Node& model) {
  return model.Require<engine::MeshRenderer>().OwnMaterial();
}

}  // namespace

void WarRing::Read(const engine::Settings& settings) {
  settings.Read("Ring_Cover", Ring_Cover);
  settings.Read("StarCtrlFrame", StarCtrlFrameRot);
  settings.Read("StarCtrlStruct", StarCtrlStructRot);
  settings.Read("FTLEjecto", FTLEjecto);
  settings.Read("CloudsRoot", CloudsRoot);
}

void WarRing::InitWarRingModel() {
  for (const auto& orbit : Ring_Cover->Children()) {
    // These are appended, so a second call would list each cover twice.
    Ring_CoverModel.emplace_back(&orbit->Child(0));
    HitPoints.emplace_back(&orbit->Child(1));
  }
  StarCtrlFrameModel = StarCtrlFrameRot->Owner().Children();
  StarCtrlStructModel = StarCtrlStructRot->Owner().Children();
  // Needed before RefreshCovers, as HideCover writes a flag for each cover.
  cover_is_hit_.resize(Ring_CoverModel.size());
  for (Growth* growth : {&covers_, &frame_, &ejector_, &structure_}) growth->Update();
  // At once, so that a hit which is pending finds the covers whole.
  RefreshCovers(true);
  RefreshFrame(true);
  RefreshEjector(true);
  RefreshStructure(true);
}

void WarRing::UpdataWarRingModel() {
  if (covers_.Update()) RefreshCovers(false);
  if (frame_.Update()) RefreshFrame(false);
  // The colour depends on the star as well as the count, so a new star with an unchanged count
  // must refresh too.
  if (ejector_.Update() || ejector_star_ != Data().CurStarIndex) RefreshEjector(false);
  if (structure_.Update()) RefreshStructure(false);
}

void WarRing::Reset() {
  // Undoes whatever angle the rotor or a strike has left.
  StarCtrlFrameRot->Owner().SetLocalEuler(kRestingFrame);
  StarCtrlFrameRot->SetEnabled(frame_.CountOf(StarCtrlFrameModel) > 0);
  StarCtrlStructRot->SetEnabled(structure_.Ratio() >= 1);
  if (Data().CurStarIndex >= kFirstWarStar) CloudsRoot->SetActive(structure_.Ratio() < 1);
  UpdataWarRingModel();
}

void WarRing::RefreshCovers(bool at_once) {
  const int count = covers_.CountOf(Ring_CoverModel);
  if (count == 0) {
    for (int i = 0; i < std::ssize(Ring_CoverModel); ++i) HideCover(i);
  }
  for (const auto& cover : ActivateUpTo(Ring_CoverModel, count)) {
    if (at_once) {
      cover->SetLocalScale(kCoverScale);
    } else {
      engine::TweenScale(*cover, kCoverScale, 3);
    }
  }
}

void WarRing::HideCover(int index) {
  engine::Node& cover = *Ring_CoverModel[index];
  cover.SetActive(false);
  cover.SetLocalScale(Vec3(0));
  // DestroyCover leaves the glow at 15 and the trail at width 0; a rebuilt cover would keep them
  // without these two resets.
  MaterialOf(cover)->SetFloat(kCoverIntensity, kCoverGlow);
  cover.Require<engine::TrailRenderer>().WidthMultiplier = kCoverTrailWidth;
  cover_is_hit_[index] = false;
}

std::optional<int> WarRing::LastIntactCover() const {
  for (int i = static_cast<int>(Ring_CoverModel.size()) - 1; i >= 0; --i) {
    const engine::Node& cover = *Ring_CoverModel[i];
    // A growing cover fails the scale test until it is close to 0.4. With covers 0 to 2 standing
    // and 2 already hit, the answer is 1.
    if (cover.IsActive() && !cover_is_hit_[i] && engine::Nearly(cover.LocalScale(), kCoverScale)) return i;
  }
  return std::nullopt;
}

int WarRing::CoversBeingHit() const { return static_cast<int>(std::ranges::count(cover_is_hit_, true)); }

void WarRing::DestroyCover(int index, std::function<void()> on_end) {
  engine::Node& cover = *Ring_CoverModel.at(index);
  auto& trail = cover.Require<engine::TrailRenderer>();
  // Set before the tweens start, so that LastIntactCover passes over this cover for the whole 10
  // seconds.
  cover_is_hit_[index] = true;
  TweenFloat(cover, MaterialOf(cover), kCoverIntensity, kHitCoverGlow, 3);
  engine::TweenValue(
      &trail, [&trail] { return trail.WidthMultiplier; },
      [&trail](float width) { trail.WidthMultiplier = width; }, 0.0f, kCoverFadeSeconds);
  engine::TweenScale(cover, Vec3(0), kCoverFadeSeconds).OnComplete([this, index, on_end = std::move(on_end)] {
    // Hides first, so the callback already finds the cover inactive and out of CoversBeingHit.
    HideCover(index);
    on_end();
  });
}

void WarRing::RefreshFrame(bool at_once) {
  const int count = frame_.CountOf(StarCtrlFrameModel);
  if (count == 0) {
    for (const auto& model : StarCtrlFrameModel) {
      model->SetActive(false);
      // Puts the value back to 1, from where the next build fades it to 0.
      MaterialOf(*model)->SetFloat(kStealth, 1);
    }
  }
  for (const auto& model : ActivateUpTo(StarCtrlFrameModel, count)) {
    StarCtrlFrameRot->SetEnabled(true);
    if (at_once) {
      MaterialOf(*model)->SetFloat(kStealth, 0);
    } else {
      TweenFloat(*model, MaterialOf(*model), kStealth, 0, 5);
    }
  }
}

void WarRing::RefreshEjector(bool at_once) {
  ejector_star_ = Data().CurStarIndex;
  const engine::MaterialPtr material = FTLEjecto->OwnMaterial();
  material->SetColor(kEjectorColor, EjectorColor(ejector_star_));

  const int need = Data().FacilityAt(Facility::FTLEjector).NeedValue;
  const bool charged = ejector_.CountOf(need) >= need;
  // A charge still running would go on writing the intensity over the value set below.
  ejector_charge_.Kill();
  if (charged && !at_once) {
    ejector_charge_ = TweenFloat(*this, material, kEjectorIntensity, kChargedEjectorGlow, 5);
  } else {
    material->SetFloat(kEjectorIntensity, charged ? kChargedEjectorGlow : kIdleEjectorGlow);
  }
}

void WarRing::RefreshStructure(bool at_once) {
  const int count = structure_.CountOf(StarCtrlStructModel);
  for (const auto& model : StarCtrlStructModel) {
    // Acts only at count 0, and on models that are showing. With none showing, the rotor and the
    // clouds are left alone.
    if (count > 0 || !model->IsActive()) continue;
    model->SetActive(false);
    model->SetLocalScale(Vec3(0));
    CloseStructure(false);
  }
  // `whole` is fixed when the refresh starts. Several models may finish and call this in turn,
  // which just repeats the same settings.
  const auto close_if_whole = [this, whole = count == std::ssize(StarCtrlStructModel)] {
    if (whole) CloseStructure(true);
  };
  for (const auto& model : ActivateUpTo(StarCtrlStructModel, count)) {
    if (at_once) {
      model->SetLocalScale(Vec3(1));
      close_if_whole();
    } else {
      engine::TweenScale(*model, Vec3(1), 1).OnComplete(close_if_whole);
    }
  }
}

void WarRing::CloseStructure(bool closed) {
  StarCtrlStructRot->SetEnabled(closed);
  CloudsRoot->SetActive(!closed);
}

}  // namespace velmora
