// The game settings: volumes, chat pace, language, picture quality, automatic replies, the ship's name and
// the restart. Each takes effect at once and lives in the player's record.
#pragma once

#include "screen/view.h"

namespace velmora {

class OptionsView : public View {
 public:
  explicit OptionsView(MainViews& views);

  // Runs every frame.
  void ReadSliders();
  // Sets every control from the record, and applies language and picture quality.
  void RstSetting();
  // Triples the next round's production until the story is back where it is now.
  void GrantRestartBonus();

 private:
  void BindCaptions();
  void ShowRecord();
  void SetMusic();
  void SetAudio();
  void SetChatSpeed();
  void ApplyLanguage();
  void LanguageBtnClick();
  void PostLevelBtnClick();
  void AutoReplyBtnClick();
  void RenameBtnClick();
  void Rename();
  void RenameInputClear() { Txt_Inputfile.SetText(""); }
  // Counts the name against its limit, so that nothing past it is dropped unseen.
  void ShowNameLength();
  void ConfirmRenameBtnClick();
  void CancelRenameBtnClick();
  void RestartBtnClick();
  void ConfirmRestartBtnClick();

  ui::Slider& Slider_Music = Page_Setting.Child<ui::Slider>("Slider_Music");
  ui::Slider& Slider_Audio = Page_Setting.Child<ui::Slider>("Slider_Audio");
  ui::Slider& Slider_Speed = Page_Setting.Child<ui::Slider>("Slider_Speed");
  ui::Button& Btn_Language = Page_Setting.Child<ui::Button>("btn_Language");
  ui::Button& Btn_PostLevel = Page_Setting.Child<ui::Button>("btn_PostLevel");
  ui::Button& Btn_AutoReply = Page_Setting.Child<ui::Button>("btn_AutoReply");
  ui::Button& Btn_Rename = Page_Setting.Child<ui::Button>("btn_Rename");
  ui::Button& Btn_ConfirmRename = Page_Setting.Child<ui::Button>("btn_ConfirmRename");
  ui::Button& Btn_CancelRename = Page_Setting.Child<ui::Button>("btn_CancelRename");
  ui::Button& Btn_Restart = Page_Setting.Child<ui::Button>("btn_Reset");
  ui::Button& Btn_ConfirmRestrat = Page_Setting.Child<ui::Button>("btn_ConfirmRst");
  ui::Button& Btn_CancelRestart = Page_Setting.Child<ui::Button>("btn_CancelRst");
  ui::TextInput& Txt_Inputfile = Page_Setting.Child<ui::TextInput>("txt_Inputfile");
  ui::Controller& Ctr_Language = Page_Setting.GetController("ctr_Language");
  ui::Controller& Ctr_PostLevel = Page_Setting.GetController("ctr_PostLevel");
  ui::Controller& Ctr_AutoReply = Page_Setting.GetController("ctr_AutoResponse");  // Page 0 is on.
  ui::Controller& Ctr_Rename = Page_Setting.GetController("ctr_Rename");
  ui::Controller& Ctr_NameLength = Page_Setting.GetController("ctr_NameLength");
  ui::Text& Txt_NameLength = Page_Setting.Child<ui::Text>("txt_NameLength");
  ui::Controller& Ctr_Restart = Page_Setting.GetController("ctr_Restart");
  ui::Transition& Trs_NameRefused = Page_Setting.GetTransition("trs_NameRefused");
};

}  // namespace velmora
