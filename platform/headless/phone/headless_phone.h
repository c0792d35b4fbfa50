// A phone for tests and the autoplayer. It has no threads, reaches nothing outside the process and
// keeps a record of what it was asked. Left alone it logs in, plays every video to its reward
// within a frame, and has no network.
#pragma once

#include "engine/phone/crash_reporter.h"
#include "engine/phone/phone.h"
#include "engine/phone/share_sheet.h"
#include "platform/headless/phone/recording_notifier.h"
#include "platform/headless/phone/recording_tracker.h"
#include "platform/headless/phone/scripted_sdk.h"
#include "platform/headless/phone/scripted_web.h"

namespace platform {

struct RecordingCrashReporter final : engine::CrashReporter {
  void SetDebugMode(bool on) override { DebugMode = on; }
  void Start(const std::string& application_id) override { ApplicationId = application_id; }
  void HandleUncaughtErrors() override { HandlesErrors = true; }

  bool DebugMode = true;
  std::optional<std::string> ApplicationId;
  bool HandlesErrors = false;
};

// Going to the background and coming back is left to the caller.
struct RecordingShareSheet final : engine::ShareSheet {
  void Open(const std::string& picture_file) override { Opened.push_back(picture_file); }

  std::vector<std::string> Opened;
};

class HeadlessPhone final : public engine::Phone {
 public:
  ScriptedSdk& Sdk() override { return sdk_; }
  RecordingTracker& Tracker() override { return tracker_; }
  RecordingCrashReporter& Crashes() override { return crashes_; }
  RecordingShareSheet& Sharing() override { return sharing_; }
  RecordingNotifier& Notifications() override { return notifications_; }
  ScriptedWeb& Web() override { return web_; }

 private:
  ScriptedSdk sdk_;
  RecordingTracker tracker_;
  RecordingCrashReporter crashes_;
  RecordingShareSheet sharing_;
  RecordingNotifier notifications_;
  ScriptedWeb web_;
};

}  // namespace platform
