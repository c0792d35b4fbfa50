// The projects: bought once each, they move the story on. One of them pays for an advert instead of costing.
#pragma once

#include "screen/shop/shop_list.h"

namespace velmora {

class PlanList final : public ShopList {
 public:
  explicit PlanList(MainViews& views) : ShopList(views, "list_Plans", ShopTab::Projects) {}

 private:
  int Count() const override { return static_cast<int>(DataInstance.CurPlanItemInfo.size()); }
  ItemInfoBase* Record(int index) const override;
  void Describe(const Item_Project& item, ui::Container& button, ui::Container& buy) override;
  bool LooksAffordable(const Item_Project& item) const override;
  bool Buy(Item_Project& item) override;
  void FinishFirstProject();
};

}  // namespace velmora
