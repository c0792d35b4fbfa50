/*
 * Copies the game state into the readings on screen. Update polls the changing numbers and
 * rewrites them on each call, while the star and tip texts arrive through callbacks that the
 * constructor registers. The calendar pushes the date in through Kalendar, which also adds up the
 * days spent on each page. Boosts at their neutral value and countdowns that have run out are
 * hidden rather than written as zero.
 */
#include "screen/hud_view.h"

#include <cmath>

#include "foundation/game_manager.h"
#include "screen/captions.h"
#include "screen/controls.h"
#include "screen/main_views.h"

namespace velmora {
namespace {

constexpr const char* kBuffIcon = "ui://ths6oaook7fce7x";
constexpr const char* kDebuffIcon = "ui://ths6oaook7fce7w";

// The colours of the two icons' arrows.
const engine::Color kBuffColor{0.125f, 0.851f, 0.502f, 1};
const engine::Color kDebuffColor{1, 0.361f, 0.624f, 1};

// Beside the icon, what it does to production, so that an arrow alone need not be guessed at.
void ShowBuff(ui::Image& icon, ui::Text& caption, float value, float neutral, const std::string& words) {
  // Neutral is 1 for a multiplier and 0 for a rate. At exactly that value both icon and caption
  // go, and the words are not used.
  icon.SetVisible(value != neutral);
  caption.SetVisible(value != neutral);
  if (value == neutral) return;
  icon.SetSource(value > neutral ? kBuffIcon : kDebuffIcon);
  caption.SetColor(value > neutral ? kBuffColor : kDebuffColor);
  caption.SetText(words);
}

// "+80%" or "−10%", with a true minus sign.
std::string Signed(double value, std::string_view style) {
  const std::string digits = engine::FormatNumber(std::abs(value), style);
  // The sign is written here, so the digits come from the absolute value. Zero counts as positive
  // and reads "+0".
  return (value < 0 ? "\u2212" : "+") + digits;
}

float SecondsLeft(float duration, const std::string& since) {
  return duration - static_cast<float>(SecondsSince(since));
}

}  // namespace

HudView::HudView(MainViews& views) : View(views) {
  views.Captions.Bind(CMP, {{"tip_Power", "tx_UICommon_tipPower"}, {"tip_Rate", "tx_UICommon_tipRate"}});
  views.Captions.Bind(Tip_CountDown, "tx_UIPageView_tipCountDown");
  views.Captions.Bind(Progress_StarDefence.Child("txt_PlanetHP"), "tx_UICommon_PlanetHP");
  ShowShipName();
  // The callback serves later changes; the direct call after it fills in the text of the star the
  // record is at now.
  DataInstance.SetStarInfo([this](const std::string& data) { ShowStarInfo(data); });
  ShowStarInfo(DataInstance.AllStarInfos.at(CurData.CurStarInfoIndex));
  DataInstance.SetTipInfo([this](const std::string& data) { ShowTipInfo(data); });
  ShowTipInfo(CurData.TipNews);
  if (GameManager::Instance().IsGM) BindDebugButtons();
}

void HudView::Update() {
  ShowCurPower();
  ShowTotalRate();
  ShowMultiple();
  float left = SecondsLeft(CurData.FinishTime, CurData.CompletionTimes);
  // The delay is looked at only when the finish time has run out. A finish time of 60 begun 45
  // seconds ago shows 15; with both spent the countdown is hidden.
  if (left <= 0) left = SecondsLeft(CurData.DelayTime, CurData.StartDelayTime);
  ShowCountDown(left, left > 0);
  CheckBuff();
  ShowDefenceBar();
}

void HudView::Kalendar(int year, int month, int day) {
  Txt_Time.SetText(engine::Format("{0:D4}.{1:D2}.{2:D2}", year, month, day));
  const int page = DataInstance.CurPageIndex;
  // The page in view is noted by NavigationView::RefleshPage. A page past the end of the table is
  // not counted.
  if (page < std::ssize(DataInstance.PageDurations)) ++DataInstance.PageDurations[page];
}

void HudView::ShowShipName() { Txt_ShipName.SetText('"' + DataInstance.CurShipName + '"'); }

void HudView::ShowCurPower() { Txt_Power.SetText(engine::FormatNumber(DataInstance.CurPower, "N0")); }

void HudView::ShowTotalRate() { Txt_Rate.SetText(engine::FormatNumber(DataInstance.TotalRates, "N1")); }

void HudView::ShowMultiple() {
  if (DataInstance.ClickMultiple > 1) {
    Txt_Multiple.SetAlpha(1);
  } else {
    // The text is still written below, so the number stays current while it fades.
    Fade(Txt_Multiple, false);
  }
  Txt_Multiple.SetText(engine::Format("×{0:N2}", DataInstance.ClickMultiple));
}

void HudView::ShowCountDown(float time, bool is_show) {
  Tip_CountDown.SetVisible(is_show);
  Txt_CountDown.SetVisible(is_show);
  if (is_show) Txt_CountDown.SetText(ClockText(time));
}

void HudView::CheckBuff() {
  const float multiple = CurData.ExtraMultiple, rate = CurData.ExtraRate;
  // The multiple is shown as its distance from 1 in whole per cent: 1.8 gives +80%, 0.9 gives
  // −10%. The rate is an amount and gets no percent sign.
  ShowBuff(Lod_Mul, Txt_MulState, multiple, 1,
           Phrase("tx_UICommon_BuffMultiple", Signed(std::round((multiple - 1) * 100), "N0") + "%"));
  ShowBuff(Lod_Ratio, Txt_RatioState, rate, 0, Phrase("tx_UICommon_BuffRate", Signed(rate, "N0")));
}

void HudView::ShowDefenceBar() {
  Progress_StarDefence.SetVisible(CurData.StarEngaged);
  // The maximum is a divisor, so at zero the bar keeps the value it had.
  if (CurData.StarEngaged && CurData.MaxStarDefence > 0) {
    Progress_StarDefence.SetValue(CurData.StarDefence / CurData.MaxStarDefence * 100);
  }
}

void HudView::ShowStarInfo(const std::string& data) { Txt_StarInfo.SetText(Sized(data, 24)); }

void HudView::ShowTipInfo(const std::string& data) { Txt_TipInfo.SetText(Sized(data, 25)); }

// English runs longer than Chinese, so it is set smaller. An empty text stays empty, which hides its card.
std::string HudView::Sized(const std::string& text, int english_size) const {
  if (CurData.Language != kEnglish || text.empty()) return text;
  return engine::Format("[size={0}]{1}[/size]", english_size, text);
}

void HudView::BindDebugButtons() {
  auto& Btn_GM = CMP.Child<ui::Button>("GM");
  Btn_GM.SetVisible(true);
  OnClick(Btn_GM, [this] { GMBtnClick(); });

  auto& Btn_Skip = CMP.Child<ui::Button>("GM_Skip");
  Btn_Skip.SetVisible(true);
  OnClick(Btn_Skip, [this] { GMSkipBtnClick(); });
}

// The added 10 gets the energy moving from nothing: 0 becomes 50, then 300.
void HudView::GMBtnClick() { DataInstance.SetPower((CurData.CurPower + 10) * 5); }

// Whatever the story waits for ends within a second.
void HudView::GMSkipBtnClick() {
  if (CurData.FinishTime > 0) CurData.FinishTime = 1;
  if (CurData.DelayTime > 0) CurData.DelayTime = 1;
}

}  // namespace velmora
