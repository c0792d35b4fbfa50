#include "screen/shop/shop_list.h"

#include "foundation/audio_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "services/services.h"

namespace velmora {
namespace {

const engine::Color Color_CanBuy{0.2f, 0.77f, 0.74f, 1};
const engine::Color Color_CannotBuy{0.655f, 0.73f, 0.105f, 1};
constexpr float kDimmedAlpha = 0.2f;
constexpr float kSetAsideScale = 0.96f;  // The other rows step back a little behind the open one.
// The open row counts as come into view once this share of it is clear of the list's faded edges, and as
// scrolled away once less than the least share is.
constexpr float kShareCameIntoView = 0.9f;
constexpr float kLeastShareInView = 0.35f;
constexpr float kFadedEdge = 48;
constexpr float kUnlitAlpha = 0.3f;  // Of a buy button, so that its green is not taken for "go".
constexpr const char* kSpareRow = "ui://row/title";

void Expand(ui::Container& row, bool expanded) {
  ui::Controller& state = row.GetController("ctr_HideOrShow");
  const int page = expanded ? 1 : 0;
  if (state.Page() == page) return;
  state.SetPage(page);
  row.Child<ui::Container>("btn_Project").GetController("ctr_HideOrShow").SetPage(page);
  ui::Transition& show = row.GetTransition("trs_ShowExpense");
  ui::Transition& hide = row.GetTransition("trs_HideExpense");
  PlayTrs(expanded ? show : hide, expanded ? hide : show);
}

bool IsDimmed(const ItemInfoBase& record) {
  if (const auto* heading = record.As<Item_Title>()) return heading->IsAlpha;
  const auto* item = record.As<Item_Project>();
  return item && item->IsAlpha;
}

std::string PriceText(const Item_Project& item) {
  if (item.Cost < 0) return Util::ToLanguageText("tx_PanelMain_MaxPower");
  return engine::Format("{0:N0} {1}", item.Cost, Util::ToLanguageText("tx_PanelMain_Power"));
}

}  // namespace

ShopList::ShopList(MainViews& views, const char* list_name, int tab)
    : View(views), list_(Page_Build.Child<ui::List>(list_name)), tab_(tab) {
  InitVirtualList(
      list_, 0, [this](int index) { return GetListItemRes(index); },
      [this](int index, ui::Container& row) { SetListItemRes(index, row); });
  // Tapping beside the cards is what a player tries first to get back to the whole list, so a tap on the
  // list that lands on no row's button folds the open row. Only the row's own buttons fold it otherwise.
  OnClick(list_, [this] { Fold(); });
}

void ShopList::Redraw() { list_.SetCount(Count()); }

void ShopList::Rebuild() {
  Select(kNone);
  PreItemIndex = kNone;
  Redraw();
}

void ShopList::ResetListItemRes() {
  Select(kNone);
  list_.Refresh();
}

void ShopList::Update() {
  if (!list_.IsShown()) return;
  // The rows set aside only make sense beside the open one. Once the player has scrolled that one away, the
  // list comes back whole instead of leaving a page of faint rows. A row opened at an edge glides into
  // view first, and counts only from then on.
  if (HasSelection() && CurItemIndex == PreItemIndex) {
    const float shown = ShareInView(CurItemIndex);
    if (shown > kShareCameIntoView) open_row_came_in_ = true;
    if (open_row_came_in_ && shown < kLeastShareInView) Fold();
  }
  for (ui::Container* row : list_.RowsInView()) {
    if (CurItemIndex != PreItemIndex) ChangeClickItem(*row);
    CheckIsCanBuy(*row);
  }
  PreItemIndex = CurItemIndex;
}

void ShopList::PointAt(ui::Spotlight& overlay, int id) {
  for (ui::Container* row : list_.RowsInView()) {
    const Item_Project* item = ItemOf(*row);
    if (!item || item->ID != id) continue;
    overlay.SetTargets({item->IsUnfold ? &row->Child("btn_Expense") : row,
                        item->IsCannotBuy ? &views_.Crank.Button() : nullptr});
  }
}

Item_Project* ShopList::ItemOf(const ui::Container& row) const {
  ItemInfoBase* record = Record(row.Data);
  return record ? record->As<Item_Project>() : nullptr;
}

std::string ShopList::GetListItemRes(int index) const {
  const ItemInfoBase* record = Record(index);
  return record ? record->ResUrl : kSpareRow;
}

void ShopList::SetListItemRes(int index, ui::Container& row) {
  row.Data = index;
  const ItemInfoBase* record = Record(index);
  if (!record) return;
  if (const auto* heading = record->As<Item_Title>()) {
    row.Child<ui::Text>("txt_Title").SetText(heading->TitleText);
  } else if (const auto* item = record->As<Item_Project>()) {
    Hush(row);
    auto& button = row.Child<ui::Button>("btn_Project");
    auto& buy = row.Child<ui::Button>("btn_Expense");
    button.SetIcon(item->IconURL);
    button.SetTitle(PriceText(*item));
    button.Child<ui::Text>("Tip_Cost").SetText(Util::ToLanguageText("tx_PanelMain_Cost"));
    button.Child<ui::Text>("Txt_ProjectName").SetText(item->ProjectName);
    Describe(*item, button, buy);
    OnClick(button, [this, &row] { SelectItem(row); });
    OnClick(buy, [this, &row] { BuyBtnClick(row); });
    OnClick(row.Child("btn_Fold"), [this, &row] { SelectItem(row); });
  }
  ChangeClickItem(row);
  CheckIsCanBuy(row);
}

void ShopList::SelectItem(ui::Container& row) {
  const Item_Project* item = ItemOf(row);
  if (!item) return;
  Select(item->IsUnfold ? kNone : row.Data);
  ChangeClickItem(row);
  // Half hidden at an edge of the list, or under the news above the dock, it comes whole into the clear.
  if (HasSelection()) list_.ScrollRowIntoView(row.Data, true);
}

void ShopList::Fold() {
  if (HasSelection()) Select(kNone);
}

float ShopList::ShareInView(int index) {
  ui::Container* row = list_.RowAt(index);
  if (!row) return 0;
  // Below the list's bottom padding lies the news line, which hides what scrolls under it.
  const ui::Rect bounds = row->Bounds();
  const ui::Rect view = list_.Bounds();
  const float top = std::max(bounds.Min.y, view.Min.y + kFadedEdge);
  const float bottom = std::min(bounds.Max.y, view.Max.y - std::max(kFadedEdge, list_.Padding().Max.y));
  return std::max(0.f, bottom - top) / std::max(1.f, bounds.Size().y);
}

void ShopList::Select(int index) {
  CurItemIndex = index;
  open_row_came_in_ = false;
  for (int i = 0; i < Count(); ++i) {
    const bool dimmed = HasSelection() && i != index;
    if (auto* heading = Record(i)->As<Item_Title>()) heading->IsAlpha = dimmed;
    if (auto* item = Record(i)->As<Item_Project>()) {
      item->IsAlpha = dimmed;
      item->IsUnfold = i == index;
    }
  }
  // Only the list of the tab in view ever has an open row, and what lies behind the page follows that one.
  if (Ctr_ProjectType.Page() == tab_) views_.Shop.SetAside(HasSelection());
}

// A second tap may land on a row that was just bought, or on a buy button that is still sliding away from
// the row that took its place. Neither buys anything.
void ShopList::BuyBtnClick(ui::Container& row) {
  Item_Project* item = ItemOf(row);
  if (item && item->IsUnfold && item->IsActive && !item->IsOwn && !Buy(*item)) SayShort(row);
}

void ShopList::SayShort(ui::Container& row) {
  row.Child<ui::Text>("btn_Project/txt_Short").SetText(Util::ToLanguageText("tx_PanelMain_Short"));
  row.GetTransition("trs_Short").Play();
}

void ShopList::Hush(ui::Container& row) {
  ui::Transition& saying = row.GetTransition("trs_Short");
  if (!saying.IsPlaying()) return;
  saying.Stop();
  row.Child("btn_Expense").GetPose().Offset.x = 0;
  row.Child("btn_Project/price").SetAlpha(1);
  row.Child("btn_Project/txt_Short").SetVisible(false);
}

void ShopList::ChangeClickItem(ui::Container& row) {
  const ItemInfoBase* record = Record(row.Data);
  if (!record) return;
  if (const auto* item = record->As<Item_Project>()) Expand(row, item->IsUnfold);
  const bool dimmed = IsDimmed(*record);
  // Faint but whole, and a little smaller: a list set aside behind the open row, which still takes a tap.
  row.SetAlpha(dimmed ? kDimmedAlpha : 1);
  row.GetPose().Scale = dimmed ? kSetAsideScale : 1;
}

void ShopList::CheckIsCanBuy(ui::Container& row) {
  const Item_Project* item = ItemOf(row);
  if (!item) return;
  const bool affordable = LooksAffordable(*item);
  const engine::Color color = affordable ? Color_CanBuy : Color_CannotBuy;
  row.Child<ui::Container>("btn_Project").SetTitleColor(color);
  row.Child("btn_Expense/Img_Icon").SetColor(color);
  row.Child("btn_Expense/Img_btn").SetColor(color);
  row.Child("btn_Expense/Img_btn").SetAlpha(affordable ? 1 : kUnlitAlpha);
}

void ShopList::PlayPurchaseSound(const Item_Project& item, bool succeeded) {
  AudioManager::Instance().PlaySoundEffect(
      succeeded ? item.ClipName_PurchaseSucceeded : item.ClipName_PurchaseFailed, true);
}

void ShopList::ReportPurchase(const Item_Project& item, const char* kind, int id, const char* action,
                              int before) const {
  EventLog::Instance().SendEvent("brakka_game_bufflevelup", {{"sceneid", CurData.SceneId()},
                                                             {"bufftype", kind},
                                                             {"buffid", id},
                                                             {"buffname", item.ProjectName},
                                                             {"uptype", action},
                                                             {"bef", before},
                                                             {"af", before + 1},
                                                             {"reason", "消耗能量"}});
}

}  // namespace velmora
