// The facilities, under their headings: each is built again and again, at a rising price, up to a limit.
#pragma once

#include "screen/shop/shop_list.h"

namespace velmora {

class BuildList final : public ShopList {
 public:
  explicit BuildList(MainViews& views) : ShopList(views, "list_Bulids", ShopTab::Facilities) {}

 private:
  int Count() const override { return static_cast<int>(DataInstance.CurBuildItemInfo.size()); }
  ItemInfoBase* Record(int index) const override;
  void Describe(const Item_Project& item, ui::Container& button, ui::Container& buy) override;
  bool LooksAffordable(const Item_Project& item) const override { return !item.IsCannotBuy || item.IsMax; }
  bool Buy(Item_Project& item) override;

  std::string OutputText(const Item_Project& item) const;
  void ReportFirstOfKind(const Item_Project& item) const;
};

}  // namespace velmora
