// Points the player to what is new: the badges on arrows, tabs and archive entries, and the ticker that
// repeats the newest chat line on the other pages. Looking at a place clears its news.
#pragma once

#include "screen/view.h"

namespace velmora {

class NewsView : public View {
 public:
  explicit NewsView(MainViews& views);

  void RefleshNews();
  void ShowNews();
  void HideBadges();

 private:
  void NewInfoBtnClick();
  void BadgeMainPages();
  void BadgeArchive();
  void BadgeArchiveEntries();
  bool AnyNews(std::initializer_list<int> badges) const;
  std::string Headline() const;

  ui::Widget& Img_LeftNews = CMP.Child("img_LeftNews");
  ui::Widget& Img_RightNews = CMP.Child("img_RightNews");
  ui::Widget& Img_BuildNews = Page_Build.Child("img_BuildNews");
  ui::Widget& Img_PlanNews = Page_Build.Child("img_PlanNews");
  ui::Widget& Img_UpgradeNews = Page_Build.Child("img_UpgradeNews");
  ui::Widget& Img_CollectNews = Page_Centre.Child("img_CollectNews");
  ui::Widget& Img_LoggerNews = Page_Centre.Child("img_LoggerNews");
  ui::Widget& Img_StarMapNews = Page_Centre.Child("img_StarMapNews");
  ui::Text& Txt_News = CMP.Child<ui::Text>("txt_News");
  ui::Button& Btn_NewInfo = CMP.Child<ui::Button>("btn_NewInfo");
  ui::Transition& Trs_NewsFliker = CMP.GetTransition("trs_NewsFlicker");
};

}  // namespace velmora
