// The window of a random event. It opens while the record names one, and closes with one of three answers.
#pragma once

#include "screen/view.h"

namespace velmora {

class PopEventWindow : public View {
 public:
  explicit PopEventWindow(MainViews& views);

  void Update();
  void RstWinPop();

 private:
  void SetCurPopEventWin();
  void RefreshPop();
  void Answer(std::function<void()> Item_PopEvent::*consequence);

  ui::Container& Win_PopEvent = CMP.Child<ui::Container>("win_PopEvent");
  int CurPopEventWinIndex = kNoEvent;
};

}  // namespace velmora
