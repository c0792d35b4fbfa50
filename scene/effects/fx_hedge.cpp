/*
 * Runs an ending as a chain of steps on five separate parts: two meshes, the plates, the core and
 * the line. ShowEffect starts the chain or hands over to Reset, which sets up the poses that the
 * scale tweens move away from. Where a step drives two parts at once, it returns one tween for the
 * chain to go by.
 */
#include "scene/effects/fx_hedge.h"

#include "engine/assets/template.h"
#include "scene/material_names.h"
#include "scene/tweens.h"

namespace velmora {
namespace {

using engine::TweenScale;
using engine::Vec3;

// With the default times the steps last 1 + 5 + 2 + 1 + 0.5 = 9.5 seconds, and this hold makes it
// 14.5.
constexpr float kHoldSeconds = 5;

}  // namespace

void FX_Hedge::Read(const engine::Settings& settings) {
  settings.Read("Plates", Plates);
  settings.Read("Line", Line);
  settings.Read("Core", Core);
  settings.Read("Mesh_1", Mesh_1);
  settings.Read("Mesh_2", Mesh_2);
  settings.Read("Time_Step_1", Time_Step_1);
  settings.Read("Time_Step_2", Time_Step_2);
  settings.Read("Time_Step_3", Time_Step_3);
  settings.Read("Time_Step_4", Time_Step_4);
  settings.Read("Time_Step_5", Time_Step_5);
  settings.Read("Ease_Step_1", Ease_Step_1);
  settings.Read("Ease_Step_2", Ease_Step_2);
  settings.Read("Ease_Step_3", Ease_Step_3);
  settings.Read("Ease_Step_4", Ease_Step_4);
  settings.Read("Ease_Step_5", Ease_Step_5);
}

void FX_Hedge::ShowEffect(bool is_show, std::function<void()> callback) {
  if (!is_show) return Reset();
  PlayInTurn({
                 [this] {
                   // Has the same time and ease as the first, so the one returned stands for both;
                   // it is kept so that Reset can kill it.
                   second_dissolve_ = Dissolve(*Mesh_2);
                   return DT = Dissolve(*Mesh_1);
                 },
                 [this] { return TweenScale(*Plates, Vec3(1), Time_Step_2).SetEase(Ease_Step_2); },
                 [this] {
                   TweenScale(*Core, Vec3(10), Time_Step_3).SetEase(Ease_Step_3);
                   return TweenScale(*Line, {1, 10, 1}, Time_Step_3).SetEase(Ease_Step_3);
                 },
                 [this] {
                   return TweenScale(*Line, {1, 20, 1}, Time_Step_4).SetEase(Ease_Step_4);
                 },
                 [this] {
                   return TweenScale(*Line, {2, 500, 2}, Time_Step_5).SetEase(Ease_Step_5);
                 },
                 [this] { return TweenWait(*this, kHoldSeconds); },
             },
             std::move(callback));
}

engine::Tween FX_Hedge::Dissolve(engine::MeshRenderer& shape) {
  return TweenFloat(*this, shape.OwnMaterial(), kShapeEnd, 1, Time_Step_1).SetEase(Ease_Step_1);
}

void FX_Hedge::Reset() {
  DT.Kill();
  second_dissolve_.Kill();
  for (const auto& shape : {Mesh_1, Mesh_2}) shape->OwnMaterial()->SetFloat(kShapeEnd, 0);
  // The plates close in from 100 to 1, while the core and the line grow from nothing.
  Plates->SetLocalScale(Vec3(100));
  Core->SetLocalScale(Vec3(0));
  Line->SetLocalScale(Vec3(0));
}

}  // namespace velmora
