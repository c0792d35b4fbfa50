/*
 * Shows the event whose index stands in the record and carries out the answer the player picks.
 * Update compares that index with the one on show, so an event that appears, changes or is taken
 * away goes through SetCurPopEventWin. An answer runs its action and then sets both indices to
 * kNoEvent, so the next Update finds them equal.
 */
#include "screen/pop_event_window.h"

#include "screen/controls.h"
#include "screen/main_views.h"

namespace velmora {
namespace {

// Holds pointers to members instead of texts, so one table serves whichever event is open:
// event.*Title reads that event's own caption.
struct AnswerButton {
  const char* Name;
  std::string Item_PopEvent::*Title;
  std::function<void()> Item_PopEvent::*Consequence;
};

constexpr AnswerButton kAnswers[] = {
    {"btn_1", &Item_PopEvent::BtnTitle_1, &Item_PopEvent::ClickEvent_1},
    {"btn_2", &Item_PopEvent::BtnTitle_2, &Item_PopEvent::ClickEvent_2},
    {"btn_3", &Item_PopEvent::BtnTitle_3, &Item_PopEvent::ClickEvent_3},
};

}  // namespace

PopEventWindow::PopEventWindow(MainViews& views) : View(views) {
  for (const AnswerButton& answer : kAnswers) {
    // The handler keeps a reference to the table entry, which stays valid after the loop because
    // kAnswers has static storage.
    OnClick(Win_PopEvent.Child(answer.Name), [this, &answer] { Answer(answer.Consequence); });
  }
  views.Captions.Bind([this] { RefreshPop(); });
}

void PopEventWindow::Update() {
  if (CurPopEventWinIndex != CurData.CurPopEventIdnex) SetCurPopEventWin();
}

// A return to the checkpoint can take away the event of an open window.
void PopEventWindow::SetCurPopEventWin() {
  CurPopEventWinIndex = CurData.CurPopEventIdnex;
  Win_PopEvent.SetVisible(CurPopEventWinIndex != kNoEvent);
  RefreshPop();
}

void PopEventWindow::RefreshPop() {
  if (CurPopEventWinIndex == kNoEvent) return;
  const Item_PopEvent& event = DataInstance.AllPopEventInfo.at(CurPopEventWinIndex);
  Win_PopEvent.Child<ui::Image>("lod_Icon").SetSource(event.ResUrl);
  Win_PopEvent.Child<ui::Text>("txt_Title").SetText(Util::ToLanguageText(event.Title));
  Win_PopEvent.Child<ui::Text>("txt_Content").SetText(Util::ToLanguageText(event.Content));
  for (const AnswerButton& answer : kAnswers) {
    Win_PopEvent.Child<ui::Button>(answer.Name).SetTitle(Util::ToLanguageText(event.*answer.Title));
  }
}

void PopEventWindow::Answer(std::function<void()> Item_PopEvent::*consequence) {
  if (CurPopEventWinIndex == kNoEvent) return;
  // An answer may have no consequence; calling an empty std::function would throw, so it is tested
  // first.
  if (const auto& action = DataInstance.AllPopEventInfo.at(CurPopEventWinIndex).*consequence) action();
  CurData.CurPopEventIdnex = kNoEvent;
  RstWinPop();
}

void PopEventWindow::RstWinPop() {
  Win_PopEvent.SetVisible(false);
  CurPopEventWinIndex = kNoEvent;
}

}  // namespace velmora
