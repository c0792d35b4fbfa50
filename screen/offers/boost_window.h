// The offer to double production for a while, with its button on the ship page. The first use is free.
#pragma once

#include "screen/view.h"

namespace velmora {

class BoostWindow : public View {
 public:
  explicit BoostWindow(MainViews& views);

  void Update() { ShowAdvCountDown(CurData.ADVMultiple != 1); }
  // Runs every frame while the ship page is in view.
  void GuideToButton();
  void ShowAdvMulBtn(bool show) { Btn_AdvClick.SetVisible(show); }
  void ShowWinAdv(bool show);
  // Not while it fades out.
  bool IsOpen() const { return Win_Adv.IsVisible() && Win_Adv.IsTouchable(); }
  // Closes the window and draws it anew from the record.
  void RstWinAdv();

 private:
  void RefreshAdv() { ChangeAdv(CurData.ADVMultiple == 1); }
  // `is_default`: no boost is running.
  void ChangeAdv(bool is_default);
  void UpdataAdv();
  void ShowAdvCountDown(bool is_show);
  void AdvClickBtnClick();
  void PlayAdvBtnClick();
  void PlayAdvSuccess();
  bool FreeUseWaits() const { return CurData.IsFirstClickAdvMult && CurData.CurMultAdvNum >= 1; }

  ui::Button& Btn_AdvClick = Page_View.Child<ui::Button>("btn_AdvClick");
  ui::Transition& Trs_AdvBtnTwinkle = Page_View.GetTransition("trs_BtnTwinkle");
  ui::Container& Win_Adv = CMP.Child<ui::Container>("win_Advertising");
  ui::Transition& Trs_AdvPush = CMP.GetTransition("trs_AdvPush");
  ui::Button& Btn_PlayAdv = Win_Adv.Child<ui::Button>("btn_Play");
  ui::Button& Btn_CloseAdv = Win_Adv.Child<ui::Button>("btn_Close");
  ui::ProgressBar& Progress_Adv = Win_Adv.Child<ui::ProgressBar>("prgress_Adv");
  ui::Text& Txt_Tip = Win_Adv.Child<ui::Text>("txt_Tip");
  ui::Text& Txt_AdvCountDown = Win_Adv.Child<ui::Text>("txt_CountDown");
  ui::Widget& Lod_Flowing = Win_Adv.Child("lod_Icon");
};

}  // namespace velmora
