// The upgrades: bought once each, they improve a facility or the crank.
#pragma once

#include "screen/shop/shop_list.h"

namespace velmora {

class UpgradeList final : public ShopList {
 public:
  explicit UpgradeList(MainViews& views) : ShopList(views, "list_Upgrade", ShopTab::Upgrades) {}

 private:
  int Count() const override { return static_cast<int>(DataInstance.CurUpgradeItemInfo.size()); }
  ItemInfoBase* Record(int index) const override;
  void Describe(const Item_Project& item, ui::Container& button, ui::Container& buy) override;
  bool Buy(Item_Project& item) override;
};

}  // namespace velmora
