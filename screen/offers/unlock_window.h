// The survey that opens the way to the next star, for points earned by adverts. Only a record that has not
// unlocked all ten ever sees it.
#pragma once

#include "screen/view.h"

namespace velmora {

class UnlockWindow : public View {
 public:
  explicit UnlockWindow(MainViews& views);

  void ShowWinUnlock(bool show);
  bool IsOpen() const { return Win_Unlock.IsVisible(); }
  // Shows the button if the record says that the story has brought it in.
  void RestoreButton();
  // After a return to the checkpoint.
  void Reset();
  // Draws the window from the record.
  void RstUnlock();

 private:
  // Unless `is_init`, the story has only now brought the button in, and the player is taken to it.
  void ShowAdvUnlock(bool is_show, bool is_init);
  void RefreshUnlockTxt();
  void RefreshUnlockBtn();
  // The points or the day's adverts have changed.
  void UpdataUnlock();
  void WriteCounts(const Info_Unlock& step);
  void PlayAdvUnlockBtnClick();
  void PlayAdvUnlockSuccess();
  void UnlockBtnClick();
  // Null once all are unlocked.
  const Info_Unlock* NextStep() const;
  bool IsGuided() const;

  ui::Button& Btn_AdvUnlock = Page_View.Child<ui::Button>("btn_AdvUnlock");
  ui::Container& Win_Unlock = CMP.Child<ui::Container>("win_AdvUnlock");
  ui::Button& Btn_Unlock = Win_Unlock.Child<ui::Button>("btn_Unlock");
  ui::Button& Btn_PlayAdvUnlock = Win_Unlock.Child<ui::Button>("btn_Play");
  ui::Button& Btn_CloseUnlock = Win_Unlock.Child<ui::Button>("btn_Close");
  ui::Text& Txt_UnlockInfo = Win_Unlock.Child<ui::Text>("txt_UnlockInfo");
  ui::Text& Txt_UnlockNeed = Win_Unlock.Child<ui::Text>("txt_Need");
  ui::Text& Txt_UnlockAdvCount = Win_Unlock.Child<ui::Text>("txt_Count");
};

}  // namespace velmora
