/*
 * Offers extra offline earnings for an advert. The game state opens the window with the amount
 * earned, and a finished advert has DataInstance add the extra before the window closes.
 */
#include "screen/offers/offline_window.h"

#include "screen/controls.h"
#include "screen/main_views.h"
#include "screen/reports.h"
#include "services/services.h"

namespace velmora {

OfflineWindow::OfflineWindow(MainViews& views) : View(views) {
  views.Captions.Bind(Win_AdvOffLine,
                      {{"btn_Play", "tx_UIAdvertising_Gain"}, {"btn_Close", "tx_UIAdvertising_Close"}});
  // A change of language brings no amount with it, so the text is written again from the one that
  // DataInstance keeps.
  views.Captions.Bind([this] { WriteOffer(DataInstance.CurOffEaring); });
  OnClick(Btn_CloseAdvOffLine, [this] { ShowAdvOffLine(false, 0); });
  OnClick(Btn_PlayAdvOffLine, [this] { PlayAdvOffLineBtnClick(); });
  DataInstance.SetAdvOffLineOpen(
      [this](bool is_show, std::int64_t earned) { ShowAdvOffLine(is_show, earned); });
}

void OfflineWindow::ShowAdvOffLine(bool is_show, std::int64_t off_earing) {
  Win_AdvOffLine.SetVisible(is_show);
  // Hiding ignores the amount, which is why callers pass 0.
  if (!is_show) return;
  WriteOffer(off_earing);
  ReportOffer(ADType::AD_OffLine);
}

void OfflineWindow::WriteOffer(std::int64_t off_earing) {
  // Earnings of 1,000 are offered as 500. This figure is only for the text; AddExOfflineEarn does
  // the paying.
  const double extra = static_cast<double>(off_earing) * 0.5;
  Txt_AdvOffLine.SetText(Phrase("tx_UIAdvertising_OffLine", engine::FormatNumber(extra, "N0")));
}

void OfflineWindow::PlayAdvOffLineBtnClick() {
  views_.Dialogs.PlayAdvert(ADType::AD_OffLine, [this] { PlayAdvOffLineSuccess(); });
}

void OfflineWindow::PlayAdvOffLineSuccess() {
  DataInstance.AddExOfflineEarn();
  ShowAdvOffLine(false, 0);
}

}  // namespace velmora
