/*
 * Fills the rows with the current projects and settles a tap on the buy button. Projects cost
 * energy, except the advert one, which is claimed in a callback once the video has paid out.
 */
#include "screen/shop/plan_list.h"

#include "foundation/game_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "services/services.h"

namespace velmora {

ItemInfoBase* PlanList::Record(int index) const { return RecordAt(DataInstance.CurPlanItemInfo, index); }

void PlanList::Describe(const Item_Project& item, ui::Container& button, ui::Container&) {
  button.Child<ui::Text>("Txt_ProjectInfo").SetText(item.ProjectContent);
  if (item.ID == kAdvertProject) {
    button.Child<ui::Text>("Tip_Cost").SetText(Util::ToLanguageText("tx_PanelMain_Add"));
  }
}

bool PlanList::LooksAffordable(const Item_Project& item) const {
  return !item.IsCannotBuy || item.ID == kAdvertProject;
}

bool PlanList::Buy(Item_Project& item) {
  if (item.ID == kAdvertProject) {
    views_.Dialogs.PlayAdvert(ADType::AD_Plan, [this] { DataInstance.ClaimAdvertPlan(); });
    PlayPurchaseSound(item, true);
    // True means only that the advert was asked for, and it keeps the row from saying that energy
    // is short.
    return true;
  }
  const bool affordable = !item.IsCannotBuy && HasEnergyFor(item);
  if (affordable) {
    DataInstance.BuyPlan(item.ID);
    Fold();
    if (item.ID == kFirstProject) FinishFirstProject();
  }
  PlayPurchaseSound(item, affordable);
  return affordable;
}

// Lifts the page lock itself, because ShopView::GuideFirstPurchases resets it only while the
// Facilities tab is in view.
void PlanList::FinishFirstProject() {
  CurData.IsShowAdvMul = true;
  views_.Boost.ShowAdvMulBtn(GameManager::Instance().IsOpenAdv);
  views_.Guides.Hide(Guide::FirstProject);
  views_.Guides.Teach(Guide::GoLeft);
  List_Page.SetSwipeEnabled(true);
}

}  // namespace velmora
