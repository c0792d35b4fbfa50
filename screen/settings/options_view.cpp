/*
 * Keeps the controls of the settings page and the player's record in step. ShowRecord writes the
 * record into the controls; in the other direction ReadSliders polls the sliders, and each
 * button's handler stores the page of its controller. Language and picture quality also act
 * outside the page, so RstSetting applies them again after setting the controls. Renaming and
 * restarting each open a question by turning a controller to kAsking, and close it on either
 * answer.
 */
#include "screen/settings/options_view.h"

#include <cmath>

#include "foundation/audio_manager.h"
#include "foundation/tables/sensitive_word.h"
#include "scene/cam_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "screen/reports.h"
#include "services/services.h"

namespace velmora {
namespace {

// The pages of Ctr_Rename and Ctr_Restart.
constexpr int kClosed = 0;
constexpr int kAsking = 1;

// The slider adds to the shortest delay: a value of 0 gives 0.8 seconds, 50 gives 1.4 and 100
// gives 2. ShowRecord does the reverse, so both must use the same two constants.
constexpr float kFastestChat = 0.8f;
constexpr float kChatSecondsPerPercent = 0.012f;
constexpr float kRestartMultiple = 3;

// In hundredths.
float VolumeOf(const ui::Slider& slider) { return static_cast<float>(std::round(slider.Value()) / 100); }

// Nothing but spaces, the wide ones of Chinese typing among them, would leave the ship without a name.
bool IsBlank(std::string name) {
  // The name is taken by value, so erasing here leaves the caller's text as typed. The wide space
  // is several bytes long in UTF-8 and is removed by its full size. Two wide spaces alone end as
  // an empty string, which is blank, while a letter on either side of one leaves two letters,
  // which are not.
  constexpr std::string_view kWideSpace = "\u3000";
  for (std::size_t at; (at = name.find(kWideSpace)) != name.npos;) name.erase(at, kWideSpace.size());
  return Util::Trim(name).empty();
}

}  // namespace

OptionsView::OptionsView(MainViews& views) : View(views) {
  BindCaptions();
  // Sets the controls only; language and picture quality are not applied until RstSetting is
  // called.
  ShowRecord();
  OnClick(Btn_Language, [this] { LanguageBtnClick(); });
  OnClick(Btn_PostLevel, [this] { PostLevelBtnClick(); });
  OnClick(Btn_AutoReply, [this] { AutoReplyBtnClick(); });
  OnClick(Btn_Rename, [this] { RenameBtnClick(); });
  OnClick(Btn_ConfirmRename, [this] { ConfirmRenameBtnClick(); });
  OnClick(Btn_CancelRename, [this] { CancelRenameBtnClick(); });
  OnClick(Btn_Restart, [this] { RestartBtnClick(); });
  OnClick(Btn_ConfirmRestrat, [this] { ConfirmRestartBtnClick(); });
  OnClick(Btn_CancelRestart, [this] { Ctr_Restart.SetPage(kClosed); });
  Txt_Inputfile.OnChange = [this](ui::Widget&) { ShowNameLength(); };
  // Called once by hand, because the count would otherwise stay unwritten until the first change
  // of the text.
  ShowNameLength();
}

void OptionsView::BindCaptions() {
  views_.Captions.Bind(Page_Setting, {{"tip_Music", "tx_UIPageSet_tipMusic"},
                                      {"tip_Audio", "tx_UIPageSet_tipAudio"},
                                      {"tip_ChatSpeed", "tx_UIPageSet_tipChatSpeed"},
                                      {"Slider_Speed/txt_Fast", "tx_UIPageSet_txFast"},
                                      {"Slider_Speed/txt_Slow", "tx_UIPageSet_txSlow"},
                                      {"tip_Language", "tx_UIPageSet_tipLG"},
                                      {"txt_SimCN", "tx_UIPageSet_txSimCN"},
                                      {"txt_TraCN", "tx_UIPageSet_txTraCN"},
                                      {"txt_EN", "tx_UIPageSet_txEN"},
                                      {"tip_PostLevel", "tx_UIPageSet_tipLevel"},
                                      {"txt_Low", "tx_UIPageSet_txLow"},
                                      {"txt_Mid", "tx_UIPageSet_txMid"},
                                      {"txt_High", "tx_UIPageSet_txHigh"},
                                      {"txt_Ultra", "tx_UIPageSet_txUltra"},
                                      {"tip_AutoResponse", "tx_UIPageSet_tipAutoReply"},
                                      {"tip_AutoResponseExplain", "tx_UIPageSet_tipAutoReplyEx"},
                                      {"icon_AutoReplyOn", "url_BtnON"},
                                      {"icon_AutoReplyOff", "url_BtnOff"},
                                      {"tip_Rename", "tx_UIPageSet_tipRename"},
                                      {"btn_Rename", "tx_UIPageSet_txRename"},
                                      {"tip_title", "tx_UIPageSet_txRenameTitle"},
                                      {"tip_hint", "tx_UIPageSet_txRenamehint"},
                                      {"txt_Inputfile", "tx_UIPageSet_txRenameInput"},
                                      {"btn_ConfirmRename", "tx_UIPageSet_txConfirmRename"},
                                      {"txt_NameRefused", "tx_UIPageSet_txRenameBlank"},
                                      {"btn_CancelRename", "tx_UIPageSet_txCancel"},
                                      {"tip_Restart", "tx_UIPageSet_tipRestart"},
                                      {"btn_Reset", "tx_UIPageSet_txRestart"},
                                      {"tip_WarnTitle", "tx_UIPageSet_tipWarnTitle"},
                                      {"tip_Warning", "tx_UIPageSet_tipWarning"},
                                      {"btn_ConfirmRst", "tx_UIPageSet_txConfirmRst"},
                                      {"btn_CancelRst", "tx_UIPageSet_txCancel"}});
}

void OptionsView::ShowRecord() {
  Slider_Music.SetValue(CurData.MusicVolume * 100);
  Slider_Audio.SetValue(CurData.AudioVolume * 100);
  Slider_Speed.SetValue((CurData.ChatPageDelay - kFastestChat) / kChatSecondsPerPercent);
  Ctr_Language.SetPage(CurData.Language);
  Ctr_PostLevel.SetPage(CurData.PostLevel);
  // The flag is turned into a page number here, and AutoReplyBtnClick turns it back with the same
  // rule; the two have to change together.
  Ctr_AutoReply.SetPage(CurData.IsAutoReply ? 0 : 1);
}

void OptionsView::RstSetting() {
  ShowRecord();
  ApplyLanguage();
  CamManager::Instance().SwitchPost();
}

void OptionsView::ReadSliders() {
  SetMusic();
  SetAudio();
  SetChatSpeed();
}

void OptionsView::SetMusic() {
  const float volume = VolumeOf(Slider_Music);
  // The exchange stores the new volume and returns the old one, so the audio manager hears of a
  // change only, not of every frame. Volumes are whole hundredths: slider values of 36.8 and 37.4
  // both give 0.37, and moving between them calls nothing.
  if (std::exchange(CurData.MusicVolume, volume) != volume) AudioManager::Instance().SetMusic(volume);
}

void OptionsView::SetAudio() {
  const float volume = VolumeOf(Slider_Audio);
  if (std::exchange(CurData.AudioVolume, volume) != volume) AudioManager::Instance().SetAudio(volume);
}

void OptionsView::SetChatSpeed() {
  // Written on each call without a test for change, since no other object has to be told.
  CurData.ChatPageDelay = kFastestChat + static_cast<float>(Slider_Speed.Value()) * kChatSecondsPerPercent;
}

void OptionsView::LanguageBtnClick() {
  BtnClickEvent(Ctr_Language);
  // The page number itself is what the record stores, and ShowRecord hands it straight back to the
  // controller. Reordering the pages would therefore change the meaning of records already saved.
  // The same holds for PostLevel.
  CurData.Language = Ctr_Language.Page();
  ApplyLanguage();
}

void OptionsView::ApplyLanguage() {
  DataInstance.ChangeLanguage(CurData.Language, false);
  // The panel is told after the data has changed language, so that anything it reads from there is
  // already in the new one.
  views_.Panel.ChangeLG();
}

void OptionsView::PostLevelBtnClick() {
  BtnClickEvent(Ctr_PostLevel);
  CurData.PostLevel = Ctr_PostLevel.Page();
  CamManager::Instance().SwitchPost();
}

void OptionsView::AutoReplyBtnClick() {
  BtnClickEvent(Ctr_AutoReply);
  CurData.IsAutoReply = Ctr_AutoReply.Page() == 0;
}

void OptionsView::RenameBtnClick() {
  Ctr_Rename.SetPage(kAsking);
  // Puts the cursor into the field, so the player can type without tapping it first.
  CMP.GetStage().SetFocus(&Txt_Inputfile);
}

void OptionsView::Rename() {
  const std::string word = Txt_Inputfile.GetText();
  // A blank name is refused, as a banned one is, since the ship's header would read "". Unlike a banned one,
  // which passes without a word, it is told: the player may only have forgotten to type.
  if (IsBlank(word)) {
    Trs_NameRefused.Play();
  } else if (SensitiveWordDBModel::Instance().CheckWordlegal(word)) {
    // The new name has to be in place before the header is written again. A refused name reaches
    // neither this line nor analytics, and the old name stays.
    DataInstance.RefreshName(word);
    views_.Hud.ShowShipName();
    Tracking::UserSet({{"role_name", word}});
  }
  // The field is emptied after a refusal too, so the next attempt starts from nothing.
  RenameInputClear();
}

void OptionsView::ShowNameLength() {
  const auto length = static_cast<int>(Txt_Inputfile.Length());
  const auto limit = static_cast<int>(Txt_Inputfile.Limit());
  Txt_NameLength.SetText(FractionText(length, limit));
  // Page 1 marks a full field: with a limit of 12, a name of 11 shows page 0 and one of 12 shows
  // page 1.
  Ctr_NameLength.SetPage(length >= limit ? 1 : 0);
}

void OptionsView::ConfirmRenameBtnClick() {
  Rename();
  Ctr_Rename.SetPage(kClosed);
}

void OptionsView::CancelRenameBtnClick() {
  RenameInputClear();
  Ctr_Rename.SetPage(kClosed);
}

// Analytics counts the restart as an advert offer, although its bonus is free.
void OptionsView::RestartBtnClick() {
  Ctr_Restart.SetPage(kAsking);
  ReportOffer(ADType::AD_ReStart);
}

void OptionsView::GrantRestartBonus() {
  // The multiple is stored together with the chat index at which it is to end. At chat 240, the
  // record gets a multiple of 3 and an end of 240.
  CurData.ADVRestartMultiple = kRestartMultiple;
  CurData.RestartMulRstIndex = CurData.CurChatIndex;
}

void OptionsView::ConfirmRestartBtnClick() {
  // Comes before ReStart, while CurChatIndex still tells how far this round has come; taken
  // afterwards, the end of the bonus would be the new round's position.
  GrantRestartBonus();
  views_.Settings.ShowList();
  views_.Panel.ReStart();
  Ctr_Restart.SetPage(kClosed);
  ReportButton("设置页按钮", 0, "重新开始按钮");
}

}  // namespace velmora
