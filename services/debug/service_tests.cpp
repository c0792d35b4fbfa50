/*
 * Wires up the scene that tries the services by hand. Test binds one button to each service when
 * it starts, ADTest shows an advert when its button asks, and NetTest sends its request without
 * any button. Outcomes arrive through callbacks that write to the log.
 */
#include "services/debug/service_tests.h"

#include "engine/core/format.h"
#include "engine/ui/main_stage.h"
#include "services/community/mail_manager.h"
#include "services/crash_report_controller.h"
#include "services/services.h"

namespace velmora {

using engine::LogInfo;

void Test::WhenStarted() {
  using namespace engine::ui;
  auto& view = TheStage().Root().Add(TheStage().Create("ui://debug/services")).As<Container>();
  // The handlers outlive this method, so they capture a handle to the component.
  const engine::Handle<Test> self = this;
  // Kept in a member because ShareSuc hides this button later.
  btn_ = &view.Child("btn_Share");
  btn_->OnClick = [self](Widget&) {
    ShareCtrl::Instance().Do_Share([self] { self->ShareSuc(); }, ShareCancel, ShareType::ScreemShare);
  };
  view.Child("btn_Mail").OnClick = [](Widget&) { OnClickLogin(); };
  view.Child("btn_Group").OnClick = [](Widget&) { JoinQQ(); };
  // The ADTest is looked up on this node at the click, not at the start.
  view.Child("btn_Advert").OnClick = [self](Widget&) { self->Owner().Require<ADTest>().ShowAD(); };
  view.Child("btn_Crash").OnClick = [](Widget&) { CrashReportController::Instance().Test(); };
}

// This build's MailManager never answers, so neither callback runs and nothing is logged.
void Test::OnClickLogin() { MailManager::Instance().FetchMail(suc, fail); }

void Test::suc(const std::string& mails_json) { LogInfo("获取邮件成功：mailsJson:" + mails_json); }

void Test::fail(int code, const std::string& message) {
  LogInfo(engine::Format("获取邮件失败：code:{0}  msg:{1}", code, message));
}

void Test::ShareSuc() {
  LogInfo("share suc");
  btn_->SetVisible(false);
}

void Test::ShareCancel() { LogInfo("share cancel"); }

void Test::JoinQQ() { QQTool::Instance().joinQQGroup(); }

void ADTest::ShowAD() {
  ADManager::Instance().ShowAd(
      ADType::AD_DoubleReward, [] { LogInfo("广告播放完成"); }, [] { LogInfo("广告播放失败"); });
}

void NetTest::WhenStarted() {
  if (NetConfig::Url().empty()) return LogInfo("The settings name no configuration server");
  const auto report = [](const NetWorkHttp::CallBackArgs& answer) {
    // An answer with an error is logged and goes no further; its body is not parsed.
    if (answer.HasError) return LogInfo(answer.ErrorMsg);
    LogInfo(answer.Json);
    // The raw text is logged before parsing, so it can still be read when no config comes out of
    // it.
    if (const auto config = NetConfig::Parse(answer.Json)) {
      LogInfo(config->enableQQ ? "enableQQ: true" : "enableQQ: false");
      LogInfo(config->enableShare ? "enableShare: true" : "enableShare: false");
    }
  };
  NetWorkHttp::Instance().SendData(NetConfig::Url(), report, /*is_post=*/false, "");
}

}  // namespace velmora
