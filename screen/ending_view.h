// The end of a voyage, each step started by the one before: fade to black, the ending's scene, fade back, the
// credits typed out, and the two buttons.
#pragma once

#include "engine/core/routine.h"
#include "screen/view.h"

namespace engine {
class Node;
}

namespace velmora {

class FX_Base;

class EndingView : public View {
 public:
  explicit EndingView(MainViews& views);

  // Hiding them also ends the typing.
  void ShowEndCredits(bool is_show);

 private:
  void StartEndingScene();
  // Grants the ending's achievements, reports it, and switches its model on.
  engine::Node& CreatCGIns();
  void CGCallBack();
  void EndingSceneDone();
  void StartEndCredits();
  // `paragraphs` are keys.
  engine::Routine IPopup(std::vector<std::string> paragraphs);
  void ShowEndButtons(bool is_show);
  void EndRstBtnClick();

  ui::Widget& Main = CMP.Child("GroupMain");
  ui::Container& Win_EndCredits = CMP.Child<ui::Container>("win_EndCredits");
  ui::Text& Txt_EndCreditTitle = Win_EndCredits.Child<ui::Text>("txt_Title");
  ui::ScrollPane& Label_Content = Win_EndCredits.Child<ui::ScrollPane>("label_Content");
  ui::Button& Btn_EndRst = Win_EndCredits.Child<ui::Button>("btn_EndRestart");
  ui::Button& Btn_EndShare = Win_EndCredits.Child<ui::Button>("btn_EndShare");
  ui::Transition& Trs_FadeIn = CMP.GetTransition("trs_FadeIn");
  ui::Transition& Trs_FadeOut = CMP.GetTransition("trs_FadeOut");
  ui::Transition& Trs_End = CMP.GetTransition("trs_End");

  engine::Handle<FX_Base> FX;
  engine::Handle<engine::RunningRoutine> typing_;
};

}  // namespace velmora
