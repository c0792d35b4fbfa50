// Where the player is: the row of main pages, the row of archive pages that opens over it, and the settings.
// It follows the pagers each frame and tells the other views when their page is entered or left.
#pragma once

#include "screen/view.h"

namespace velmora {

class NavigationView : public View {
 public:
  explicit NavigationView(MainViews& views);

  void RefleshPage();
  void DimArrows();
  // Unlocks the first `item_num` pages, and may turn to the last of them.
  void RefreshPageList(int item_num, bool is_change_now);

  // Opens the settings, or goes back to where they were opened from.
  void ChangePanelState();
  void ReturnMainSystem();
  // Leaves the settings and the archive for the ship page, where the story has something to show.
  void GoToShip();
  // A blow at the ring or the planet is played where the player is looking: the windows that hide the scene
  // step aside and the other pages give way to the ship page. A story choice, and an offer that closing would
  // lose, stay where they are.
  void ClearViewForBlow();
  // For a new round.
  void Reset();

 private:
  void SetListPageItemRes(int index);
  void SetListSubPageItemRes(int index);
  void SetPageCentre();
  void EnterPage(int page);
  void LeavePage(int page);
  void EnterSubSystem(int sub_state);
  void SelectSubPage(int cur_sub_page);
  void PageLeft(bool is_sub);
  void PageRight(bool is_sub);
  void CentreCollectBtnClick();
  void CentreLoggerBtnClick();
  void CentreStarMapBtnClick();
  void ReturnCentreIIBtnClick();
  void ShowFirstCollectTip();
  // One dot in a page's heading for each page there is to turn to.
  void ShowPips(int page_count);
  void PlaySettingsAway();
  // The curtain of a jump hides the arrows, but not from a player who was turning pages: the turns asked for
  // under it are made once it has gone, by whichever arrows are there to press then.
  void TurnPagesAskedUnderCurtain();

  ui::Button& Btn_Left = CMP.Child<ui::Button>("btn_Left");
  ui::Button& Btn_Right = CMP.Child<ui::Button>("btn_Right");
  ui::Button& Btn_SubLeft = CMP.Child<ui::Button>("btn_SubLeft");
  ui::Button& Btn_SubRight = CMP.Child<ui::Button>("btn_SubRight");
  ui::Button& Btn_ReturnCentre = CMP.Child<ui::Button>("btn_ReturnCentre");
  ui::Button& Btn_ReturnCentreII = CMP.Child<ui::Button>("btn_ReturnCentreII");
  ui::Transition& Trs_SettingPop = CMP.GetTransition("trs_SettingPop");
  ui::Transition& Trs_SettingPush = CMP.GetTransition("trs_SettingPush");
  ui::Transition& Trs_BlackOut = CMP.GetTransition("trs_BlackOut");

  int PrePageIndex = MainPage::Chat;
  int PreSubPageIndex = -1;  // The archive page whose sound was played last; -1 outside the archive.
  int PrePanelState = Ctr_PanelState.Page();
  bool IsShowMask = true;
  bool collect_tip_waits_ = false;  // A star child came before the page that leads to it.
  int turns_under_curtain_ = 0;     // Pages to the right; to the left below 0.
};

}  // namespace velmora
