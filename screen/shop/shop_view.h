// The page where energy is spent: three tabs with a list each, and the guide through the first two purchases.
#pragma once

#include "screen/shop/build_list.h"
#include "screen/shop/plan_list.h"
#include "screen/shop/upgrade_list.h"

namespace velmora {

class ShopView : public View {
 public:
  explicit ShopView(MainViews& views);

  void Update();
  void Redraw();
  // Runs every frame while the page is in view.
  void GuideFirstPurchases();
  // The player has turned to another page.
  void Leave();
  // While a row is open, the other rows lie on a tray of their own and a lighter veil stands in for the
  // page's mask, so that the scene comes forward around the list; a tap on it folds the row. The lists call
  // this as the open row of the tab in view comes and goes.
  void SetAside(bool set_aside);

  BuildList Builds{views_};
  PlanList Plans{views_};
  UpgradeList Upgrades{views_};

 private:
  void SelectList(int tab);
  void PlanTabClick();
  void SwitchToBuild();
  void GuideToSolarArray();
  bool FirstProjectWaits() const;

  std::array<ShopList*, 3> lists_{&Builds, &Plans, &Upgrades};  // By tab.
  ui::Transition& Trs_TipSlide = Page_Build.GetTransition("trs_TipSlide");
  ui::Button& Btn_Build = Page_Build.Child<ui::Button>("btn_Build");
  ui::Button& Btn_Plan = Page_Build.Child<ui::Button>("btn_Plan");
  ui::Button& Btn_Upgrade = Page_Build.Child<ui::Button>("btn_Upgrade");
  ui::Widget& tray_ = Page_Build.Child("tray");
  ui::Widget& thin_mask_ = CMP.Child("thin_mask");
  float drawn_rate_ = 0;
};

}  // namespace velmora
