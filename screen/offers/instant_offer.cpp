/*
 * Offers a lump of production through a button that comes and goes, and a window behind it. The
 * game state asks for the button through SetAdvRTOpen; ShowAdvRTBtn decides whether it may appear,
 * and SetAdvRT counts its life and its rest down each frame. A finished advert pays out and
 * withdraws both button and window.
 */
#include "screen/offers/instant_offer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "foundation/game_manager.h"
#include "foundation/timer_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "screen/reports.h"
#include "services/services.h"

namespace velmora {
namespace {

constexpr int kPaidSeconds = 300;
constexpr int kShortestLife = 30;
constexpr int kLongestLife = 59;
// Longer than kLongestLife for a reason: if an offer of 59 seconds is taken after 5, its delayed
// hiding comes at 59, while the rest lasts until 65, and finds the button already hidden.
constexpr int kRestSeconds = 60;
constexpr int kOffersPerWindow = 3;

}  // namespace

InstantOffer::InstantOffer(MainViews& views) : View(views) {
  views.Captions.Bind(Win_AdvRT,
                      {{"btn_Play", "tx_UIAdvertising_RT"}, {"btn_Close", "tx_UIAdvertising_Close"}});
  OnClick(Btn_AdvRT, [this] { ShowAdvRT(true); });
  OnClick(Btn_CloseAdvRT, [this] { ShowAdvRT(false); });
  OnClick(Btn_PlayAdvRT, [this] { PlayAdvRTBtnClick(); });
  DataInstance.SetAdvRTOpen([this](bool is_show) { ShowAdvRTBtn(is_show); });
}

void InstantOffer::SetAdvRT() {
  AdvRTTimer = std::max(AdvRTTimer - engine::FrameSeconds(), 0.0f);
  // This count only feeds the button's title; the call made through After does the hiding.
  AdvRTLife = std::max(AdvRTLife - engine::FrameSeconds(), 0.0f);
  if (Btn_AdvRT.IsVisible()) {
    Btn_AdvRT.SetTitle(Phrase("tx_UIAdvertising_RTTimer", engine::FormatNumber(AdvRTLife, "N0")));
  }
}

void InstantOffer::ShowAdvRTBtn(bool is_show) {
  // A repeated request changes nothing, so it can neither lengthen the button's life nor start the
  // rest anew.
  if (is_show == Btn_AdvRT.IsVisible()) return;
  if (!is_show) {
    Btn_AdvRT.SetVisible(false);
    AdvRTTimer = kRestSeconds;
    return;
  }
  if (!GameManager::Instance().IsOpenExAdv || AdvRTTimer > 0) return;

  Btn_AdvRT.SetVisible(true);
  AdvRTLife = static_cast<float>(engine::Dice().Range(kShortestLife, kLongestLife + 1));
  After(AdvRTLife, [this] { ShowAdvRTBtn(false); });
  const bool other_offer_is_open = views_.Boost.IsOpen() || views_.Unlock.IsOpen() || views_.Offline.IsOpen();
  // The count rises even when another offer is open. If that blocks the third showing, the count
  // stays at 3 and the fourth showing tries again.
  if (++AdvRTShowCount >= kOffersPerWindow && !other_offer_is_open) {
    AdvRTShowCount = 0;
    ShowAdvRT(true);
  }
}

void InstantOffer::CloseAdvRT() {
  ShowAdvRT(false);
  ShowAdvRTBtn(false);
  // Must follow the hiding, which sets a full rest if the button was visible.
  AdvRTTimer = 0;
  AdvRTShowCount = 0;
}

void InstantOffer::ShowAdvRT(bool is_show) {
  Win_AdvRT.SetVisible(is_show);
  if (!is_show) return;
  // At a rate of 20 the text promises 6,000.
  const float gain = DataInstance.BuildRates * kPaidSeconds;
  Txt_AdvRT.SetText(Phrase("tx_UIAdvertising_TipRT", engine::FormatNumber(gain, "N0")));
  ReportOffer(ADType::AD_RT);
}

void InstantOffer::PlayAdvRTBtnClick() {
  views_.Dialogs.PlayAdvert(ADType::AD_RT, [this] { PlayAdvRTSuccess(); });
}

void InstantOffer::PlayAdvRTSuccess() {
  DataInstance.AddExRTEarn(kPaidSeconds);
  ShowAdvRT(false);
  ShowAdvRTBtn(false);
}

}  // namespace velmora
