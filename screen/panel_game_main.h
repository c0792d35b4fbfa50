// The game's one panel. It is only a front door: each concern lives in a view of its own (see main_views.h),
// and the game state reaches the views through these operations and the callbacks that they register.
#pragma once

#include <memory>

#include "foundation/panel_base.h"

namespace velmora {

class FlowPathBase;
struct MainViews;

class Panel_GameMain : public PanelBase {
 public:
  Panel_GameMain();
  ~Panel_GameMain() override;

  // Brings the screen up to date with the game state. The flow calls it once a frame.
  void OnUpdate();
  // Shows the ship's date.
  void Kalendar(int year, int month, int day);
  // Begins a new round, in the game state, the scene and the screen.
  void ReStart();
  // Writes every text again in the current language.
  void ChangeLG();

  void OnAppPause() override;
  void SetListBottom(bool right_now) override;
  void RefreshPageList(int item_num, bool is_change_now) override;
  void RefreshPlanList() override;
  void RefreshUpgradeList() override;
  void RefreshBuildList() override;
  void RefreshChatList() override;
  void RefreshCollectList() override;
  void RefreshLoggerList() override;
  void RefreshStarMap() override;
  void RefreshCulture() override;

  FlowPathBase* CurFlow = nullptr;

 protected:
  void Init() override;
  // Redraws everything after a return to the checkpoint.
  void ResetPanel() override;

 private:
  std::unique_ptr<MainViews> views_;
};

}  // namespace velmora
