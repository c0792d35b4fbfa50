/*
 * Fills a facility's row with its price, output and count, and carries out its purchase. Two
 * limits run through the code: IsFull compares the count with the maximum, while IsSpent leaves
 * out missiles, which can still be used there. Buy reports a purchase, adds the unit, refreshes
 * the list and then runs the item's action, and its result covers more than a purchase.
 */
#include "screen/shop/build_list.h"

#include <algorithm>

#include "screen/controls.h"
#include "screen/main_views.h"
#include "screen/reports.h"

namespace velmora {
namespace {

constexpr const char* kFullPrice = "■■■■■";
constexpr float kLeastShare = 0.01f;

// The facilities of which the story needs a certain number.
constexpr std::array<int, 8> kStructures = {Facility::StarRingRelayPoint, Facility::StarRingReactor,
                                            Facility::StarRingFrame,      Facility::Rampart,
                                            Facility::AnnihilateCore,     Facility::StarCtrlFrame,
                                            Facility::FTLEjector,         Facility::StarCtrlStruct};

// Missiles are never full: at their limit they fire for free.
bool IsMissile(const Item_Project& item) {
  return item.ID == Facility::CtrledNuclearBerg || item.ID == Facility::CombinedNeclearBerg;
}

bool IsFull(const Item_Project& item) { return item.CurCount >= item.CurMaxNum; }

// Nothing more of it can be built.
bool IsSpent(const Item_Project& item) { return IsFull(item) && !IsMissile(item); }

}  // namespace

ItemInfoBase* BuildList::Record(int index) const { return RecordAt(DataInstance.CurBuildItemInfo, index); }

void BuildList::Describe(const Item_Project& item, ui::Container& button, ui::Container& buy) {
  // A full item with a negative cost keeps the title it already has.
  if (IsFull(item) && item.Cost >= 0) button.SetTitle(kFullPrice);
  button.Child("img_Max").SetVisible(IsSpent(item));
  button.Child<ui::Text>("tip_max").SetText(Util::ToLanguageText("tx_PanelMain_Max"));
  button.Child<ui::Text>("Txt_ProjectInfo").SetText(OutputText(item));

  buy.SetTitle(std::to_string(item.CurCount));
  // At its limit a facility has nothing more to build, so its buy button shows only the count.
  for (const char* sign : {"Img_btn", "Img_Icon", "hint"}) buy.Child(sign).SetVisible(!IsSpent(item));
  auto& need = buy.Child<ui::Text>("txt_NeedValue");
  need.SetVisible(std::ranges::count(kStructures, item.ID) > 0);
  need.SetText(FractionText(item.CurCount, item.NeedValue));
}

std::string BuildList::OutputText(const Item_Project& item) const {
  // While nothing produces, this divides 0 by 0 and so shows the least share.
  float share = DataInstance.FacilityRates.at(item.ID) * 100 / DataInstance.BuildRates;
  // Written as a negated test because any comparison with NaN is false, so NaN enters the branch,
  // which share <= kLeastShare would not allow. A share of 0.004 becomes 0.01, while an exact 0
  // stays 0.
  if (!(share > kLeastShare) && share != 0) share = kLeastShare;
  return Phrase("tx_PanelMain_BuildInfo",
                item.ProjectContent + engine::Format("{0}", DataInstance.CurRatas.at(item.ID)),
                engine::FormatNumber(share, "F"));
}

bool BuildList::Buy(Item_Project& item) {
  const bool affordable = !item.IsCannotBuy && HasEnergyFor(item);
  const bool bought = affordable && !IsFull(item);
  if (bought) {
    // Reported before the unit is added, so the count sent is the one before this purchase.
    // ReportFirstOfKind has to follow the addition, since it looks for a count of 1.
    ReportPurchase(item, "设施建造机", item.ID + 100, "建造", item.CurCount);
    DataInstance.AddFacilityUnit(item.ID);
    ReportFirstOfKind(item);
    list_.Refresh();
  }
  // Energy is checked again after the purchase, so the advert button can also appear when this
  // unit was paid for but the next is out of reach. A full item never raises it.
  if (!IsFull(item) && !HasEnergyFor(item)) views_.Instant.ShowAdvRTBtn(true);
  // A missile at its maximum runs its action without a purchase, so nothing is added or reported
  // for it.
  if (bought || (IsMissile(item) && item.IsMax)) DataInstance.BuildItemActions.Run(item.ID);
  PlayPurchaseSound(item, bought);
  // True also for a full item, so a caller must not take it as proof that a unit was added; false
  // means that an item with room left was refused.
  return bought || IsFull(item);
}

void BuildList::ReportFirstOfKind(const Item_Project& item) const {
  // Sent only on star 1 and only when the count is exactly 1, so a second unit reports nothing.
  if (DataInstance.CurStarIndex != 1 || item.CurCount != 1) return;
  if (item.ID == Facility::SolarArray) ReportMilestone("FirstSolarPanel", "造第一个太阳能板");
  if (item.ID == Facility::StarRingRelayPoint) ReportMilestone("FirstOrbitalRingRelay", "造第一个星环中继点");
}

}  // namespace velmora
