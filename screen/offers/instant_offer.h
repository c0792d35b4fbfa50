// The offer of five minutes' production at once. Its button stays for half a minute or more and then rests
// for a minute; every third time, the window opens by itself.
#pragma once

#include "screen/view.h"

namespace velmora {

class InstantOffer : public View {
 public:
  explicit InstantOffer(MainViews& views);

  // Counts the offer and the rest after it down.
  void SetAdvRT();
  void ShowAdvRTBtn(bool is_show);
  // Withdraws the offer and forgets the earlier ones.
  void CloseAdvRT();

 private:
  void ShowAdvRT(bool is_show);
  void PlayAdvRTBtnClick();
  void PlayAdvRTSuccess();

  ui::Button& Btn_AdvRT = Page_View.Child<ui::Button>("btn_Strangelet");
  ui::Container& Win_AdvRT = CMP.Child<ui::Container>("win_AdvRT");
  ui::Button& Btn_PlayAdvRT = Win_AdvRT.Child<ui::Button>("btn_Play");
  ui::Button& Btn_CloseAdvRT = Win_AdvRT.Child<ui::Button>("btn_Close");
  ui::Text& Txt_AdvRT = Win_AdvRT.Child<ui::Text>("title");

  float AdvRTTimer = 0;  // Seconds of rest left.
  float AdvRTLife = 0;   // Seconds that the button has left.
  int AdvRTShowCount = 0;
};

}  // namespace velmora
