/*
 * Moves the player between the main pages, the archive's sub-pages and the settings, and keeps the
 * rest of the screen in step. Buttons scroll a list or set a controller; RefleshPage then compares
 * what is in view with what it saw last and, on a change, tells the audio and the pages entered
 * and left. PrePageIndex, PreSubPageIndex and PrePanelState hold that memory. Guides are handed on
 * here too: a press that completes one lesson can put up the next and lock swiping until that one
 * is followed.
 */
#include "screen/navigation_view.h"

#include <cstdlib>
#include <utility>

#include "foundation/audio_manager.h"
#include "scene/model_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "screen/reports.h"

namespace velmora {
namespace {

constexpr std::array kPages = {"ui://ths6oaooc4sf24", "ui://ths6oaooc4sf27", "ui://ths6oaooc4sf22",
                               "ui://ths6oaooqdkc4q"};
constexpr const char* kEmptyPage = "ui://ths6oaooc7cn2k";
constexpr std::array kSubPages = {"ui://ths6oaoo10l9e50", "ui://ths6oaooqt1re5h", "ui://ths6oaoo10l9e56"};
constexpr float kSpentArrowAlpha = 0.4f;
constexpr const char* kCentreButtonType = "舰桥页按钮";

// A row past the known pages gets the empty page, whereas an unknown sub-page below falls back on
// the first.
std::string GetListPageItemRes(int index) { return index < std::ssize(kPages) ? kPages[index] : kEmptyPage; }

std::string GetListSubPageItemRes(int index) { return kSubPages[index < std::ssize(kSubPages) ? index : 0]; }

void DimAtEnds(ui::Widget& left, ui::Widget& right, int page, int count) {
  // With a single page both arrows are dimmed. Only their look changes, not whether they take
  // presses.
  left.SetAlpha(page == 0 ? kSpentArrowAlpha : 1);
  right.SetAlpha(page == count - 1 ? kSpentArrowAlpha : 1);
}

}  // namespace

NavigationView::NavigationView(MainViews& views) : View(views) {
  InitVirtualList(List_Page, CurData.PageCount, GetListPageItemRes,
                  [this](int index, ui::Container&) { SetListPageItemRes(index); });
  InitVirtualList(List_SubPage, CurData.SubPageCount, GetListSubPageItemRes,
                  [this](int index, ui::Container&) { SetListSubPageItemRes(index); });
  SetPageCentre();
  ShowPips(CurData.PageCount);

  views.Captions.Bind(Btn_ReturnCentre, "tx_panelMain_ReturnMain");
  views.Captions.Bind(Btn_ReturnCentreII, "url_ReturnMain");
  OnClick(Btn_Left, [this] { PageLeft(false); });
  OnClick(Btn_Right, [this] { PageRight(false); });
  OnClick(Btn_SubLeft, [this] { PageLeft(true); });
  OnClick(Btn_SubRight, [this] { PageRight(true); });
  OnClick(Btn_ReturnCentre, [this] { ReturnMainSystem(); });
  OnClick(Btn_ReturnCentreII, [this] { ReturnCentreIIBtnClick(); });
  // Taps on the curtain are summed by direction and carried out when the black-out reaches kBack:
  // right, right, left leaves one turn to the right.
  OnClick(CMP.Child("curtain_Left"), [this] { --turns_under_curtain_; });
  OnClick(CMP.Child("curtain_Right"), [this] { ++turns_under_curtain_; });
  Trs_BlackOut.SetHook(kBack, [this] { TurnPagesAskedUnderCurtain(); });
  DataInstance.SetFirstCollect([this] { ShowFirstCollectTip(); });
  ModelManager::Instance().SetBlow([this] { ClearViewForBlow(); });
}

void NavigationView::SetPageCentre() {
  const auto entry = [this](const char* name, const char* icon, const char* key, std::function<void()> open) {
    auto& button = Page_Centre.Child<ui::Button>(name);
    button.SetIcon(icon);
    views_.Captions.Bind(button, key);
    OnClick(button, std::move(open));
  };
  views_.Captions.Bind(Page_Centre.Child("txt_title"), "tx_UIPageCentre_txLable");
  entry("btn_CentreCollect", "ui://ths6oaooqdkc4r", "tx_PanelMain_Collect",
        [this] { CentreCollectBtnClick(); });
  // The widget's name says setting, but its caption key and handler are those for achievements.
  entry("btn_CentreSetting", "ui://ths6oaooqdkc4s", "tx_User_Achieve",
        [this] { views_.Settings.CentreAchieveBtnClick(); });
  entry("btn_CentreLogger", "ui://ths6oaooxucae5d", "tx_PanelMain_Logger",
        [this] { CentreLoggerBtnClick(); });
  entry("btn_CentreStarMap", "ui://ths6oaoomzt9e70", "tx_PanelMain_StarMap",
        [this] { CentreStarMapBtnClick(); });
}

void NavigationView::SetListPageItemRes(int index) {
  if (index == MainPage::Chat) views_.Chat.RefreshChatList();
  if (index == MainPage::Ship) views_.Hud.ShowShipName();
  if (index == MainPage::Shop) views_.Shop.Redraw();
}

void NavigationView::SetListSubPageItemRes(int index) {
  if (index == SubPage::Collection) views_.Archive.RefreshCollectList();
  if (index == SubPage::Log) views_.Archive.RefreshLoggerList();
}

void NavigationView::RefreshPageList(int item_num, bool is_change_now) {
  List_Page.SetCount(item_num);
  // The count is set first, so that the new last row exists to be scrolled to: 3 pages scroll to
  // row 2.
  if (is_change_now) List_Page.ScrollToRow(item_num - 1);
  if (item_num > MainPage::Centre) List_SubPage.SetCount(CurData.SubPageCount);
  CurData.PageCount = item_num;
  ShowPips(item_num);
  // PageCount is stored by now, and ShowFirstCollectTip reads it to see whether the centre page
  // has arrived.
  if (collect_tip_waits_) ShowFirstCollectTip();
}

void NavigationView::ShowPips(int page_count) {
  for (const ui::Container* page : {&Page_Title, &Page_View, &Page_Build}) {
    for (int pip = 0; pip < std::ssize(kPages); ++pip) {
      // Three pages show pip_0 to pip_2 and hide pip_3; a page on its own shows none.
      page->Child("pip_" + std::to_string(pip)).SetVisible(page_count > 1 && pip < page_count);
    }
  }
}

void NavigationView::RefleshPage() {
  const int page = List_Page.FirstInView();
  const int sub_page = List_SubPage.FirstInView();
  Ctr_SelectPage.SetPage(page);
  Ctr_SubSelectPage.SetPage(sub_page);
  IsShowMask = page != MainPage::Ship;
  DataInstance.IsReceiveNews = page != MainPage::Chat;
  DataInstance.CurPageIndex = page;

  // The new page is entered before the old one is left, and PrePageIndex changes last because
  // LeavePage still needs it.
  if (page != PrePageIndex) {
    EnterPage(page);
    LeavePage(PrePageIndex);
    PrePageIndex = page;
  }
  if (page == MainPage::Ship) views_.Boost.GuideToButton();
  if (page == MainPage::Shop) views_.Shop.GuideFirstPurchases();
  SelectSubPage(sub_page);
  if (BGMask.IsVisible()) Fade(BGMask, IsShowMask || Ctr_PanelState.Page() == PanelState::Settings);
}

void NavigationView::EnterPage(int page) {
  AudioManager::Instance().ChangePage(page, page == MainPage::Shop ? Ctr_ProjectType.Page() : 0);
  if (page == MainPage::Chat) views_.Chat.RefreshChatList();
  if (page == MainPage::Centre) {
    views_.Archive.RefreshCollectList();
    views_.Archive.RefreshLoggerList();
  }
}

void NavigationView::LeavePage(int page) {
  if (page == MainPage::Chat) views_.Chat.Leave();
  if (page == MainPage::Shop) views_.Shop.Leave();
}

void NavigationView::SelectSubPage(int cur_sub_page) {
  // -1 means that no sub-page has been noted since the return to the main pages, so a difference
  // then is no turn.
  const bool turned = PreSubPageIndex != -1 && cur_sub_page != PreSubPageIndex;
  const bool entered = Ctr_PanelState.Page() == PanelState::Archive && PrePanelState != PanelState::Archive;
  if (!turned && !entered) return;
  AudioManager::Instance().ChangeSubPage(cur_sub_page);
  PreSubPageIndex = cur_sub_page;
  // Keeps the next call from taking this for another entry. Coming back from settings opened over
  // the archive is no entry either, since ChangePanelState stored Archive.
  if (!turned) PrePanelState = PanelState::Archive;
}

void NavigationView::DimArrows() {
  DimAtEnds(Btn_Left, Btn_Right, Ctr_SelectPage.Page(), CurData.PageCount);
  DimAtEnds(Btn_SubLeft, Btn_SubRight, Ctr_SubSelectPage.Page(), CurData.SubPageCount);
}

void NavigationView::EnterSubSystem(int sub_state) {
  Ctr_PanelState.SetPage(PanelState::Archive);
  List_SubPage.ScrollToRow(sub_state);
}

void NavigationView::ReturnMainSystem() {
  Ctr_PanelState.SetPage(PanelState::Main);
  // Forgetting the sub-page and the panel state makes the next visit to the archive count as an
  // entry again.
  PreSubPageIndex = -1;
  PrePanelState = PanelState::Main;
}

void NavigationView::ChangePanelState() {
  if (Ctr_PanelState.Page() == PanelState::Settings) {
    PlaySettingsAway();
    Ctr_PanelState.SetPage(PrePanelState);
  } else {
    PlayTrs(Trs_SettingPop, Trs_SettingPush);
    Page_Setting.SetTouchable(true);
    // Stored before the switch, or the way back would lead to the settings themselves.
    PrePanelState = Ctr_PanelState.Page();
    Ctr_PanelState.SetPage(PanelState::Settings);
  }
}

// The page fades out over the pages that have come back, and must not take their presses meanwhile.
void NavigationView::PlaySettingsAway() {
  PlayTrs(Trs_SettingPush, Trs_SettingPop);
  Page_Setting.SetTouchable(false);
}

void NavigationView::GoToShip() {
  // ChangePanelState is a toggle and would open the settings if they were closed. It may bring
  // back the archive, which the next call then leaves.
  if (Ctr_PanelState.Page() == PanelState::Settings) ChangePanelState();
  ReturnMainSystem();
  List_Page.ScrollToRow(MainPage::Ship);
}

void NavigationView::ClearViewForBlow() {
  // The windows and the reading are closed even when the ship page is already in view; only a real
  // change of page goes on to hold presses.
  views_.CultureWin.StepAside();
  views_.Boost.ShowWinAdv(false);
  views_.Unlock.ShowWinUnlock(false);
  views_.Archive.CloseReading();
  if (Ctr_PanelState.Page() == PanelState::Main && Ctr_SelectPage.Page() == MainPage::Ship) return;
  GoToShip();
  // A tap already on its way was meant for the page that has gone.
  CMP.GetStage().HoldPresses();
}

void NavigationView::Reset() {
  PlaySettingsAway();
  ReturnMainSystem();
  Ctr_ProjectType.SetPage(ShopTab::Facilities);
  // A waiting tip or uncounted curtain taps from the old round would otherwise act in the new one.
  collect_tip_waits_ = false;
  turns_under_curtain_ = 0;
}

void NavigationView::PageLeft(bool is_sub) {
  (is_sub ? List_SubPage : List_Page).TurnPages(-1);
  if (!is_sub) views_.Guides.Hide(Guide::GoLeft);
}

void NavigationView::PageRight(bool is_sub) {
  (is_sub ? List_SubPage : List_Page).TurnPages(1);
  // The selected page must be the shop or one after it; right turns made earlier leave the overlay
  // up.
  if (is_sub || !views_.Guides.IsShown(Guide::GoRight) || Ctr_SelectPage.Page() < MainPage::Shop) return;
  views_.Guides.Hide(Guide::GoRight);
  views_.Guides.Teach(Guide::OpenCollection);
  // Keeps the player from swiping away from the lesson. CentreCollectBtnClick or
  // GuideView::DismissAll lifts the lock.
  List_Page.SetSwipeEnabled(false);
}

void NavigationView::TurnPagesAskedUnderCurtain() {
  const bool is_sub = Ctr_PanelState.Page() == PanelState::Archive;
  // The count is cleared before the checks, so taps that cannot be carried out are dropped, not
  // kept for the next black-out.
  const int turns = std::exchange(turns_under_curtain_, 0);
  ui::Button& arrow = turns > 0 ? (is_sub ? Btn_SubRight : Btn_Right) : (is_sub ? Btn_SubLeft : Btn_Left);
  // The taps landed on the curtain, so the arrow itself is checked now, as something else may be
  // covering it.
  if (turns == 0 || !CMP.GetStage().CanPress(arrow)) return;
  for (int turn = 0; turn < std::abs(turns); ++turn) {
    if (turns > 0) {
      PageRight(is_sub);
    } else {
      PageLeft(is_sub);
    }
  }
}

void NavigationView::ShowFirstCollectTip() {
  // Set while the centre page is missing, and RefreshPageList tries again when it next runs. Once
  // the page is there, the flag clears and the guide goes up.
  collect_tip_waits_ = CurData.PageCount <= MainPage::Centre;
  if (!collect_tip_waits_) views_.Guides.Teach(Guide::GoRight);
}

void NavigationView::CentreCollectBtnClick() {
  EnterSubSystem(SubPage::Collection);
  if (views_.Guides.IsShown(Guide::OpenCollection)) {
    views_.Guides.Hide(Guide::OpenCollection);
    views_.Guides.Teach(Guide::LeaveCollection);
    List_Page.SetSwipeEnabled(true);
    // The lock passes from the main list to the archive, until ReturnCentreIIBtnClick lifts it.
    views_.Archive.SetSwipeEnabled(false);
  }
  ReportButton(kCentreButtonType, 1, "星之子收集按钮");
}

void NavigationView::CentreLoggerBtnClick() {
  EnterSubSystem(SubPage::Log);
  ReportButton(kCentreButtonType, 2, "航行日志按钮");
}

void NavigationView::CentreStarMapBtnClick() {
  EnterSubSystem(SubPage::StarMap);
  ReportButton(kCentreButtonType, 3, "航行星图按钮");
}

void NavigationView::ReturnCentreIIBtnClick() {
  ReturnMainSystem();
  if (!views_.Guides.IsShown(Guide::LeaveCollection)) return;
  views_.Guides.Hide(Guide::LeaveCollection);
  views_.Archive.SetSwipeEnabled(true);
}

}  // namespace velmora
