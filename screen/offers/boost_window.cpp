/*
 * Runs the boost offer: its button, its window and the countdown of a running boost. The state
 * lives in CurData, where an ADVMultiple of 1 means that no boost runs; the callbacks registered
 * in the constructor redraw the window when the game state changes. A press on play goes through
 * an advert, or straight to PlayAdvSuccess on the first use. Update drives the countdown each
 * frame.
 */
#include "screen/offers/boost_window.h"

#include "foundation/game_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "screen/reports.h"
#include "services/services.h"

namespace velmora {
namespace {

constexpr const char* kIdleIcon = "ui://ths6oaoos1xhe97";
constexpr const char* kRunningIcon = "ui://ths6oaoos1xhe96";
// Turns seconds left into the bar's value: 720 seconds give 50, and 1,440 give 100.
constexpr float kSecondsPerPercent = 14.4f;

}  // namespace

BoostWindow::BoostWindow(MainViews& views) : View(views) {
  views.Captions.Bind(Win_Adv, {{"txt_Title", "tx_UIAdvertising_Title"},
                                {"btn_Play", "tx_UIAdvertising_StartAcc"},
                                {"btn_Close", "tx_UIAdvertising_Close"},
                                {"txt_Attention", "tx_UIAdvertising_CNAttention"},
                                {"txt_TipTimer", "tx_UIAdvertising_CNTimer"}});
  // The button's title and the tip are put together from the record, so they need a function here
  // rather than a caption key.
  views.Captions.Bind([this] { RefreshAdv(); });
  Progress_Adv.SetValue(CurData.Timer_ADV / kSecondsPerPercent);
  if (GameManager::Instance().IsOpenAdv) ShowAdvMulBtn(CurData.IsShowAdvMul);

  OnClick(Btn_AdvClick, [this] { AdvClickBtnClick(); });
  OnClick(Btn_PlayAdv, [this] { PlayAdvBtnClick(); });
  OnClick(Btn_CloseAdv, [this] { ShowWinAdv(false); });
  DataInstance.SetAdvMulOpen([this](bool show) { ShowWinAdv(show); });
  DataInstance.SetAdvBtn([this](bool show) { ShowAdvMulBtn(show); });
  DataInstance.SetAdvMultEnd([this](bool is_default) { ChangeAdv(is_default); });
  DataInstance.SetAdvUpdate([this] { UpdataAdv(); });
}

void BoostWindow::GuideToButton() {
  const bool is_due = GameManager::Instance().IsOpenAdv &&
                      DataInstance.AllPlanItemInfo[kFirstProject].IsOwn && FreeUseWaits();
  // Opening the window, or spending the free use, ends the condition, and the next frame takes the
  // hint away.
  if (is_due && !IsOpen()) {
    views_.Guides.TeachOnce(Guide::BoostButton);
  } else {
    views_.Guides.Hide(Guide::BoostButton);
  }
}

void BoostWindow::ShowWinAdv(bool show) {
  if (!show) {
    // It fades out, and takes no presses meanwhile.
    if (IsOpen()) Trs_AdvPush.Play();
    Win_Adv.SetTouchable(false);
    return;
  }
  // The window may be reopened in the middle of its fade, so the fade is stopped and the full
  // alpha put back.
  Trs_AdvPush.Stop();
  Win_Adv.SetAlpha(1);
  Win_Adv.SetTouchable(true);
  Win_Adv.SetVisible(true);
  ReportOffer(ADType::AD_MultGain);
}

void BoostWindow::RstWinAdv() {
  ShowWinAdv(false);
  RefreshAdv();
}

void BoostWindow::ChangeAdv(bool is_default) {
  Btn_AdvClick.SetIcon(is_default ? kIdleIcon : kRunningIcon);
  Btn_AdvClick.SetTitle(is_default ? Util::ToLanguageText("tx_UIAdvertising_Click")
                                   : engine::Format("[color=#20D980]×{0:F}[/color]", CurData.ADVMultiple));
  UpdataAdv();
}

void BoostWindow::UpdataAdv() {
  Txt_Tip.SetText(
      Phrase("tx_UIAdvertising_CNTip", FractionText(CurData.CurMultAdvNum, CurData.MaxMultAdvNum)));
  SetEnabled(Btn_PlayAdv, CurData.CurMultAdvNum > 0);
  Lod_Flowing.SetVisible(CurData.CurMultAdvNum > 0);
}

void BoostWindow::ShowAdvCountDown(bool is_show) {
  // The twinkle doubles as the memory that a countdown was on show. On the first frame after a
  // boost ends it is still playing, so the time and bar are written once more before it stops;
  // later frames return here.
  if (!is_show && !Trs_AdvBtnTwinkle.IsPlaying()) return;
  const auto seconds = static_cast<int>(CurData.Timer_ADV);
  // Fractions of a second are cut off: 754.9 becomes 754 and reads 12:34.
  Txt_AdvCountDown.SetText(engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
  Progress_Adv.SetValue(CurData.Timer_ADV / kSecondsPerPercent);
  if (!is_show) {
    Trs_AdvBtnTwinkle.Stop();
  } else if (!Trs_AdvBtnTwinkle.IsPlaying()) {
    Trs_AdvBtnTwinkle.Play();
  }
}

void BoostWindow::AdvClickBtnClick() {
  ShowWinAdv(true);
  views_.Guides.Hide(Guide::BoostButton);
  if (FreeUseWaits()) views_.Guides.Teach(Guide::BoostWindow);
}

void BoostWindow::PlayAdvBtnClick() {
  // After the first use the advert decides: its success starts the boost, its failure is passed to
  // DataInstance, and neither callback here closes the window.
  if (!CurData.IsFirstClickAdvMult) {
    views_.Dialogs.PlayAdvert(
        ADType::AD_MultGain, [this] { PlayAdvSuccess(); }, [this] { DataInstance.AdvPlayFai(); });
    return;
  }
  PlayAdvSuccess();
  // Clearing this makes FreeUseWaits false, which also stops GuideToButton from teaching the
  // button again.
  CurData.IsFirstClickAdvMult = false;
  views_.Guides.Hide(Guide::BoostWindow);
  ShowWinAdv(false);
  if (CurData.CurRound > 1) views_.Guides.Show(Guide::OpenSettings);
}

void BoostWindow::PlayAdvSuccess() {
  DataInstance.AdvPlaySuc();
  ChangeAdv(false);
}

}  // namespace velmora
