/*
 * Builds the views and passes the game's calls on to them. Init sets up the stage, creates
 * MainViews and then runs the steps that need several views at once. OnUpdate drives the views in
 * a fixed order each frame. ResetPanel redraws from a state that has already been put back, while
 * ReStart first resets the state itself, then the flow, the scene and the views.
 */
#include "screen/panel_game_main.h"

#include "engine/ui/main_stage.h"
#include "scene/cam_manager.h"
#include "scene/model_manager.h"
#include "screen/flow_path.h"
#include "screen/main_views.h"

namespace velmora {
namespace {

void ChooseScript() {
  // Every language other than Traditional Chinese gets the zh-Hans script.
  const bool traditional = DataManager::Instance().CurData->Language == kTraditionalChinese;
  ui::TheStage().SetScript(traditional ? "zh-Hant" : "zh-Hans");
}

void ResetGameState() {
  DataManager& data = DataManager::Instance();
  data.RstData();
  data.ResetPlanList();
  data.ResetUpgradeList();
  data.ResetBuildItem();
  data.ResetChatItem();
  data.ResetCollectList();
  data.ResetLoggerList();
  data.ResetStarMap();
  data.RstCulture();
}

}  // namespace

// Defined here because the header only declares MainViews, and unique_ptr needs the whole type to
// destroy it.
Panel_GameMain::Panel_GameMain() = default;
Panel_GameMain::~Panel_GameMain() = default;

void Panel_GameMain::Init() {
  ui::TheStage().SetDefaultFont("Zpix");
  ChooseScript();
  // views_ stays null until every view has been constructed, so a view's constructor must not call
  // the panel operations that go through it.
  views_ = std::make_unique<MainViews>(*this);
  DataManager::Instance().SetUIReGraph([this] { ResetPanel(); });

  // These steps reach from one view into others, and so wait until all are built.
  views_->Achievements.SetPgbAchieve();
  views_->Unlock.RestoreButton();
  views_->Cultures.ShowDeterMenu(DataManager::Instance().CurData->IsShowDeter);
  views_->Interludes.PlayOpening();
}

void Panel_GameMain::OnUpdate() {
  MainViews& views = *views_;
  // Goes first, so that views hear of a page entered or left before their own updates in the same
  // frame.
  views.Navigation.RefleshPage();
  views.News.RefleshNews();
  views.News.ShowNews();
  views.PopEvent.Update();
  views.Shop.Update();
  views.Hud.Update();
  views.Chat.Update();
  views.Navigation.DimArrows();
  views.Options.ReadSliders();
  views.Boost.Update();
  views.Cultures.UpdataCultureWin();
  views.Crank.Update();
  views.Instant.SetAdvRT();
}

void Panel_GameMain::ResetPanel() {
  MainViews& views = *views_;
  // Windows and offers are put away first, then the lists are rebuilt. Navigation.Reset is not
  // called here, unlike in ReStart.
  views.Hud.ShowBareShipName();
  views.Boost.RstWinAdv();
  views.Unlock.Reset();
  views.Offline.ShowAdvOffLine(false, 0);
  views.Instant.CloseAdvRT();
  views.Ending.ShowEndCredits(false);
  views.Cultures.RstCulture(false);

  RefreshPlanList();
  RefreshBuildList();
  RefreshUpgradeList();
  RefreshChatList();
  RefreshCollectList();
  RefreshLoggerList();
  RefreshStarMap();
  RefreshCulture();
  views.Achievements.RefreshAchieveList();
}

void Panel_GameMain::ReStart() {
  // The rebuilds below draw from this data, so it has to be reset before them.
  ResetGameState();
  // CurFlow starts out null and is not tested here, so it must be set before a new round is begun.
  CurFlow->Restart();
  ModelManager::Instance().Rst(false);
  CamManager::Instance().Rst();

  MainViews& views = *views_;
  views.Guides.DismissAll();
  views.Settings.ShowSettingBtn(true);
  // Leaves just the first page unlocked and turns to it at once.
  RefreshPageList(1, true);
  RefreshPlanList();
  RefreshBuildList();
  views.PopEvent.RstWinPop();
  views.Boost.ShowAdvMulBtn(false);
  views.Offline.ShowAdvOffLine(false, 0);
  views.Boost.RstWinAdv();
  views.Cultures.RstCulture(false);
  views.Ending.ShowEndCredits(false);
  views.Instant.CloseAdvRT();
  views.Hud.ShowShipName();
  views.News.HideBadges();
  views.Crank.ShowBtn(false);
  views.Unlock.RstUnlock();
  views.Navigation.Reset();
  // Played last, over a screen that is already in its new state.
  views.Interludes.PlayNewRound();
}

void Panel_GameMain::ChangeLG() {
  // The script is chosen before the captions are rewritten, so the new texts are set under the
  // right one.
  ChooseScript();
  views_->Captions.Rewrite();
}

void Panel_GameMain::Kalendar(int year, int month, int day) { views_->Hud.Kalendar(year, month, day); }
// Ends a press on the crank when the app is paused, as if the finger had been lifted.
void Panel_GameMain::OnAppPause() { views_->Crank.CenterBtnTouchEnd(); }
void Panel_GameMain::SetListBottom(bool right_now) { views_->Chat.SetListBottom(right_now); }
void Panel_GameMain::RefreshPageList(int item_num, bool is_change_now) {
  views_->Navigation.RefreshPageList(item_num, is_change_now);
}
void Panel_GameMain::RefreshPlanList() { views_->Shop.Plans.Rebuild(); }
void Panel_GameMain::RefreshUpgradeList() { views_->Shop.Upgrades.Rebuild(); }
void Panel_GameMain::RefreshBuildList() { views_->Shop.Builds.Rebuild(); }
void Panel_GameMain::RefreshChatList() { views_->Chat.RefreshChatList(); }
void Panel_GameMain::RefreshCollectList() { views_->Archive.RefreshCollectList(); }
void Panel_GameMain::RefreshLoggerList() { views_->Archive.RefreshLoggerList(); }
void Panel_GameMain::RefreshStarMap() { views_->Archive.RefreshStarMap(); }
void Panel_GameMain::RefreshCulture() { views_->Cultures.RefreshCulture(); }

}  // namespace velmora
