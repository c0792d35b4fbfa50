// The readings: date, energy, rate and boosts at the top, and the texts, countdown and shield of the ship
// page.
#pragma once

#include "screen/view.h"

namespace velmora {

class HudView : public View {
 public:
  explicit HudView(MainViews& views);

  void Update();
  // Also counts the day against the page in view.
  void Kalendar(int year, int month, int day);
  // In quotation marks, and without them.
  void ShowShipName();
  void ShowBareShipName() { Txt_ShipName.SetText(CurData.CurShipName); }

 private:
  void ShowCurPower();
  void ShowTotalRate();
  void ShowMultiple();
  void ShowCountDown(float time, bool is_show);
  void CheckBuff();
  void ShowDefenceBar();
  void ShowStarInfo(const std::string& data);
  void ShowTipInfo(const std::string& data);
  std::string Sized(const std::string& text, int english_size) const;
  void BindDebugButtons();
  void GMBtnClick();
  void GMSkipBtnClick();

  ui::Text& Txt_Time = CMP.Child<ui::Text>("txt_Time");
  ui::Text& Txt_Power = CMP.Child<ui::Text>("txt_Power");
  ui::Text& Txt_Rate = CMP.Child<ui::Text>("txt_Rate");
  ui::Text& Txt_Multiple = CMP.Child<ui::Text>("txt_Multiple");
  ui::Image& Lod_Mul = CMP.Child<ui::Image>("lod_MulState");
  ui::Image& Lod_Ratio = CMP.Child<ui::Image>("lod_RatioState");
  ui::Text& Txt_MulState = CMP.Child<ui::Text>("txt_MulState");
  ui::Text& Txt_RatioState = CMP.Child<ui::Text>("txt_RatioState");
  ui::Text& Txt_ShipName = Page_View.Child<ui::Text>("txt_ShipName");
  ui::Text& Txt_StarInfo = Page_View.Child<ui::Text>("txt_StarInfo");
  ui::Text& Txt_TipInfo = Page_View.Child<ui::Text>("txt_TipInfo");
  ui::Text& Tip_CountDown = Page_View.Child<ui::Text>("tip_CountDown");
  ui::Text& Txt_CountDown = Page_View.Child<ui::Text>("txt_CountDown");
  ui::ProgressBar& Progress_StarDefence = Page_View.Child<ui::ProgressBar>("Progress_StarDefence");
};

}  // namespace velmora
