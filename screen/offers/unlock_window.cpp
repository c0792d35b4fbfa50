/*
 * Lets the player spend points on the next star, and earn points by adverts.
 * CurData.CurUnlockPlanetNum drives it all: it picks the step to show, tells whether the player is
 * still guided, and ends the offer once no step is left. Changes to the points redraw the counts
 * and buttons through UpdataUnlock, while an unlock redraws everything through RstUnlock.
 */
#include "screen/offers/unlock_window.h"

#include "foundation/game_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "screen/reports.h"
#include "services/services.h"

namespace velmora {
namespace {

constexpr int kGuidedUntilPlanets = 4;

}  // namespace

UnlockWindow::UnlockWindow(MainViews& views) : View(views) {
  views.Captions.Bind(Btn_AdvUnlock, "tx_UIUnlock_Title");
  views.Captions.Bind(Win_Unlock, {{"btn_Unlock", "tx_UIUnlock_Unlock"},
                                   {"btn_Play", "tx_UIAdvertising_Unlock"},
                                   {"btn_Close", "tx_UIAdvertising_Close"},
                                   {"txt_Report", "tx_UIUnlock_CNReport"},
                                   {"txt_Attention", "tx_UIUnlocK_Attention"}});
  views.Captions.Bind([this] { RstUnlock(); });

  OnClick(Btn_AdvUnlock, [this] { ShowWinUnlock(true); });
  OnClick(Btn_CloseUnlock, [this] { ShowWinUnlock(false); });
  OnClick(Btn_Unlock, [this] { UnlockBtnClick(); });
  OnClick(Btn_PlayAdvUnlock, [this] { PlayAdvUnlockBtnClick(); });
  DataInstance.SetShowUnlock([this](bool is_show, bool is_init) { ShowAdvUnlock(is_show, is_init); },
                             [this](bool show) { ShowWinUnlock(show); });
  DataInstance.SetUnlockAdvUpdate([this] { UpdataUnlock(); });
}

const Info_Unlock* UnlockWindow::NextStep() const {
  // The number already unlocked is also the index of the next step: with 3 unlocked, entry 3 comes
  // next.
  const int step = CurData.CurUnlockPlanetNum;
  return step < kLastStar ? &DataInstance.AllUnlockInfo.at(step) : nullptr;
}

bool UnlockWindow::IsGuided() const { return CurData.CurUnlockPlanetNum < kGuidedUntilPlanets; }

void UnlockWindow::RestoreButton() {
  // Passing true for is_init brings the button back without closing the boost window or turning
  // the page.
  ShowAdvUnlock(GameManager::Instance().IsOpenAdv && CurData.IsShowUnlock && NextStep(), true);
}

void UnlockWindow::Reset() {
  ShowWinUnlock(false);
  RestoreButton();
  RstUnlock();
}

void UnlockWindow::ShowAdvUnlock(bool is_show, bool is_init) {
  Btn_AdvUnlock.SetVisible(is_show);
  if (!is_show) return;
  // The button sits on the ship page, so a player who is elsewhere is taken there before the guide
  // points at it.
  if (!is_init) {
    views_.Boost.ShowWinAdv(false);
    views_.Navigation.GoToShip();
  }
  if (!is_init || IsGuided()) views_.Guides.Show(Guide::UnlockButton);
  // While guided, the player cannot swipe away from the page; UnlockBtnClick gives swiping back at
  // the fourth unlock.
  if (IsGuided()) List_Page.SetSwipeEnabled(false);
}

void UnlockWindow::ShowWinUnlock(bool show) {
  Win_Unlock.SetVisible(show);
  if (!show) return;
  views_.Guides.Hide(Guide::UnlockButton);
  if (IsGuided()) views_.Guides.Show(Guide::UnlockWindow);
  ReportOffer(ADType::AD_Unlock);
}

void UnlockWindow::RstUnlock() {
  RefreshUnlockTxt();
  RefreshUnlockBtn();
}

void UnlockWindow::RefreshUnlockTxt() {
  const Info_Unlock* step = NextStep();
  // With no step left, the texts keep their last content.
  if (!step) return;
  Txt_UnlockInfo.SetText(Phrase("tx_UIUnlock_Info", Util::ToLanguageText(step->Title)));
  WriteCounts(*step);
}

void UnlockWindow::UpdataUnlock() {
  if (const Info_Unlock* step = NextStep()) WriteCounts(*step);
  // Runs even without a step, so that the unlock button is disabled then.
  RefreshUnlockBtn();
}

void UnlockWindow::WriteCounts(const Info_Unlock& step) {
  Txt_UnlockNeed.SetText(Phrase("tx_UIUnlock_Need", FractionText(CurData.CurUnlockNum, step.UnlockValue)));
  Txt_UnlockAdvCount.SetText(
      Phrase("tx_UIUnlock_Count", FractionText(CurData.CurUnlockAdvNum, CurData.MaxUnlockAdvNum)));
}

void UnlockWindow::RefreshUnlockBtn() {
  const Info_Unlock* step = NextStep();
  SetEnabled(Btn_Unlock, step && CurData.CurUnlockNum >= step->UnlockValue);
  SetEnabled(Btn_PlayAdvUnlock, CurData.CurUnlockAdvNum > 0);
}

void UnlockWindow::PlayAdvUnlockBtnClick() {
  views_.Dialogs.PlayAdvert(ADType::AD_Unlock, [this] { PlayAdvUnlockSuccess(); });
}

void UnlockWindow::PlayAdvUnlockSuccess() {
  DataInstance.AdvUnlockSuc();
  UpdataUnlock();
}

void UnlockWindow::UnlockBtnClick() {
  // Relies on RefreshUnlockBtn, which enables the button only when a step is left and the points
  // suffice. The cost must be taken before the count rises, because NextStep then returns the
  // following step. Points beyond the cost are kept: 7 points against a cost of 5 leave 2.
  CurData.CurUnlockNum -= NextStep()->UnlockValue;
  ++CurData.CurUnlockPlanetNum;
  views_.Guides.Hide(Guide::UnlockWindow);
  RstUnlock();
  // Tested for equality, so the guided stretch ends just once, on the step from 3 to 4. Before
  // that the window stays open for the next unlock.
  if (CurData.CurUnlockPlanetNum == kGuidedUntilPlanets) {
    ShowWinUnlock(false);
    List_Page.SetSwipeEnabled(true);
  }
  if (!NextStep()) {
    ShowWinUnlock(false);
    Btn_AdvUnlock.SetVisible(false);
  }
  // Comes last, when points and count both have their new values.
  DataInstance.RefreshData();
}

}  // namespace velmora
