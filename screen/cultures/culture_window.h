// One civilisation: what is known of it, its attack and our strike with their countdowns, and the strike
// button, which is armed before it fires. The window follows its civilisation when the list changes, and
// closes when that one leaves.
#pragma once

#include "screen/view.h"

namespace velmora {

class CultureWindow : public View {
 public:
  explicit CultureWindow(MainViews& views);

  // `index` is a place among the visible civilisations.
  void OpenCultureWin(int index);
  void CloseDeterWin();
  // Closes the window, if it is open, for something the player must see; the civilisation's button opens it
  // again.
  void StepAside();
  void RefreshCultureWin();
  void Update();

 private:
  static constexpr int kNone = -1;

  // Null while the window is closed, and once its civilisation has left.
  Info_Culture* Shown() const;
  void ShowDeterWin(bool is_show);
  void SetCultureWin(const Info_Culture& culture);
  ui::Button& TagLabel(int index) const;
  void DrawTags(const Info_Culture& culture);
  void DrawStatus(const Info_Culture& culture);
  void DrawStrikeButton(const Info_Culture& culture);
  bool CanAfford(const Info_Culture& culture) const { return CurData.CurPower >= culture.AttackCost; }
  void TagClick(const std::string& info);
  void CloseDeterClick();
  void ArmStrike();
  void FireStrike();
  // Completes the guide: at the end of its tour, or at a strike made before then.
  void DeterGuideBack();

  ui::Container& Win_Deterrence = CMP.Child<ui::Container>("win_Deterrence");
  ui::Container& Win_Info = Win_Deterrence.Child<ui::Container>("win_Info");
  ui::Controller& Ctr_AttackState = Win_Deterrence.GetController("ctr_AttackState");
  ui::Button& Btn_DeterUnlock = Win_Deterrence.Child<ui::Button>("btn_Unlock");
  ui::Button& Btn_DeterConfirm = Win_Deterrence.Child<ui::Button>("btn_Confirm");
  ui::Button& Btn_DeterClose = Win_Deterrence.Child<ui::Button>("btn_Close");
  // Blue is their side, and red is ours.
  ui::Text& Txt_TipBlue = Win_Deterrence.Child<ui::Text>("tx_TipBlueForce");
  ui::Text& Txt_InfoBlue = Win_Deterrence.Child<ui::Text>("tx_InfoBlueForce");
  ui::Text& Txt_TipRed = Win_Deterrence.Child<ui::Text>("tx_TipRedForce");
  ui::Text& Txt_InfoRed = Win_Deterrence.Child<ui::Text>("tx_InfoRedForce");
  ui::Text& Txt_InfoAtkBtn = Win_Deterrence.Child<ui::Text>("tx_InfoStrike");
  ui::Text& Txt_TipAttack = Win_Deterrence.Child<ui::Text>("txt_TipAttack");
  ui::Transition& Trs_DeterPop = CMP.GetTransition("trs_DeterPop");
  ui::Transition& Trs_DeterPush = CMP.GetTransition("trs_DeterPush");
  ui::Transition& Trs_DeterGuide = CMP.GetTransition("trs_DeterGuide");

  int CurDeterIndex = kNone;  // The ID of the civilisation shown.
};

}  // namespace velmora
