/*
 * Draws the achievements as a virtual list, with headings among them, and a bar for the share
 * earned. Binding RefreshAchieveList fills the list at once as well as at each change of language,
 * so the list has to be set up before that. A new achievement enters through RefreshNewAchieve,
 * which shows the notice and the badge and then redraws list and bar.
 */
#include "screen/archive/achievement_view.h"

#include <algorithm>

#include "screen/controls.h"
#include "screen/main_views.h"

namespace velmora {
namespace {

const engine::Color kEarnedTint{1, 1, 1, 1};
const engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

AchievementView::AchievementView(MainViews& views) : View(views) {
  InitVirtualList(
      List_Achieve, 0, [this](int index) { return GetListAchieveItemRes(index); },
      [this](int index, ui::Container& row) { SetListAchieveItemRes(index, row); });
  views.Captions.Bind([this] { RefreshAchieveList(); });
  views.Captions.Bind(Progress_Achieve.Child("txt_Title"), "tx_Achievement_pgb");
  DataInstance.SetAchieveNew([this] { RefreshNewAchieve(); });
}

void AchievementView::RefreshAchieveList() { RefreshVirtualList(List_Achieve, DataInstance.AllAchieve); }

std::string AchievementView::GetListAchieveItemRes(int index) const {
  return DataInstance.AllAchieve.at(index).ResURL;
}

void AchievementView::SetListAchieveItemRes(int index, ui::Container& row) const {
  const Item_Achievement& achievement = DataInstance.AllAchieve.at(index);
  auto& title = row.Child<ui::Text>("txt_Title");
  title.SetText(Util::ToLanguageText(achievement.Title));
  // A heading has only its title to fill.
  if (achievement.IsTitle) return;

  const bool earned = achievement.IsActive;
  title.SetGreyed(!earned);
  row.GetController("ctr_State").SetPage(earned ? 1 : 0);
  row.SetIcon(achievement.IconURL);
  row.Child("icon").SetColor(earned ? kEarnedTint : kLockedTint);
  row.Child<ui::Text>("txt_Content").SetText(Util::ToLanguageText(achievement.Content));
  row.Child<ui::Text>(earned ? "txt_True" : "txt_false")
      .SetText(Util::ToLanguageText(earned ? "tx_User_AchieveUnlock" : "tx_User_AchieveLocked"));
}

// A grant comes back here through RefreshNewAchieve, with the new count.
void AchievementView::SetPgbAchieve() {
  const auto& all = DataInstance.AllAchieve;
  const auto count = static_cast<int>(std::ranges::count(all, false, &Item_Achievement::IsTitle));
  // Headings are left out of the count above but not here, so none of them may be marked active.
  const auto earned = static_cast<int>(std::ranges::count(all, true, &Item_Achievement::IsActive));
  Progress_Achieve.SetValue(static_cast<float>(earned) / static_cast<float>(count) * 100);
  Progress_Achieve.Child<ui::Text>("txt_Value").SetText(FractionText(earned, count));
  // With 21 achievements the 11th brings this grant, as 10 * 2 is still below 21. The test stays
  // true from then on, so the grant is asked for again at each later refresh.
  if (earned * 2 >= count) DataInstance.GrantAchieve(Achieve::HalfOfAll);
  // True when a single one is left: with 21 achievements, at 20 earned. Once that one is earned
  // the numbers are equal and the test fails.
  if (earned + 1 == count) DataInstance.GrantAchieve(Achieve::AllOthers);
}

void AchievementView::PopNewachieveTip() {
  Txt_NewAchieve.SetText(Util::ToLanguageText("tx_User_NewAchieve"));
  Trs_NewAchieve.Play();
}

void AchievementView::RefreshNewAchieve() {
  PopNewachieveTip();
  views_.Settings.ShowAchievementBadge(true);
  RefreshAchieveList();
  // Comes last, since it may grant another achievement and so run this whole method again.
  SetPgbAchieve();
}

}  // namespace velmora
