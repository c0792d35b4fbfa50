/*
 * Runs a page of three lists, of which the tab controller shows one. The controller's page number
 * doubles as the index into lists_, so the array must keep the order of ShopTab. Each frame
 * updates all three lists, while folding goes to the list in view. The guidance is worked out
 * afresh from the game state whenever it runs, so it needs no record of how far the player has
 * come.
 */
#include "screen/shop/shop_view.h"

#include "foundation/audio_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"

namespace velmora {
namespace {

constexpr double kFirstArrayEnergy = 3;

}  // namespace

ShopView::ShopView(MainViews& views) : View(views) {
  views.Captions.Bind(Page_Build, {{"tip_BulidCenter", "tx_UIPageBuild_txLable"},
                                   {"txt_BuildHighLight", "tx_UIPageBuild_txBuild"},
                                   {"txt_BuildNormal", "tx_UIPageBuild_txBuild"},
                                   {"txt_PlanHighLight", "tx_UIPageBuild_txPlan"},
                                   {"txt_PlanNormal", "tx_UIPageBuild_txPlan"},
                                   {"txt_UpgradeHighLight", "tx_UIPageBuild_txUpgrade"},
                                   {"txt_UpgradeNormal", "tx_UIPageBuild_txUpgrade"},
                                   {"txt_NoPlans", "tx_UIPageBuild_NoPlans"},
                                   {"txt_NoUpgrades", "tx_UIPageBuild_NoUpgrades"},
                                   {"txt_TipSlide", "tx_UICommon_tipSlide"}});
  OnClick(Btn_Build, [this] { SelectList(ShopTab::Facilities); });
  OnClick(Btn_Upgrade, [this] { SelectList(ShopTab::Upgrades); });
  OnClick(Btn_Plan, [this] { PlanTabClick(); });
  // Beyond the column of the page, where a wide window shows only the scene, a tap folds the open row too.
  OnClick(thin_mask_, [this] { lists_[Ctr_ProjectType.Page()]->Fold(); });
  DataInstance.SetTipSlide([this] { Trs_TipSlide.Play(); });
  DataInstance.SetSwitchBuild([this] { SwitchToBuild(); });
  Redraw();
}

// The exchange stores the new rate and returns the old one, so a change redraws the facilities
// once. Going from 2 to 3, it compares 2 with 3 and redraws; the next frame compares 3 with 3 and
// doesn't.
void ShopView::Update() {
  // A purchase changes the facilities' shares of the output only in the frame after it.
  if (std::exchange(drawn_rate_, DataInstance.BuildRates) != DataInstance.BuildRates) Builds.Redraw();
  for (ShopList* list : lists_) list->Update();
}

void ShopView::SetAside(bool set_aside) {
  BGMask.SetVisible(!set_aside);
  thin_mask_.SetVisible(set_aside);
  tray_.SetVisible(set_aside);
}

void ShopView::Redraw() {
  for (ShopList* list : lists_) list->Redraw();
}

void ShopView::Leave() { lists_[Ctr_ProjectType.Page()]->ResetListItemRes(); }

void ShopView::SelectList(int tab) {
  if (Ctr_ProjectType.Page() == tab) return;
  if (tab == ShopTab::Projects && FirstProjectWaits()) views_.Guides.Teach(Guide::FirstProject);
  // Must come before the page is set, since Leave resets the list that the controller points at.
  // Afterwards it would reset the new list and leave a row open in the old one.
  Leave();
  AudioManager::Instance().SwitchBuildType(tab);
  Ctr_ProjectType.SetPage(tab);
}

void ShopView::PlanTabClick() {
  SelectList(ShopTab::Projects);
  // Outside SelectList, which returns early when the tab is already in view; the hint goes away
  // even then.
  views_.Guides.Hide(Guide::ProjectsTab);
}

void ShopView::SwitchToBuild() {
  List_Page.ScrollToRow(MainPage::Shop);
  if (Ctr_ProjectType.Page() != ShopTab::Projects) views_.Guides.Show(Guide::ProjectsTab);
}

bool ShopView::FirstProjectWaits() const {
  const Item_Project& project = DataInstance.AllPlanItemInfo[kFirstProject];
  return project.IsShow && !project.IsOwn;
}

void ShopView::GuideFirstPurchases() {
  if (views_.Guides.IsShown(Guide::FirstProject)) {
    Plans.PointAt(views_.Guides.TipMask(Guide::FirstProject), kFirstProject);
  }
  // Past this point the swipe locks are set anew; on another tab they stay as they were.
  if (Ctr_ProjectType.Page() != ShopTab::Facilities) return;
  // With 3 energy on star 1 and no array built, the array waits; with 2.9 energy, or one array
  // built, it doesn't.
  const bool first_array_waits = DataInstance.CurPower >= kFirstArrayEnergy && CurData.CurStarIndex == 1 &&
                                 DataInstance.FacilityAt(Facility::SolarArray).CurCount == 0;
  const bool guided = first_array_waits || FirstProjectWaits();
  List_Page.SetSwipeEnabled(!guided);
  Builds.SetSwipeEnabled(!guided);
  if (first_array_waits) {
    GuideToSolarArray();
    return;
  }
  views_.Guides.Hide(Guide::OpenFacility);
  views_.Guides.Hide(Guide::BuyFacility);
  if (FirstProjectWaits()) views_.Guides.TeachOnce(Guide::ProjectsTab);
}

// An open row moves the guide on to the buying step, and folding it moves the guide back. The
// other step is hidden first, so the two never show together.
void ShopView::GuideToSolarArray() {
  const bool expanded = Builds.HasSelection();
  const Guide step = expanded ? Guide::BuyFacility : Guide::OpenFacility;
  views_.Guides.Hide(expanded ? Guide::OpenFacility : Guide::BuyFacility);
  views_.Guides.TeachOnce(step);
  Builds.PointAt(views_.Guides.TipMask(step), Facility::SolarArray);
}

}  // namespace velmora
