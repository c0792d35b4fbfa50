// The short films that cover the screen: the opening, the end of a jump, the return to the checkpoint and the
// preview. Play begins, and the checkpoint is restored, at the moment each film marks.
#pragma once

#include "screen/view.h"

namespace velmora {

class InterludeView : public View {
 public:
  explicit InterludeView(MainViews& views);

  void PlayOpening();
  void PlayNewRound();

 private:
  void GameStartBack();
  void RevertBack();
  void ShowWarpEndTip();
  void WriteStarsAhead(int ahead);
  void AskForNewYearGreeting();
  void NewYearTimeCheck(std::uint64_t time);

  ui::Text& Txt_Warp = CMP.Child<ui::Text>("txt_Warp");
  ui::Transition& Trs_GameStart = CMP.GetTransition("trs_GameStart");
  ui::Transition& Trs_BlackOut = CMP.GetTransition("trs_BlackOut");
  ui::Transition& Trs_Revert = CMP.GetTransition("trs_Revert");
  ui::Transition& Trs_TipReply = CMP.GetTransition("trs_TipReply");
  ui::Transition& Trs_Pv = CMP.GetTransition("trs_Prevue");
};

}  // namespace velmora
