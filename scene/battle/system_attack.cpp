/*
 * Flies an alien formation in with a tween and opens fire when it arrives or, for fighters, comes
 * near. While a carrier is firing it launches a wing at intervals. Recycle stops the flight and
 * puts the formation back at its start, ready to be used again.
 */
#include "scene/battle/system_attack.h"

#include <cmath>

#include "engine/assets/template.h"
#include "engine/render/mesh_renderer.h"
#include "scene/material_names.h"
#include "scene/pool_paths.h"
#include "scene/surroundings.h"

namespace velmora {
namespace {

using engine::Vec3;

constexpr float kFighterRange = 30;
constexpr float kWingInterval = 5;
const Vec3 kCarrierBay(0, -7.56f, -25);

}  // namespace

void System_Attack::Read(const engine::Settings& settings) {
  CombatSystem::Read(settings);
  // Set before the settings are read, so that a template without OrgPos keeps this value.
  OrgPos = Owner().LocalPosition();
  settings.Read("ETA_Time", ETA_Time);
  settings.Read("OrgPos", OrgPos);
  settings.Read("ArrivePos", ArrivePos);
}

void System_Attack::WhenCreated() {
  CombatSystem::WhenCreated();
  if (auto* mesh = Owner().Get<engine::MeshRenderer>()) shine_ = mesh->OwnMaterial();
  is_carrier_ = CurType == FcilityType::A0 && Owner().Name.find("A0_B") != std::string::npos;
  is_carrier_wing_ = Owner().Name.find("A3-BEx") != std::string::npos;
}

void System_Attack::Appear() {
  if (is_carrier_wing_) {
    OpenFire = true;
    return;
  }
  const float full = glm::distance(OrgPos, ArrivePos);
  const float left = glm::distance(Owner().Position(), ArrivePos);
  moving_tween_ = engine::TweenValue(
      this, [this] { return Owner().LocalPosition(); },
      [this](const Vec3& place) { Owner().SetLocalPosition(place); }, ArrivePos,
      full > 0 ? left / full * ETA_Time : 0);
  if (!IsFighters()) moving_tween_.OnComplete([this] { OpenFire = true; });
}

void System_Attack::EachFrame() {
  CombatSystem::EachFrame();
  // The base step may just have retired the formation.
  if (!IsRunning()) return;
  if (shine_) PulseGlow();
  if (IsFighters() && !OpenFire) OpenFire = glm::distance(Owner().Position(), ArrivePos) <= kFighterRange;
  if (is_carrier_ && OpenFire) Create_A3B();
}

void System_Attack::PulseGlow() {
  const double phase = engine::Current().PlaySeconds() * (1 + flicker_.Range(-0.3f, 0.3f));
  // The emission swings between 1.7 and 2.3. The random factor scales the whole phase, so the
  // flicker gets wilder with play time: at 10 seconds the phase lies between 7 and 13.
  shine_->SetColor(kEmissionColor, engine::Color(2 + 0.3f * static_cast<float>(std::sin(phase))));
}

void System_Attack::Create_A3B() {
  if (timer_ < kWingInterval) {
    timer_ += engine::FrameSeconds();
  } else {
    timer_ = 0;
    TakeFromPool(pool::kCarrierWing, kCarrierBay);
  }
}

void System_Attack::Recycle(bool is_rst) {
  CombatSystem::Recycle(is_rst);
  // Killed before the position is set, or the tween could carry the formation off again.
  // RecycleData comes last so that the record gets the start position.
  moving_tween_.Kill();
  Owner().SetLocalPosition(OrgPos);
  if (CurType == FcilityType::A3_Ex) {
    ReturnToPool(Owner());
  } else {
    RecycleData();
  }
}

}  // namespace velmora
