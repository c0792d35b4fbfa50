/*
 * Starts the services one after another, then runs the login and the real-name check through
 * ADManager's controller. A successful login sets hasLogin, asks for the real-name state and
 * fetches the notices with MailManager as their source. RealNameVerified is a separate way in, and
 * both ways end in hasDoRealName.
 */
#include "services/third_plugins_init.h"

#include "engine/core/log.h"
#include "engine/phone/sdk_layer.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/stats_sdk_ins.h"
#include "services/analytics/ta_ctrl.h"
#include "services/community/mail_manager.h"
#include "services/config/channel_config.h"
#include "services/crash_report_controller.h"
#include "services/notifications/notification_console.h"
#include "services/sdk/quillet_manager.h"
#include "state/data_manager.h"

namespace velmora {

void ThirdPluginsInit::Init() {
  // A second call returns here, so the services and the delayed routine start once.
  if (is_init_) return;
  TACtrl::Instance().Init();
  ChannelConfig::Instance().Init();
  StatsSdkIns::Instance();
  CrashReportController::Instance().Init();
  ADManager::Instance().Init();
  QuilletManager::Instance().Init();
  NotificationConsole::Instance().Init();
  engine::LogInfo("第三方插件初始化完成");
  engine::StartRoutine(this, RunDelayEvent());
  is_init_ = true;
}

engine::Routine ThirdPluginsInit::RunDelayEvent() {
  co_await engine::WaitSeconds(1);
  DelayEvent();
}

void ThirdPluginsInit::NormalLogin() {
  ADManager::m_ADCtrl().DoNormalLogin([] { Instance().LoginSuc(); }, LoginFail);
}

void ThirdPluginsInit::LoginSuc() {
  hasLogin = true;
  engine::LogInfo("Quillet: LoginSuc");
  CheckRealNameVerified();
  DataManager::Instance().GetBulletinData(MailManager::Instance());
}

void ThirdPluginsInit::CheckRealNameVerified() {
  ADManager::m_ADCtrl().CheckRealNameVerified([](int state) { Instance().CheckRealNameEvent(state); });
}

void ThirdPluginsInit::CheckRealNameEvent(int state) {
  engine::LogInfo("quillet  CheckRealNameEvent:" + std::to_string(state));
  // Any state but kNotVerified counts as done. The flag is assigned, not just raised, so a later
  // kNotVerified clears it again.
  hasDoRealName = state != engine::kNotVerified;
}

void ThirdPluginsInit::RealNameVerified() {
  ADManager::m_ADCtrl().DoRealNameVerified([](int state) { Instance().RealNameSuc(state); }, RealNameFail);
}

void ThirdPluginsInit::RealNameSuc(int /*state*/) {
  hasDoRealName = true;
  // Calling an empty std::function throws, and a handler need not have been set.
  if (onRealNameSuc) onRealNameSuc();
}

}  // namespace velmora
