/*
 * Fills three archive pages from the game's records and opens single entries in a reading window.
 * The collection and the log are virtual lists: one callback names the resource for an index, the
 * other fills the row, and a click goes by the index kept in the row's Data. The star map has
 * fixed entries instead, gathered once by name and paired with their records by position. Where
 * RecordAt finds no record, the row is drawn locked or empty and a click on it does nothing.
 */
#include "screen/archive/archive_view.h"

#include "screen/controls.h"
#include "screen/main_views.h"
#include "services/services.h"

namespace velmora {
namespace {

// The collection shows this many slots however few are filled: with 3 children found, slots 0 to 2
// show them and 3 to 9 are locked.
constexpr int kCollectionSlots = 10;
constexpr const char* kLockedSlot = "ui://ths6oaoo10l9e54";
constexpr const char* kLockedChildIcon = "ui://ths6oaooqt1re5i";
constexpr const char* kUnchartedIcon = "ui://ths6oaoonz2ee6r";
constexpr const char* kLogRow = "ui://row/log";
constexpr float kUnchartedAlpha = 0.45f;
// A progress of 4 puts the bar at 40.
constexpr float kPercentPerStar = 10;

void OpenForReading(ui::Container& window, const std::string& title, const std::string& text) {
  window.SetTitle(title);
  auto& page = window.Child<ui::ScrollPane>("Data");
  page.SetTitle(text);
  // The window is reused, and could otherwise open as far down as the last entry was read.
  page.ScrollToTop();
  const engine::Vec2 middle = window.GetStage().Size() * 0.5f;
  PopWin(window, middle.x, middle.y);
}

}  // namespace

ArchiveView::ArchiveView(MainViews& views) : View(views) {
  views.Captions.Bind(Page_Collect.Child("txt_title"), "tx_UIPageCollect_txLable");
  views.Captions.Bind(Page_Logger, {{"txt_title", "tx_UIPageLogger_txLable"},
                                    {"txt_NoEntries", "tx_UIPageLogger_NoEntries"}});
  views.Captions.Bind(Page_StarMap, {{"txt_title", "tx_PanelMain_StarMap"},
                                     {"tip_Progress", "tx_PanelMain_Progress"},
                                     {"cmp_Slider/tip_Locked", "tx_PanelMain_UnDevelopment"}});
  InitVirtualList(
      List_Collect, kCollectionSlots, [this](int index) { return GetListCollectItemRes(index); },
      [this](int index, ui::Container& slot) { SetListCollectItemRes(index, slot); });
  InitVirtualList(
      List_Logger, std::ssize(DataInstance.CurLoggerItemInfo),
      [this](int index) { return GetListLoggerItemRes(index); },
      [this](int index, ui::Container& row) { SetListLoggerItemRes(index, row); });

  for (int i = 0; i < Slider.ChildCount(); ++i) {
    // The slider has other children too, such as the tip bound above. Those kept stay in child
    // order, which SetStarMap relies on.
    if (Slider.ChildAt(i).Name().find("item_StarMap") == std::string::npos) continue;
    List_StarMap.push_back(&Slider.ChildAt<ui::Container>(i));
  }
  // Bind calls RefreshStarMap straight away, so List_StarMap must be complete by now.
  views.Captions.Bind([this] { RefreshStarMap(); });

  OnClick(Btn_ClosePersonWin, [this] { HideWin(Win_PersonData); });
  OnClick(Btn_CloseLoggerWin, [this] { HideWin(Win_LoggerData); });
}

void ArchiveView::SetSwipeEnabled(bool enabled) {
  List_SubPage.SetSwipeEnabled(enabled);
  List_Collect.SetSwipeEnabled(enabled);
}

void ArchiveView::CloseReading() {
  for (ui::Container* window : {&Win_PersonData, &Win_LoggerData}) {
    if (window->IsVisible()) HideWin(*window);
  }
}

// The number of slots stays the same whatever is found; only what they show changes.
void ArchiveView::RefreshCollectList() { List_Collect.SetCount(kCollectionSlots); }

std::string ArchiveView::GetListCollectItemRes(int index) const {
  const Item_Collect* child = RecordAt(DataInstance.CurCollectItemInfo, index);
  return child ? child->ResUrl : kLockedSlot;
}

void ArchiveView::SetListCollectItemRes(int index, ui::Container& slot) {
  const Item_Collect* child = RecordAt(DataInstance.CurCollectItemInfo, index);
  slot.Data = index;
  slot.SetIcon(child ? child->IconURL : kLockedChildIcon);
  slot.SetTitle(child ? child->Title : Util::ToLanguageText("tx_PanelMain_Locked"));
  auto& button = slot.Child<ui::Button>("btn_PersonData");
  button.SetIcon(Util::ToLanguageText("url_Btnfile"));
  // The index is read at the click, not captured here, because the list may reuse the slot for
  // another entry.
  OnClick(button, [this, &slot] { DataBtnClick(slot.Data); });
}

void ArchiveView::DataBtnClick(int index) {
  const Item_Collect* child = RecordAt(DataInstance.CurCollectItemInfo, index);
  if (!child) return;
  ui::Widget& share = Win_PersonData.Child("btn_PersonShare");
  share.SetVisible(true);
  // The id is copied, so sharing does not depend on the record still being where it was. An id of
  // 7 gives the path Share/Person_7.
  OnClick(share, [id = child->ID] {
    ShareCtrl::Instance().img_path = engine::Format("Share/Person_{0}", id);
    ShareCtrl::Instance().Do_Share(nullptr, nullptr, ShareType::StarChildShare);
  });
  Win_PersonData.SetIcon(child->IconURL);
  OpenForReading(Win_PersonData, child->ProjectLabel, child->ProjectContent);
}

void ArchiveView::RefreshLoggerList() { RefreshVirtualList(List_Logger, DataInstance.CurLoggerItemInfo); }

std::string ArchiveView::GetListLoggerItemRes(int index) const {
  const Item_Logger* entry = RecordAt(DataInstance.CurLoggerItemInfo, index);
  return entry ? entry->ResUrl : kLogRow;
}

void ArchiveView::SetListLoggerItemRes(int index, ui::Container& row) {
  const Item_Logger* entry = RecordAt(DataInstance.CurLoggerItemInfo, index);
  row.Data = index;
  row.SetTitle(entry ? entry->Title : "");
  OnClick(row, [this, &row] { LoggerBtnClick(row.Data); });
}

void ArchiveView::LoggerBtnClick(int index) {
  const Item_Logger* entry = RecordAt(DataInstance.CurLoggerItemInfo, index);
  if (!entry) return;
  OpenForReading(Win_LoggerData, entry->Title, entry->ProjectContent);
  Tracking::Track("openLog", {});
  // Counts openings, not entries: reading the same one twice adds two.
  ++DataInstance.TotalCheckLog;
}

void ArchiveView::RefreshStarMap() {
  SetStarMap();
  Progress_StarMap.SetValue(static_cast<float>(CurData.CurStarMapProgress) * kPercentPerStar);
}

void ArchiveView::SetStarMap() {
  for (std::size_t i = 0; i < List_StarMap.size(); ++i) {
    // Paired by position. More entries on the slider than places would make at() throw, while
    // surplus places are simply not drawn.
    const Item_StarMap& place = DataInstance.AllStarMapItemInfo.at(i);
    ui::Container& entry = *List_StarMap[i];
    entry.SetTitle(Util::ToLanguageText(place.Title));
    entry.Child("title").SetAlpha(place.IsShow ? 1 : kUnchartedAlpha);
    entry.Child<ui::Image>("lod_Icon").SetSource(place.IsShow ? place.ResUrl : kUnchartedIcon);
    // An uncharted place keeps its faded title, but its time and log-out text are emptied rather
    // than skipped, so nothing stays from an earlier drawing.
    entry.Child<ui::Text>("txt_CompleteTime").SetText(place.IsShow ? place.CompleteTime : "");
    entry.Child<ui::Text>("txt_Logout").SetText(place.IsShow ? Util::ToLanguageText(place.LogOut) : "");
  }
}

}  // namespace velmora
