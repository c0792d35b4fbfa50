/*
 * Brings a defence facility into view and books the loss when it falls. D0 and D4 are there at
 * once, D1 grows, and the others fade out of stealth; those that animate may fire only when the
 * tween completes. Recycle stops the animation, adjusts the facility counts and then saves the
 * unit.
 */
#include "scene/battle/system_defend.h"

#include <algorithm>
#include <array>

#include "engine/render/mesh_renderer.h"
#include "foundation/panel_base.h"
#include "scene/material_names.h"
#include "scene/surroundings.h"
#include "scene/tweens.h"

namespace velmora {
namespace {

constexpr float kAppearSeconds = 3;

struct LossRule {
  std::string_view Code;
  int Row;
  std::array<int, 3> Lost;  // At stars 4, 5 and 6.
};
constexpr std::array<LossRule, 5> kLossRules = {{
    {"D0", Facility::AnnihilateCore, {1, 3, 6}},
    {"D1", Facility::Rampart, {1, 1, 3}},
    {"D2", Facility::Fortress, {3, 4, 5}},
    {"D3", Facility::OrbitNode, {2, 3, 4}},
    {"D4", Facility::XRayer, {1, 1, 2}},
}};

}  // namespace

void System_Defend::Appear() {
  if (CurType == FcilityType::D0) {
    // Only ever switches firing on; a flag that is already set stays set.
    OpenFire |= IsSiegeProjectOwned();
    return;
  }
  if (CurType == FcilityType::D4) {
    OpenFire = true;
    return;
  }
  if (CurType == FcilityType::D1) {
    // Starts from the present scale, which may be a half-grown one restored from the record.
    moving_tween_ = engine::TweenScale(Owner(), engine::Vec3(1), kAppearSeconds);
  } else {
    const engine::MaterialPtr material = Owner().Require<engine::MeshRenderer>().OwnMaterial();
    material->SetFloat(kStealth, 1);
    moving_tween_ = TweenFloat(*this, material, kStealth, 0, kAppearSeconds);
  }
  moving_tween_.OnComplete([this] { OpenFire = true; });
}

void System_Defend::Recycle(bool is_rst) {
  CombatSystem::Recycle(is_rst);
  moving_tween_.Kill();
  // Has to run before RecycleData, because it shrinks a rampart to 0 and that scale must be saved
  // for the next growth to start from.
  LoseFacilities(is_rst);
  if (!is_rst) Data().Panel().RefreshBuildList();
  RecycleData();
}

void System_Defend::LoseFacilities(bool is_rst) {
  // The kind is found by the code in the node's name, not by CurType.
  const auto rule = std::ranges::find_if(
      kLossRules, [&](const LossRule& each) { return Owner().Name.find(each.Code) != std::string::npos; });
  if (rule == kLossRules.end()) return;

  Item_Project& facility = Data().FacilityAt(rule->Row);
  if (is_rst) {
    facility.CurCount = 0;
  } else if (const int star = Data().CurStarIndex; IsSiegeStar(star)) {
    // A fallen D2 at star 5 uses entry 1 and costs 4 fortresses, so 10 become 6.
    Data().SetFacilityCount(rule->Row, facility.CurCount - rule->Lost[star - kFirstSiegeStar]);
  }
  if (rule->Row == Facility::Rampart) Owner().SetLocalScale(engine::Vec3(0));
  // This also lifts a live count below 0 back to 0; the saved one stays as it is.
  Data().RefreshBuildItemCostAndMax(facility, rule->Row);
}

}  // namespace velmora
