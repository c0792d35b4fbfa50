/*
 * Opens and closes the shared windows, and registers callbacks through which the model manager,
 * the anti-addiction service and the player's data can raise one. Fixed texts are bound to caption
 * keys once, while the others come from the caller at each opening. The postcard question and the
 * comment window both go through ShowOverBlackOut, which ties their visibility to one common
 * backdrop.
 */
#include "screen/settings/dialog_view.h"

#include "engine/core/engine.h"
#include "scene/model_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "services/services.h"

namespace velmora {

DialogView::DialogView(MainViews& views) : View(views) {
  views.Captions.Bind(CMP.Child("txt_AdvFailed"), "tx_UIAdvertising_Failed");
  OnClick(Btn_CloseWinWarn, [this] { HideWin(Win_Warning); });
  OnClick(Win_Tip.Child("btn_Close"), [this] { Win_Tip.SetVisible(false); });
  OnClick(Win_UserInfo.Child("btn_Close"), [this] { ShowUserInfo(false); });
  // The two-button dialog asks only whether to share a postcard.
  views.Captions.Bind(Win_Ex.Child("txt_Heading"), "tx_Gift_ShareTitle");
  OnClick(Win_Ex.Child("btn_Close"), [this] { ShowOverBlackOut(Win_Ex, false); });
  BindAntiAddict();
  BindAppComment();
  ModelManager::Instance().SetHitFirst([this] { ShowFirstHitWarning(); });
}

void DialogView::BindAntiAddict() {
  views_.Captions.Bind(Win_AntiAddict, {{"title", "tx_Anti-addict_Tip"},
                                        {"btn_SignIn", "tx_Anti-addict_Sign"},
                                        {"btn_Quit", "tx_Anti-addict_Quit"}});
  OnClick(Win_AntiAddict.Child("btn_SignIn"), [this] {
    // Once the record says that the player is verified, the button does nothing.
    if (!CurData.IsRealName) ThirdPluginsInit::Instance().RealNameVerified();
  });
  OnClick(Win_AntiAddict.Child("btn_Quit"), [] { engine::Current().Quit(); });
  // The service keeps a callback that holds a bare pointer to this view, so the view must live as
  // long as the callback can be called.
  ThirdPluginsInit::Instance().OnAntiAddictCall = [this] { ShowWinAntiAddict(true); };
}

void DialogView::BindAppComment() {
  views_.Captions.Bind(Win_AppComment, {{"title", "tx_Comment_Title"},
                                        {"txt_TipThanks", "tx_Comment_Thanks"},
                                        {"btn_Feedback", "tx_Comment_Feedback"},
                                        {"btn_Confirm", "tx_Comment_Confirm"},
                                        {"txt_Input", "tx_Comment_InputTip"},
                                        {"btn_Comment", "tx_Comment_Comment"},
                                        {"btn_Close", "tx_Comment_Close"},
                                        {"btn_End", "tx_Comment_End"}});
  OnClick(Win_AppComment.Child("btn_Comment"), [this] {
    Comment::GoToComment();
    ShowWinAppComment(false);
  });
  for (const char* name : {"btn_Close", "btn_End"}) {
    OnClick(Win_AppComment.Child(name), [this] { ShowWinAppComment(false); });
  }
  DataInstance.SetAppComment([this] { ShowWinAppComment(true); });
}

void DialogView::PopWinWarning(const std::string& info) {
  Win_Warning.SetTitle(info);
  const engine::Vec2 stage = CMP.GetStage().Size();
  // The place follows the size of the stage: on one of 1000 by 2000 it is x 500, y 800.
  PopWin(Win_Warning, stage.x * 0.5f, stage.y * 0.4f);
}

void DialogView::ShowFirstHitWarning() { PopWinWarning(Util::ToLanguageText("tx_UIDeter_Warning")); }

void DialogView::ShowWinTip(const std::string& info) {
  Win_Tip.SetTitle(info);
  Win_Tip.SetVisible(true);
}

void DialogView::OpenUserInfo(const std::string& info) {
  auto& label = Win_UserInfo.Child<ui::ScrollPane>("label_Info");
  label.SetTitle(info);
  // Every text uses the same pane, so without this a new one could open at the point where the
  // last was left.
  label.ScrollToTop();
  ShowUserInfo(true);
}

void DialogView::ShowUserInfo(bool is_show) {
  Win_UserInfo.SetVisible(is_show);
  Img_Block.SetVisible(is_show);
}

void DialogView::ShowWinEx(bool is_show, const std::string& content, const std::string& confirm,
                           const std::string& cancel, Action on_confirm) {
  ShowOverBlackOut(Win_Ex, is_show);
  // On hiding, the texts and the action are ignored, and the confirm button keeps its last
  // handler.
  if (!is_show) return;
  Win_Ex.SetTitle(content);
  Win_Ex.Child<ui::Button>("btn_Close").SetTitle(cancel);
  auto& button = Win_Ex.Child<ui::Button>("btn_Confirm");
  button.SetTitle(confirm);
  // Bound at each opening because the action belongs to the caller. It is called without a test,
  // so a caller that shows the window must pass one.
  OnClick(button, [this, on_confirm = std::move(on_confirm)] {
    on_confirm();
    ShowOverBlackOut(Win_Ex, false);
  });
}

void DialogView::ShowWinAntiAddict(bool is_show) {
  Win_AntiAddict.SetVisible(is_show);
  if (is_show && CurData.IsRealName) views_.Settings.HideRealNameEntry();
}

void DialogView::ShowWinAppComment(bool is_show) { ShowOverBlackOut(Win_AppComment, is_show); }

// The backdrop is shared, so hiding one window takes it away from the other as well.
void DialogView::ShowOverBlackOut(ui::Widget& window, bool is_show) {
  window.SetVisible(is_show);
  Img_BlackOut.SetVisible(is_show);
}

void DialogView::PlayAdvert(ADType type, Action on_reward, Action on_failure) {
  // The reward is passed on as it is, while a failure is wrapped: the caller's own handler, which
  // may be empty, runs first, and the notice plays in either case.
  ADManager::Instance().ShowAd(type, std::move(on_reward), [this, on_failure = std::move(on_failure)] {
    if (on_failure) on_failure();
    Trs_AdvFailed.Play();
  });
}

}  // namespace velmora
