// After a long absence: the offer of half the offline earnings once more.
#pragma once

#include "screen/view.h"

namespace velmora {

class OfflineWindow : public View {
 public:
  explicit OfflineWindow(MainViews& views);

  void ShowAdvOffLine(bool is_show, std::int64_t off_earing);
  bool IsOpen() const { return Win_AdvOffLine.IsVisible(); }

 private:
  void WriteOffer(std::int64_t off_earing);
  void PlayAdvOffLineBtnClick();
  void PlayAdvOffLineSuccess();

  ui::Container& Win_AdvOffLine = CMP.Child<ui::Container>("win_AdvOffLine");
  ui::Button& Btn_PlayAdvOffLine = Win_AdvOffLine.Child<ui::Button>("btn_Play");
  ui::Button& Btn_CloseAdvOffLine = Win_AdvOffLine.Child<ui::Button>("btn_Close");
  ui::Text& Txt_AdvOffLine = Win_AdvOffLine.Child<ui::Text>("title");
};

}  // namespace velmora
