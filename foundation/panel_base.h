// A full-screen panel. Its component is made at the first show and kept for later ones. The game state asks
// for redraws through the Refresh operations, which read the state themselves and do nothing by default.
#pragma once

#include <memory>
#include <string>

namespace engine::ui {
class Container;
class Widget;
}  // namespace engine::ui

namespace velmora {

class PanelBase {
 public:
  PanelBase();
  virtual ~PanelBase();

  // Builds the panel the first time and resets it every later time, then puts it on the stage.
  void ShowPanel(const std::string& package_name, const std::string& panel_name);
  void HidePanel();
  // Sizes and places the panel for the screen's shape.
  void FitScreen();

  // The application goes to the background: let go of whatever is held.
  virtual void OnAppPause() {}
  // Keeps the chat at its end: at once, or gently and only for a reader who is already there.
  virtual void SetListBottom(bool /*right_now*/) {}
  virtual void RefreshPageList(int /*item_num*/, bool /*is_change_now*/) {}
  virtual void RefreshPlanList() {}
  virtual void RefreshUpgradeList() {}
  virtual void RefreshBuildList() {}
  virtual void RefreshChatList() {}
  virtual void RefreshCollectList() {}
  virtual void RefreshLoggerList() {}
  virtual void RefreshStarMap() {}
  virtual void RefreshCulture() {}

  // The panel's root component; null before the first show. It lives as long as the panel.
  engine::ui::Container* CMP = nullptr;

 protected:
  virtual void Init() = 0;
  virtual void ResetPanel() {}

 private:
  std::unique_ptr<engine::ui::Widget> off_stage_;  // Owns CMP while the stage does not.
};

}  // namespace velmora
