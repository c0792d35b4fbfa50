// The game state's half of a purchase, and the tables of actions that follow one.
#include <algorithm>

#include "state/data_manager.h"
#include "state/script.h"

namespace velmora {
namespace {

// A row that was bought or withdrawn stays listed until the next frame, so a second press can reach it.
bool IsOffSale(const Item_Project& item) { return item.IsOwn || (item.IsInCur && !item.IsActive); }

}  // namespace

void DataManager::InitActions() {
  // An action copies its ProjectText but refers to the effect and the refresh flag. The project
  // and upgrade lists must therefore be built before this runs, and the script tables must outlive
  // the actions. A script row outside its list makes at throw.
  const auto fill = [this](ActionTable& actions, const script::ScriptTable& scripts,
                           const std::vector<Item_Project>& items, bool& need_refresh) {
    for (const auto& [id, effect] : scripts) {
      actions[id] = [this, line = items.at(id).ProjectText, &effect = effect, &need_refresh] {
        AddChatImport(line, ItemType::Item_SystemImport);
        effect(*this);
        need_refresh = true;
      };
    }
  };
  fill(PlanItemActions, script::ProjectScripts(), AllPlanItemInfo, NeedRefresh_Plan);
  fill(UpgradeItemActions, script::UpgradeScripts(), AllUpgradeItemInfo, NeedRefresh_Upgrade);
  // The advert project posts no line and runs no script; ClaimAdvertPlan adds its energy.
  PlanItemActions[kAdvertProject] = [this] { NeedRefresh_Plan = true; };
  for (const auto& [row, effect] : script::FacilityScripts()) {
    BuildItemActions[row] = [this, &effect = effect] { effect(*this); };
  }
}

void DataManager::BuyPlan(int id) {
  Item_Project& project = AllPlanItemInfo.at(id);
  if (IsOffSale(project)) return;
  // Marked as owned before the payment and the effects, so that IsOffSale turns a second press
  // away.
  CurData->ItemPlanInfos[id].BoolenValue[ItemFlag::IsOwn] = project.IsOwn = true;
  Pay(project.Cost);
  if (std::ranges::count(kCostlyProjects, id) > 0) WithdrawAdvertPlan();
  PlanItemActions.Run(id);
}

void DataManager::BuyUpgrade(int id) {
  Item_Project& upgrade = AllUpgradeItemInfo.at(id);
  if (IsOffSale(upgrade)) return;
  CurData->ItemUpgradeInfos[id].BoolenValue[ItemFlag::IsOwn] = upgrade.IsOwn = true;
  Pay(upgrade.Cost);
  UpgradeItemActions.Run(id);
}

void DataManager::AddFacilityUnit(int row) {
  Item_Project& facility = FacilityAt(row);
  // Cost is the price of the next unit, so it is paid before the count and the price move on.
  Pay(facility.Cost);
  SetFacilityCount(row, facility.CurCount + 1);
  if (row == Facility::StarRingFrame && facility.CurCount >= 10) GrantAchieve(Achieve::TenRingFrames);
  // With a limit of 5, the fifth unit makes the count 5 and takes the second branch, where two of
  // the rows earn an achievement.
  if (facility.CurCount < facility.CurMaxNum) {
    RefreshBuildItemCostAndMax(facility, row);
  } else if (row == Facility::CtrledNuclearBerg || row == Facility::CombinedNeclearBerg) {
    GrantAchieve(Achieve::MissilesAtLimit);
  }
}

void DataManager::ClaimAdvertPlan() {
  // For this project Cost is a reward, so it is added and not paid.
  AddPower(static_cast<double>(AllPlanItemInfo[kAdvertProject].Cost));
  WithdrawAdvertPlan();
  PlanItemActions.Run(kAdvertProject);
}

void DataManager::WithdrawAdvertPlan() { ShowPlanItem(kAdvertProject, false); }

}  // namespace velmora
