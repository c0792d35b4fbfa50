// The small windows that any view may raise. They keep no state beyond being open.
#pragma once

#include "foundation/action.h"
#include "screen/view.h"

namespace velmora {

enum class ADType;

class DialogView : public View {
 public:
  explicit DialogView(MainViews& views);

  // Closes at a press anywhere else.
  void PopWinWarning(const std::string& info);
  void ShowWinTip(const std::string& info);
  // A long text inside the settings page.
  void OpenUserInfo(const std::string& info);
  // A question with two buttons, of which the first runs the action.
  void ShowWinEx(bool is_show, const std::string& content, const std::string& confirm,
                 const std::string& cancel, Action on_confirm);
  void ShowWinAntiAddict(bool is_show);
  void ShowWinAppComment(bool is_show);
  // Plays a rewarded video, or says that there is none.
  void PlayAdvert(ADType type, Action on_reward, Action on_failure = nullptr);

 private:
  void ShowOverBlackOut(ui::Widget& window, bool is_show);
  void ShowUserInfo(bool is_show);
  void ShowFirstHitWarning();
  void BindAntiAddict();
  void BindAppComment();

  ui::Container& Win_Warning = CMP.Child<ui::Container>("win_Warning");
  ui::Button& Btn_CloseWinWarn = Win_Warning.Child<ui::Button>("btn_Close");
  ui::Container& Win_Tip = CMP.Child<ui::Container>("win_Tip");
  ui::Container& Win_UserInfo = Page_Setting.Child<ui::Container>("win_UserInfo");
  ui::Container& Win_Ex = CMP.Child<ui::Container>("win_Ex");
  ui::Container& Win_AntiAddict = CMP.Child<ui::Container>("win_AntiAddict");
  ui::Container& Win_AppComment = CMP.Child<ui::Container>("win_AppComment");
  ui::Widget& Img_BlackOut = CMP.Child("img_BlackOut");
  ui::Widget& Img_Block = Page_Setting.Child("img_Block");
  ui::Transition& Trs_AdvFailed = CMP.GetTransition("trs_AdvFailed");
};

}  // namespace velmora
