/*
 * Looks up the layout's overlays and sentences once, then shows, hides and reports overlays by
 * their Guide value. Teach pairs the showing with the report, and TeachOnce can be called
 * repeatedly because an overlay already up is not reported again.
 */
#include "screen/guides.h"

#include "screen/main_views.h"
#include "services/services.h"

namespace velmora {
namespace {

constexpr int kSentences = 24;

struct ReportedStep {
  Guide Overlay;
  int Id;
  const char* Description;
};

// These ids follow a sequence of their own, not the layout's: CultureMenu is mask 4 but step 12. A
// guide without a row, such as UnlockButton, sends nothing.
constexpr ReportedStep kReportedSteps[] = {
    {Guide::Crank, 1, "提示第一次点击"},
    {Guide::OpenFacility, 2, "提示展开建造设施"},
    {Guide::BuyFacility, 3, "提示建造设施"},
    {Guide::ProjectsTab, 4, "提示切换到领航员任务"},
    {Guide::FirstProject, 5, "提示完成首次扫描任务"},
    {Guide::GoLeft, 6, "提示向左切换页面"},
    {Guide::BoostButton, 7, "提示展开加速广告页面"},
    {Guide::BoostWindow, 8, "提示点击加速广告按钮"},
    {Guide::GoRight, 9, "提示向右切换页面"},
    {Guide::OpenCollection, 10, "提示打开星之子收集页面"},
    {Guide::LeaveCollection, 11, "提示回到舰桥页面"},
    {Guide::CultureMenu, 12, "提示打开文明页面"},
    {Guide::CultureButton, 13, "提示展开文明面板"},
    {Guide::CultureWindow, 14, "介绍文明面板内容并提示关闭面板"},
};

}  // namespace

GuideView::GuideView(MainViews& views) : View(views) {
  // Slot 0 holds tipmask_1, which is Guide::Crank; TipMask takes the 1 off again.
  for (std::size_t i = 0; i < masks_.size(); ++i) {
    masks_[i] = &CMP.Child<ui::Spotlight>("tipmask_" + std::to_string(i + 1));
  }
  for (int i = 0; i < kSentences; ++i) {
    views.Captions.Bind(CMP.Child("tip_guide" + std::to_string(i)), "tx_UICommon_guide" + std::to_string(i));
  }
}

void GuideView::Report(Guide guide) {
  for (const ReportedStep& step : kReportedSteps) {
    if (step.Overlay != guide) continue;
    EventLog::Instance().SendEvent("brakka_game_guide",
                                   {{"guideid", step.Id}, {"guidedesc", step.Description}});
  }
}

void GuideView::Teach(Guide guide) {
  Show(guide);
  Report(guide);
}

void GuideView::TeachOnce(Guide guide) {
  if (!IsShown(guide)) Teach(guide);
}

void GuideView::DismissAll() {
  // Swiping is given back below whether or not an overlay had locked it, so a lesson cut short
  // cannot leave these lists stuck.
  for (ui::Spotlight* mask : masks_) mask->SetVisible(false);
  List_Page.SetSwipeEnabled(true);
  views_.Archive.SetSwipeEnabled(true);
  views_.Shop.Builds.SetSwipeEnabled(true);
}

}  // namespace velmora
