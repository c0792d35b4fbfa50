// The menu of civilisations on the ship page: a button that unfolds up to five more, and a badge that
// announces news. The first time, a guide leads through it to the window.
#pragma once

#include "screen/view.h"

namespace velmora {

class CultureMenu : public View {
 public:
  explicit CultureMenu(MainViews& views);

  void ShowDeterMenu(bool is_show);
  // Closes the window and forgets the news. `is_close` also takes the menu away.
  void RstCulture(bool is_close);
  void RefreshCulture();
  // The frame step of both the menu and the window.
  void UpdataCultureWin();

 private:
  void SetCultureMenu();
  void ToggleDeterMenu();
  void DrawBadge();

  ui::Button& Btn_DeterMeun = Page_View.Child<ui::Button>("btn_DeterMenu");
  ui::Image& Lod_MenuTip = Btn_DeterMeun.Child<ui::Image>("lod_MenuTip");
  ui::Text& Txt_MenuTip = Btn_DeterMeun.Child<ui::Text>("txt_MenuTip");
  ui::Transition& Trs_DeterMenuPop = Page_View.GetTransition("trs_MenuPop");
  ui::Transition& Trs_DeterMenuPush = Page_View.GetTransition("trs_MenuPush");
  std::array<ui::Button*, 5> Btn_Deters{};

  bool IsShowDeter = false;              // The menu is unfolded. The record's field says that it exists.
  int PreMenuIndex = DeterNotice::None;  // The notice that the badge shows.
};

}  // namespace velmora
