/*
 * Draws the civilisations in DataInstance.CurCulture onto five buttons by their place in the list,
 * and the notice in CurData.DeterMenuState onto the badge of the menu button. The frame step
 * redraws the badge only when the notice differs from PreMenuIndex, the one drawn last. Unfolding
 * the menu puts the badge out, and folding it forgets the notice. Clicks on the five buttons go on
 * to CultureWin, which also takes over the guide from there.
 */
#include "screen/cultures/culture_menu.h"

#include "screen/controls.h"
#include "screen/main_views.h"

namespace velmora {
namespace {

constexpr const char* kCalmGround = "ui://ths6oaoodqu5jeas";
constexpr const char* kAttackGround = "ui://ths6oaoodqu5jear";
// A place in the list that no civilisation has taken yet.
constexpr const char* kOpenBerth = "ui://art/berth_open";
constexpr const char* kNewsBadge = "ui://ths6oaoodqu5jeaq";
constexpr const char* kAttackBadge = "ui://ths6oaoodqu5jeap";
const engine::Color kNewsColor{0.722f, 0.941f, 0.953f, 1};
const engine::Color kAttackColor{0.914f, 0.89f, 0.706f, 1};

// By DeterNotice.
constexpr std::array kNoticeKeys = {"tx_UIDeter_NewCulture", "tx_UIDeter_NewTag", "tx_UIDeter_AttackWarning"};
constexpr int kStaleBadge = -2;

void SetGround(ui::Container& button, const char* source) {
  button.Child<ui::Image>("lod_BG").SetSource(source);
}

const char* GroundOf(const Info_Culture* culture) {
  if (!culture) return kOpenBerth;
  return culture->IsAttacking ? kAttackGround : kCalmGround;
}

}  // namespace

CultureMenu::CultureMenu(MainViews& views) : View(views) {
  for (int i = 0; i < std::ssize(Btn_Deters); ++i) {
    Btn_Deters[i] = &Page_View.Child<ui::Button>("btn_Deter_" + std::to_string(i));
    // The handler keeps the place and not the civilisation, so a button opens whichever one stands
    // there at the click.
    OnClick(*Btn_Deters[i], [this, i] { views_.CultureWin.OpenCultureWin(i); });
  }
  OnClick(Btn_DeterMeun, [this] { ToggleDeterMenu(); });
  // Makes the stored notice differ from the current one, so that the next frame step writes the
  // badge's words afresh.
  views.Captions.Bind([this] { PreMenuIndex = kStaleBadge; });
  DataInstance.SetShowDeter([this](bool is_close) { RstCulture(is_close); });
}

void CultureMenu::ShowDeterMenu(bool is_show) {
  Btn_DeterMeun.SetVisible(is_show);
  if (!is_show) {
    for (ui::Button* button : Btn_Deters) button->SetVisible(false);
  } else if (!CurData.DeterTipComplete) {
    views_.Boost.ShowWinAdv(false);
    views_.Unlock.ShowWinUnlock(false);
    views_.Navigation.GoToShip();
    // Holds the player on the ship page while the guide runs. CultureWindow::DeterGuideBack allows
    // swiping again.
    List_Page.SetSwipeEnabled(false);
    views_.Guides.Teach(Guide::CultureMenu);
  }
  RefreshCulture();
}

void CultureMenu::RstCulture(bool is_close) {
  // Cleared before DrawBadge, which reads it and so puts the badge out.
  CurData.DeterMenuState = DeterNotice::None;
  DrawBadge();
  views_.CultureWin.CloseDeterWin();
  ShowDeterMenu(!is_close && CurData.IsShowDeter);
  IsShowDeter = false;
  Trs_DeterMenuPop.Stop();
  for (ui::Button* button : Btn_Deters) button->SetVisible(false);
}

void CultureMenu::RefreshCulture() {
  SetCultureMenu();
  views_.CultureWin.RefreshCultureWin();
}

void CultureMenu::SetCultureMenu() {
  for (int i = 0; i < std::ssize(Btn_Deters); ++i) {
    const Info_Culture* culture = RecordAt(DataInstance.CurCulture, i);
    Btn_Deters[i]->SetIcon(culture ? culture->IconURL : "");
    SetGround(*Btn_Deters[i], GroundOf(culture));
    // A place without a civilisation stays in view as an open berth but takes no clicks.
    SetEnabled(*Btn_Deters[i], culture != nullptr);
  }
}

void CultureMenu::UpdataCultureWin() {
  if (DataInstance.CurStarIndex < kFirstWarStar) return;
  views_.CultureWin.Update();
  // Nothing is announced while the menu is unfolded. News that arrives then is dropped by the
  // folding, which sets the notice to None.
  if (PreMenuIndex != CurData.DeterMenuState && !IsShowDeter && Btn_DeterMeun.IsVisible()) DrawBadge();
}

void CultureMenu::DrawBadge() {
  // PreMenuIndex is stored before the return for None below, so that None also counts as drawn and
  // the frame step does not come back here each time.
  const int notice = PreMenuIndex = CurData.DeterMenuState;
  const bool attack = notice == DeterNotice::AttackWarning;
  const bool lit = notice != DeterNotice::None && CurData.ShowDeterTip;
  SetGround(Btn_DeterMeun, attack ? kAttackGround : kCalmGround);
  Lod_MenuTip.SetSource(attack ? kAttackBadge : kNewsBadge);
  Lod_MenuTip.SetVisible(lit);
  Txt_MenuTip.SetVisible(lit);
  // None has no words in kNoticeKeys, and at() throws for an index outside the table.
  if (notice == DeterNotice::None) return;
  Txt_MenuTip.SetText(Util::ToLanguageText(kNoticeKeys.at(notice)));
  Txt_MenuTip.SetColor(attack ? kAttackColor : kNewsColor);
}

void CultureMenu::ToggleDeterMenu() {
  IsShowDeter = !IsShowDeter;
  if (!IsShowDeter) {
    PlayTrs(Trs_DeterMenuPush, Trs_DeterMenuPop);
    CurData.DeterMenuState = DeterNotice::None;
    DrawBadge();
    return;
  }
  PlayTrs(Trs_DeterMenuPop, Trs_DeterMenuPush);
  // Marks the news as seen. DeterMenuState keeps its value until the menu folds, but DrawBadge
  // lights nothing while this is false.
  CurData.ShowDeterTip = false;
  Lod_MenuTip.SetVisible(false);
  Txt_MenuTip.SetVisible(false);
  if (CurData.DeterTipComplete) return;
  // The guide moves on one step, from the menu button to the buttons it has unfolded;
  // OpenCultureWin takes the step after that.
  views_.Guides.Hide(Guide::CultureMenu);
  views_.Guides.Teach(Guide::CultureButton);
}

}  // namespace velmora
