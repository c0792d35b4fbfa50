// The phone's services on a desktop. Nothing leaves the machine, except the web requests that the game
// is set up to make.
#pragma once

#include <string>

#include "engine/phone/phone.h"
#include "engine/phone/share_sheet.h"
#include "platform/desktop/phone/crash_file.h"
#include "platform/desktop/phone/curl_client.h"
#include "platform/desktop/phone/desktop_notifier.h"
#include "platform/desktop/phone/desktop_sdk.h"
#include "platform/desktop/phone/event_file.h"

namespace platform {

class DesktopPhone final : public engine::Phone, private engine::ShareSheet {
 public:
  // Analytics and crash reports go to the data folder, which must exist.
  DesktopPhone(const std::string& application_name, const std::string& data_folder, Translator text);

  // Pauses or resumes the running game as a phone would: one that is in the background has no focus either.
  // Notifications show unless it has the focus.
  void SetPresence(bool in_background, bool window_focused);

  engine::SdkLayer& Sdk() override { return sdk_; }
  engine::EventTracker& Tracker() override { return tracker_; }
  engine::CrashReporter& Crashes() override { return crashes_; }
  engine::ShareSheet& Sharing() override { return *this; }
  engine::Notifier& Notifications() override { return notifier_; }
  engine::WebClient& Web() override { return web_; }

 private:
  void Open(const std::string& picture_file) override;

  Translator text_;
  CrashFile crashes_;
  EventFile tracker_;
  DesktopSdk sdk_;
  DesktopNotifier notifier_;
  CurlClient web_;
};

}  // namespace platform
