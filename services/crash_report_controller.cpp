#include "services/crash_report_controller.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/phone/crash_reporter.h"
#include "engine/phone/phone.h"
#include "services/config/channel_config.h"

namespace velmora {

void CrashReportController::Init() {
  engine::CrashReporter& reporter = engine::Machine().Services.Crashes();
  reporter.SetDebugMode(false);
  reporter.Start(ChannelConfig::Instance().Get(ChannelConfigType::CrashReportID));
  reporter.HandleUncaughtErrors();
}

void CrashReportController::Test() {
  try {
    std::stoi("hahah");
  } catch (const std::invalid_argument&) {
    // As if nothing had caught it. Left alone, the frame would log it and go on.
    std::terminate();
  }
}

}  // namespace velmora
