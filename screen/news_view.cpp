/*
 * Clears the news of whatever place the player is looking at and shows what is left as badges and
 * a ticker. RefleshNews reads the pagers each frame, drops the flag of the open page or tab in
 * CurData.ListNews, and then draws from the flags that remain. The main pages and the archive
 * share the two arrow badges, so the panel state decides which branch draws them; in another state
 * neither does. ShowNews works apart from the flags and follows DataInstance.NewInfo.
 */
#include "screen/news_view.h"

#include <algorithm>

#include "screen/controls.h"
#include "screen/main_views.h"

namespace velmora {
namespace {

// Both tables are indexed by a pager's page number, so their order must match the shop tabs and
// the archive pages.
constexpr std::array kBadgeOfTab = {Badge::Facilities, Badge::Projects, Badge::Upgrades};
constexpr std::array kBadgeOfSubPage = {Badge::StarChildren, Badge::Log, Badge::StarMap};

}  // namespace

NewsView::NewsView(MainViews& views) : View(views) {
  views.Captions.Bind(Btn_NewInfo, "url_NewMes");
  OnClick(Btn_NewInfo, [this] { NewInfoBtnClick(); });
}

void NewsView::NewInfoBtnClick() {
  views_.Chat.SetListBottom(true);
  List_Page.ScrollToRow(MainPage::Chat);
}

void NewsView::RefleshNews() {
  if (Ctr_PanelState.Page() == PanelState::Main) BadgeMainPages();
  if (Ctr_PanelState.Page() == PanelState::Archive) BadgeArchive();
}

void NewsView::BadgeMainPages() {
  auto& news = CurData.ListNews;
  const int page = Ctr_SelectPage.Page();
  if (page == MainPage::Chat) news[Badge::Chat] = false;
  if (page == MainPage::Shop) {
    news[kBadgeOfTab[Ctr_ProjectType.Page()]] = false;
    Img_BuildNews.SetVisible(news[Badge::Facilities]);
    Img_PlanNews.SetVisible(news[Badge::Projects]);
    Img_UpgradeNews.SetVisible(news[Badge::Upgrades]);
  }
  if (page == MainPage::Centre) BadgeArchiveEntries();

  // Read after the clearing above, so news in the open tab no longer lights an arrow.
  const bool in_shop = AnyNews({Badge::Facilities, Badge::Projects, Badge::Upgrades});
  const bool in_archive = AnyNews({Badge::StarChildren, Badge::Log, Badge::StarMap});
  // From the centre page the shop lies to the left, so its news moves to the left arrow there.
  Img_LeftNews.SetVisible(news[Badge::Chat] || (page == MainPage::Centre && in_shop));
  if (page < MainPage::Shop) {
    // Pages count from 0, so a page is unlocked once PageCount is greater than its index.
    Img_RightNews.SetVisible(CurData.PageCount > MainPage::Shop && (in_shop || in_archive));
  } else {
    Img_RightNews.SetVisible(page == MainPage::Shop && CurData.PageCount > MainPage::Centre && in_archive);
  }
}

void NewsView::BadgeArchive() {
  const int page = Ctr_SubSelectPage.Page();
  CurData.ListNews[kBadgeOfSubPage[page]] = false;
  BadgeArchiveEntries();
  const auto has_news = [this](int badge) { return CurData.ListNews[badge]; };
  const auto here = kBadgeOfSubPage.begin() + page;
  // On page 1 the left arrow looks at entry 0 and the right one at entries 1 and 2. Entry 1 was
  // cleared above, so including it lights nothing.
  Img_LeftNews.SetVisible(std::any_of(kBadgeOfSubPage.begin(), here, has_news));
  Img_RightNews.SetVisible(std::any_of(here, kBadgeOfSubPage.end(), has_news));
}

void NewsView::BadgeArchiveEntries() {
  Img_CollectNews.SetVisible(CurData.ListNews[Badge::StarChildren]);
  Img_LoggerNews.SetVisible(CurData.ListNews[Badge::Log]);
  Img_StarMapNews.SetVisible(CurData.ListNews[Badge::StarMap]);
}

bool NewsView::AnyNews(std::initializer_list<int> badges) const {
  return std::ranges::any_of(badges, [this](int badge) { return CurData.ListNews[badge]; });
}

void NewsView::HideBadges() {
  for (ui::Widget* badge :
       {&Img_LeftNews, &Img_RightNews, &Img_BuildNews, &Img_PlanNews, &Img_CollectNews, &Img_LoggerNews}) {
    badge->SetVisible(false);
  }
}

void NewsView::ShowNews() {
  const bool has_news = !DataInstance.NewInfo.empty();
  Btn_NewInfo.SetVisible(has_news);
  if (has_news) {
    Txt_News.SetText(Util::ToLanguageText("tx_DataMana_NewInfo") + Headline());
    // This runs every frame, so a flicker under way is left to play on.
    if (!Trs_NewsFliker.IsPlaying()) Trs_NewsFliker.Play();
  } else {
    Trs_NewsFliker.Stop();
    Txt_News.SetAlpha(0);
  }
}

// A system line about a civilisation has places to fill, and only its record knows with what.
std::string NewsView::Headline() const {
  const auto& lines = CurData.AddSystemItems;
  if (!lines.empty() && lines.back().CurChatInfo == DataInstance.NewInfo) return SystemHeadline(lines.back());
  return Util::ToLanguageText(DataInstance.NewInfo);
}

}  // namespace velmora
