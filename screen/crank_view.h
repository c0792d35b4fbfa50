// The round button that makes energy, by a tap or by being held, and the two bars beside it that fill while
// the ship is assembled.
#pragma once

#include "foundation/timer_manager.h"
#include "screen/view.h"

namespace velmora {

class CrankView : public View {
 public:
  explicit CrankView(MainViews& views);

  void Update();
  ui::Button& Button() { return Btn_Center; }
  void ShowBtn(bool is_show);
  // Ends a hold until the button is pressed again.
  void CenterBtnTouchEnd() { BtnTouched = false; }

 private:
  void CenterBtnTouchBegin() { BtnTouched = true; }
  void CenterBtnClick();
  void CenterBtnTap();
  void CenterBtnRepeatTap();
  void RepeatWhileHeld();
  void OnBtnShake();
  void SetBtnTip(bool is_show);

  void ShowAssemblyBar(bool is_show);
  void SetAssemblyBarValue(float value);
  void ShowAssemblyStep();
  void WriteKeepTapping();
  // After either last project, the bars count the final turns of the crank while the story waits at a row.
  void CountLastTurns(int project, int chat_row);

  ui::Button& Btn_Center = CMP.Child<ui::Button>("btn_Main");
  ui::Widget& Img_TipClickBtn = Btn_Center.Child("img_TipClickBtn");
  ui::Text& Txt_TipKeepTap = CMP.Child<ui::Text>("tip_KeepTap");
  ui::ProgressBar& Progress_AssemblyLeft = CMP.Child<ui::ProgressBar>("Progress_AssemblyLeft");
  ui::ProgressBar& Progress_AssemblyRight = CMP.Child<ui::ProgressBar>("Progress_AssemblyRight");
  ui::Transition& Trs_PowerFliker = CMP.GetTransition("trs_PowerFlicker");
  ui::Transition& Trs_BtnShake = CMP.GetTransition("trs_BtnShake");
  ui::Transition& Trs_BtnPop = CMP.GetTransition("trs_BtnPop");
  ui::Transition& Trs_BtnPush = CMP.GetTransition("trs_BtnPush");
  ui::Transition& Trs_Assembly = CMP.GetTransition("trs_Assembly");

  bool BtnTouched = false;
  bool StartBtnTask = false;  // CenterBtnTask is running.
  float TouchedTimer = 0;
  std::shared_ptr<TimeTask> CenterBtnTask;
};

}  // namespace velmora
