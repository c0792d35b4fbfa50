// The game's one flow: it shows the main screen and runs the ship's calendar, a day for every second of play.
// Each new day is drawn and reported to the game state, which saves.
#pragma once

#include "screen/flow_path.h"

namespace velmora {

class Panel_GameMain;

class FlowPath_GameMain : public FlowPathBase {
 public:
  void Start() override;
  void Updata() override;
  void Restart() override;
  void RstTime() override;

 private:
  void Kalendar();
  void SetDate(int year, int month, int day);
  void DrawDate();

  Panel_GameMain* UI_GameMain = nullptr;
  float curDay = 1;  // With its fraction.
  int curMonth = 1;
  int curYear = 1;
  int maxDay = 0;
  int orgDay = 1;  // The day drawn last.
};

}  // namespace velmora
