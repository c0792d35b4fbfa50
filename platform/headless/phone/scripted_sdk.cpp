/*
 * Answers logins, verifications and video loads from its fields before the call returns, and
 * counts them. A video is handed over by Load, is given a listener, and on Show leaves that
 * listener with the SDK, through which Report then sends its events.
 */
#include "platform/headless/phone/scripted_sdk.h"

#include <stdexcept>
#include <utility>

namespace platform {

class ScriptedSdk::Video final : public engine::RewardVideo {
 public:
  explicit Video(ScriptedSdk& sdk) : sdk_(sdk) {}

  void SetListener(Listener listener) override { listener_ = std::move(listener); }

  void Show() override {
    if (sdk_.ShowThrows) throw std::runtime_error("the video would not start");
    ++sdk_.VideosShown;
    // This must come before the reports, which go through shown_. As a copy it still takes reports
    // after the video is gone.
    sdk_.shown_ = listener_;
    for (const engine::VideoEvent event : sdk_.ShowReports) sdk_.Report(event);
  }

 private:
  ScriptedSdk& sdk_;
  Listener listener_;
};

void ScriptedSdk::Report(engine::VideoEvent event, const engine::SdkError& error) const {
  if (shown_) shown_(event, error);
}

void ScriptedSdk::Login(std::function<void(engine::LoginAnswer)> answer) {
  ++Logins;
  answer(LoginResult);
}

void ScriptedSdk::VerifyRealName(std::function<void(engine::VerificationAnswer)> answer) {
  ++Verifications;
  answer(VerificationResult);
}

// The player stays.
void ScriptedSdk::ShowExitDialog(std::function<void(engine::ExitAnswer)> /*answer*/) { ++ExitDialogs; }

bool ScriptedSdk::JoinGroup(const std::string& key) {
  GroupsJoined.push_back(key);
  // An empty key is recorded as well, but refused.
  return !key.empty();
}

void ScriptedSdk::Load(bool /*landscape*/, Answer answer) {
  ++VideosRequested;
  if (LoadError) {
    answer(nullptr, *LoadError);
  } else {
    // The video keeps a reference to this SDK, which must outlive it.
    answer(std::make_shared<Video>(*this), {});
  }
}

}  // namespace platform
