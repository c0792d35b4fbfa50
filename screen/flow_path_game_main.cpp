/*
 * Turns frame time into calendar days. Start shows the panel and keeps a pointer to it, which the
 * drawing needs, then takes the date from DataManager. After that each Updata lets the panel
 * update and moves the calendar on, and a changed day is drawn first and then reported.
 */
#include "screen/flow_path_game_main.h"

#include <array>

#include "engine/core/engine.h"
#include "foundation/ui_manager.h"
#include "screen/panel_game_main.h"
#include "state/data_manager.h"

namespace velmora {
namespace {

// The ship's February is a day short, so that a year has 52 whole weeks.
constexpr std::array kDaysInMonth = {31, 27, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kMonths = kDaysInMonth.size();
constexpr const char* kPanelName = "Panel_GameMain";

}  // namespace

void FlowPath_GameMain::Start() {
  UIManager& ui = UIManager::Instance();
  ui.RegisterPanel(kPanelName, [] { return std::make_unique<Panel_GameMain>(); });
  UI_GameMain = &dynamic_cast<Panel_GameMain&>(*ui.ShowPanel(kPanelName));
  UI_GameMain->CurFlow = this;
  DataManager::Instance().SetRstTime([this] { RstTime(); });
  RstTime();
  DrawDate();
}

void FlowPath_GameMain::Updata() {
  UI_GameMain->OnUpdate();
  Kalendar();
}

void FlowPath_GameMain::Restart() {
  SetDate(1, 1, 1);
  DrawDate();
}

void FlowPath_GameMain::RstTime() {
  const DataManager& data = DataManager::Instance();
  SetDate(data.CurYear, data.CurMonth, data.CurDay);
}

void FlowPath_GameMain::Kalendar() {
  curDay += engine::FrameSeconds();
  // Only the whole part is compared, so the last day runs its full second: 31.9 is still the 31st,
  // while 32.0 becomes day 1 and drops its fraction.
  if (static_cast<int>(curDay) > maxDay) {
    curDay = 1;
    if (curMonth == kMonths) ++curYear;
    curMonth = curMonth % kMonths + 1;
    maxDay = kDaysInMonth.at(curMonth - 1);
  }
  const int day = static_cast<int>(curDay);
  if (day == orgDay) return;
  orgDay = day;
  DrawDate();
  DataManager::Instance().RefreshTime(curYear, curMonth, day);
}

void FlowPath_GameMain::SetDate(int year, int month, int day) {
  curYear = year;
  curMonth = month;
  curDay = static_cast<float>(day);
  // Marks the day as already drawn, so Kalendar stays quiet until the next one. Start and Restart
  // therefore call DrawDate themselves.
  orgDay = day;
  maxDay = kDaysInMonth.at(month - 1);
}

void FlowPath_GameMain::DrawDate() { UI_GameMain->Kalendar(curYear, curMonth, orgDay); }

}  // namespace velmora
