/*
 * Lists the upgrades and buys them; a bought one folds its row and is reported to the event log.
 */
#include "screen/shop/upgrade_list.h"

#include "screen/controls.h"

namespace velmora {

ItemInfoBase* UpgradeList::Record(int index) const {
  return RecordAt(DataInstance.CurUpgradeItemInfo, index);
}

void UpgradeList::Describe(const Item_Project& item, ui::Container& button, ui::Container&) {
  button.Child<ui::Text>("Txt_ProjectInfo").SetText(item.ProjectContent);
}

bool UpgradeList::Buy(Item_Project& item) {
  const bool affordable = !item.IsCannotBuy;
  if (affordable) {
    DataInstance.BuyUpgrade(item.ID);
    Fold();
    // An upgrade has no levels, so it's reported as going from 0 to 1. Item 5 is sent as 205.
    ReportPurchase(item, "设施升级", item.ID + 200, "升级", 0);
  }
  PlayPurchaseSound(item, affordable);
  return affordable;
}

}  // namespace velmora
