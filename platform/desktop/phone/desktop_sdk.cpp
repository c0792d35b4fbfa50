/*
 * Answers the game's SDK calls locally. Questions and videos go up as sheets on the overlay, and
 * their handlers pass the outcome to Reply, which posts the game's callback to the worker. A
 * confirmed real name is remembered in the preferences, where CheckRealName finds it again.
 */
#include "platform/desktop/phone/desktop_sdk.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/preferences.h"
#include "platform/desktop/phone/opener.h"
#include "platform/desktop/phone/sheets.h"

namespace platform {
namespace {

// Only the key's presence counts; its value is not read.
constexpr const char* kConfirmedKey = "real_name_confirmed";
constexpr int kVerified = 1;

engine::Preferences& Preferences() { return engine::Current().Use<engine::Preferences>(); }
Overlay& TheOverlay() { return engine::Current().Use<Overlay>(); }

}  // namespace

class DesktopSdk::Video final : public engine::RewardVideo {
 public:
  explicit Video(DesktopSdk& sdk) : sdk_(sdk) {}

  void SetListener(Listener listener) override { listener_ = std::move(listener); }

  void Show() override {
    using enum engine::VideoEvent;
    // A video plays once; further calls do nothing and report nothing.
    if (std::exchange(shown_, true)) return;
    // The sheet may outlast this video, so the lambda keeps the SDK and a copy of the listener
    // instead of this. A listener set after Show has no effect on it.
    const auto report = [&sdk = sdk_,
                         listener = listener_](std::initializer_list<engine::VideoEvent> events) {
      for (const engine::VideoEvent event : events) {
        if (listener) sdk.Reply(listener, event, engine::SdkError{});
      }
    };
    const auto ended = [report] { report({PlayComplete, Reward, PlayClose}); };
    TheOverlay().Show(MakeInterlude(sdk_.videos_shown_++, ended), sdk_.text_);
    // Show is the event here, not this method.
    report({Show, PlayStart});
  }

 private:
  DesktopSdk& sdk_;
  Listener listener_;
  bool shown_ = false;
};

void DesktopSdk::Login(std::function<void(engine::LoginAnswer)> answer) {
  Reply(answer, engine::LoginAnswer{});
}

void DesktopSdk::CheckRealName(std::function<void(int)> answer) {
  Reply(answer, Preferences().Has(kConfirmedKey) ? kVerified : engine::kNotVerified);
}

void DesktopSdk::VerifyRealName(std::function<void(engine::VerificationAnswer)> answer) {
  Ask("tx_Phone_RealName", "ui://art/identity", [this, answer](bool yes) {
    if (!yes) return Reply(answer, engine::VerificationAnswer{.Error = {1, "declined"}});
    Preferences().Set(kConfirmedKey, "yes");
    Reply(answer, engine::VerificationAnswer{.Verified = true, .State = kVerified});
  });
}

void DesktopSdk::ShowExitDialog(std::function<void(engine::ExitAnswer)> answer) {
  Ask("tx_Phone_Exit", "ui://art/exit", [this, answer](bool yes) {
    // A no sends no answer, so a caller must not wait for one.
    if (!yes) return;
    Reply(answer, engine::ExitAnswer::Game);
    engine::Current().Quit();
  });
}

bool DesktopSdk::JoinGroup(const std::string& key) { return OpenLink(key); }

// The video refers to this SDK and must not outlive it.
void DesktopSdk::Load(bool /*landscape*/, Answer answer) {
  Reply(answer, std::make_shared<Video>(*this), engine::SdkError{});
}

void DesktopSdk::Ask(const std::string& key, const std::string& emblem, std::function<void(bool)> answer) {
  TheOverlay().Show(MakeQuestion(key, emblem, std::move(answer)), text_);
}

}  // namespace platform
