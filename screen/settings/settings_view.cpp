/*
 * Runs a page of three states with one return button, whose action is set anew at each change of
 * state. ShowView sets the state, the title and the way back together, so they cannot drift apart.
 * The achievements can be entered from the list or from the centre page, and the way back differs
 * accordingly. The page also pays a reward for the first shared card, and shows the real-name
 * entry according to the service's flag.
 */
#include "screen/settings/settings_view.h"

#include "screen/controls.h"
#include "screen/main_views.h"
#include "services/services.h"

namespace velmora {
namespace {

constexpr std::array kTitleKeys = {"tx_PanelMain_Set", "tx_User_Achieve", "tx_User_GameSet"};  // By SetState.
constexpr int kShareRewardSeconds = 180;
constexpr float kLeastShareReward = 400;

void ShareCard(std::function<void()> on_success) {
  ShareCtrl::Instance().Do_Share(std::move(on_success), nullptr, ShareType::ScreemShare);
}

}  // namespace

SettingsView::SettingsView(MainViews& views) : View(views) {
  views.Captions.Bind(Btn_Setting, "tx_PanelMain_Set");
  views.Captions.Bind(Btn_CloseSetting, "tx_PanelMain_Return");
  // Bound as a function and not as a fixed key, because the key depends on the state the page is
  // in.
  views.Captions.Bind([this] { WriteTitle(); });
  OnClick(Btn_Setting, [this] { SettingBtnClick(); });
  ShowList();
  InitListSetting();
  SetQQAndShareBtn();
  ShowAchievementBadge(CurData.IsNewAchieve);
  ThirdPluginsInit::Instance().onRealNameSuc = [this] { OnRealNameDone(); };
}

void SettingsView::InitListSetting() {
  // Makes a click handler for one text. The handler copies the text's type, since it outlives this
  // function, and fetches the text itself only when pressed.
  const auto read = [this](ChannelConfigType text) {
    return [this, text] { views_.Dialogs.OpenUserInfo(ChannelConfig::Instance().GetText(text)); };
  };
  OnClick(Btn_Achieve, [this] { AchieveBtnClick(); });
  OnClick(Btn_GameSet, [this] { ShowView(kOptions, [this] { ShowList(); }); });
  OnClick(Btn_Privacy, read(ChannelConfigType::clause_url));
  OnClick(Btn_UserAgreement, read(ChannelConfigType::deal_url));
  OnClick(Btn_QQ, [] { QQTool::Instance().joinQQGroup(); });
  OnClick(Btn_Share, [this] { ShareBtnClick(); });
  OnClick(Btn_RealName, [] { ThirdPluginsInit::Instance().RealNameVerified(); });
  OnClick(Btn_Exit, [] { QuilletManager::Instance().DoExitGame(); });
  SetListBtnTitle();
}

void SettingsView::SetListBtnTitle() {
  views_.Captions.Bind(Btn_Achieve, "tx_User_Achieve");
  views_.Captions.Bind(Btn_GameSet, "tx_User_GameSet");
  views_.Captions.Bind(Btn_Privacy, "tx_User_Privacy");
  views_.Captions.Bind(Btn_UserAgreement, "tx_User_UserAgreement");
  views_.Captions.Bind(Btn_QQ, "tx_User_QQ");
  views_.Captions.Bind(Btn_Share, "tx_User_Share");
  views_.Captions.Bind(Btn_RealName, "tx_Anti-addict_Sign");
  views_.Captions.Bind(Btn_Exit, "tx_User_Exit");
}

void SettingsView::SetQQAndShareBtn() {
  // Until the server says otherwise, an entry that would lead nowhere is left out.
  Btn_QQ.SetVisible(QQTool::HasGroup());
  // The answer comes through a callback, and its two flags then replace whatever visibility the
  // buttons had.
  FetchNetConfig([this](const NetConfig& config) {
    Btn_QQ.SetVisible(config.enableQQ);
    Btn_Share.SetVisible(config.enableShare);
  });
}

void SettingsView::SettingBtnClick() {
  // The same call opens the page here and closes it when the return button is pressed on the list.
  views_.Navigation.ChangePanelState();
  RefreshBtnAccount();
  RefreshBtnRealName();
  // The guide moves on only if its first step was showing, so later visits do not start it again.
  if (views_.Guides.IsShown(Guide::OpenSettings)) {
    views_.Guides.Hide(Guide::OpenSettings);
    views_.Guides.Show(Guide::OpenAchievements);
  }
  ShowList();
}

void SettingsView::CentreAchieveBtnClick() {
  views_.Navigation.ChangePanelState();
  SeeAchievements();  // The bridge's way in shows the same list, so what is new there has been seen.
  ShowView(kAchievements, [this] { views_.Navigation.ChangePanelState(); });
}

void SettingsView::ShowList() {
  ShowView(kList, [this] { views_.Navigation.ChangePanelState(); });
}

void SettingsView::ShowView(SetState state, std::function<void()> way_back) {
  Ctr_SetState.SetPage(state);
  WriteTitle();
  // The page is still there while it slides away, and a second tap must not bring it back.
  OnClick(Btn_CloseSetting, [this, way_back = std::move(way_back)] {
    // Read at the moment of the press, not when the handler is bound, so it reflects where the
    // panel is by then.
    if (Ctr_PanelState.Page() == PanelState::Settings) way_back();
  });
}

void SettingsView::WriteTitle() {
  // The page number is the index into kTitleKeys, so a new state needs a key at the same place:
  // kOptions is 2 and gives "tx_User_GameSet".
  Txt_SetLable.SetText(Util::ToLanguageText(kTitleKeys[Ctr_SetState.Page()]));
}

void SettingsView::AchieveBtnClick() {
  SeeAchievements();
  views_.Guides.Hide(Guide::OpenAchievements);
  ShowView(kAchievements, [this] { ShowList(); });
}

void SettingsView::SeeAchievements() {
  CurData.IsNewAchieve = false;
  ShowAchievementBadge(false);
}

void SettingsView::ShowAchievementBadge(bool is_show) {
  Btn_Achieve.Child("img_OutLine").SetVisible(is_show);
  if (is_show) {
    Trs_SettingShine.Play();
  } else {
    Trs_SettingShine.Stop();
  }
}

void SettingsView::ShareBtnClick() {
  // After the first reward a card is shared at once, without the question and without a callback
  // that pays.
  if (CurData.IsShare) {
    ShareCard(nullptr);
    return;
  }
  views_.Dialogs.ShowWinEx(
      true, Util::ToLanguageText("tx_Gift_Share"), Util::ToLanguageText("tx_Gift_ShareConfirm"),
      Util::ToLanguageText("tx_UIPageSet_txCancel"), [this] { ShareCard([this] { FirstShare(); }); });
}

void SettingsView::FirstShare() {
  // The reward is 180 seconds of output but at least 400. A rate of 5 gives 900, credited as time
  // through AddExRTEarn; a rate of 2 gives only 360, so 400 is added directly.
  float gain = DataInstance.BuildRates * kShareRewardSeconds;
  if (gain > kLeastShareReward) {
    DataInstance.AddExRTEarn(kShareRewardSeconds);
  } else {
    gain = kLeastShareReward;
    DataInstance.AddPower(gain);
  }
  views_.Dialogs.PopWinWarning(Phrase("tx_SetShare", engine::FormatNumber(gain, "N0")));
  // Set only here, in the callback for a successful share, so a question that was cancelled leaves
  // the reward still to be earned.
  CurData.IsShare = true;
  RefreshBtnAccount();
}

void SettingsView::RefreshBtnAccount() { Btn_Share.Child("img_Gift").SetVisible(!CurData.IsShare); }

void SettingsView::RefreshBtnRealName() {
  const bool verified = ThirdPluginsInit::Instance().hasDoRealName;
  // The service's flag can raise the record's but never lowers it: while it is false, a record
  // already marked as verified stays so.
  if (verified) CurData.IsRealName = true;
  Btn_RealName.SetVisible(!verified);
}

void SettingsView::OnRealNameDone() {
  RefreshBtnRealName();
  views_.Dialogs.ShowWinAntiAddict(false);
}

}  // namespace velmora
