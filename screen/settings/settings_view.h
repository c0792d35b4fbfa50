// The settings page: its list of eight entries, and the way into and out of the two views behind it. The
// return button always undoes the last step.
#pragma once

#include "screen/view.h"

namespace velmora {

class SettingsView : public View {
 public:
  explicit SettingsView(MainViews& views);

  void ShowSettingBtn(bool is_show) { Btn_Setting.SetVisible(is_show); }
  // Goes from the centre page straight to the achievements, and back.
  void CentreAchieveBtnClick();
  // Shows the list of entries, from which the return button closes the page.
  void ShowList();
  // Marks the way from the settings button to the achievements.
  void ShowAchievementBadge(bool is_show);
  void HideRealNameEntry() { Btn_RealName.SetVisible(false); }

 private:
  // The pages of Ctr_SetState.
  enum SetState { kList, kAchievements, kOptions };

  void InitListSetting();
  void SetListBtnTitle();
  void SetQQAndShareBtn();
  void SettingBtnClick();
  void ShowView(SetState state, std::function<void()> way_back);
  void WriteTitle();
  void AchieveBtnClick();
  // Clears the badge and the record's note of an achievement not yet seen.
  void SeeAchievements();
  void ShareBtnClick();
  void FirstShare();
  void RefreshBtnAccount();
  void RefreshBtnRealName();
  void OnRealNameDone();

  ui::Button& Btn_Setting = CMP.Child<ui::Button>("btn_Setting");
  ui::Transition& Trs_SettingShine = CMP.GetTransition("trs_SettingShine");
  ui::Controller& Ctr_SetState = Page_Setting.GetController("ctr_PageState");
  ui::Text& Txt_SetLable = Page_Setting.Child<ui::Text>("Title");
  ui::Button& Btn_CloseSetting = Page_Setting.Child<ui::Button>("btn_Return");
  ui::Container& List_Setting = Page_Setting.Child<ui::Container>("list_Btn");
  ui::Button& Btn_Achieve = List_Setting.ChildAt<ui::Button>(0);
  ui::Button& Btn_GameSet = List_Setting.ChildAt<ui::Button>(1);
  ui::Button& Btn_Privacy = List_Setting.ChildAt<ui::Button>(2);
  ui::Button& Btn_UserAgreement = List_Setting.ChildAt<ui::Button>(3);
  ui::Button& Btn_QQ = List_Setting.ChildAt<ui::Button>(4);
  ui::Button& Btn_Share = List_Setting.ChildAt<ui::Button>(5);
  ui::Button& Btn_RealName = List_Setting.ChildAt<ui::Button>(6);
  ui::Button& Btn_Exit = List_Setting.ChildAt<ui::Button>(7);
};

}  // namespace velmora
