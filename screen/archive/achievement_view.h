// The achievement list with its progress bar, and the notice of a new one. Two achievements are for earning
// others; they are granted here.
#pragma once

#include "screen/view.h"

namespace velmora {

class AchievementView : public View {
 public:
  explicit AchievementView(MainViews& views);

  void RefreshAchieveList();
  void SetPgbAchieve();

 private:
  std::string GetListAchieveItemRes(int index) const;
  void SetListAchieveItemRes(int index, ui::Container& row) const;
  void PopNewachieveTip();
  void RefreshNewAchieve();

  ui::List& List_Achieve = Page_Setting.Child<ui::List>("list_Achievement");
  ui::ProgressBar& Progress_Achieve = Page_Setting.Child<ui::ProgressBar>("pgb_Achieve");
  ui::Text& Txt_NewAchieve = CMP.Child<ui::Text>("txt_NewAchieve");
  ui::Transition& Trs_NewAchieve = CMP.GetTransition("trs_NewAchieve");
};

}  // namespace velmora
