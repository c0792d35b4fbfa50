// The desktop's SDK layer. Everyone logs in as a guest, the real-name dialog collects nothing, the exit
// dialog really exits and a video is a short interlude. As on a phone, answers come from its own thread.
#pragma once

#include "engine/phone/sdk_layer.h"
#include "platform/desktop/phone/overlay.h"
#include "platform/desktop/phone/worker.h"

namespace platform {

class DesktopSdk final : public engine::SdkLayer, private engine::VideoSource {
 public:
  explicit DesktopSdk(Translator text) : text_(std::move(text)) {}

  bool IsInitialised() const override { return true; }
  void Login(std::function<void(engine::LoginAnswer)> answer) override;
  void CheckRealName(std::function<void(int)> answer) override;
  void VerifyRealName(std::function<void(engine::VerificationAnswer)> answer) override;
  void ShowExitDialog(std::function<void(engine::ExitAnswer)> answer) override;
  engine::VideoSource* Videos() override { return this; }
  // The key is the group's link.
  bool JoinGroup(const std::string& key) override;

 private:
  class Video;

  void Load(bool landscape, Answer answer) override;
  void Ask(const std::string& key, const std::string& emblem, std::function<void(bool)> answer);

  template <class Callback, class... Arguments>
  void Reply(Callback callback, Arguments... arguments) {
    worker_.Post([=] { callback(arguments...); });
  }

  Translator text_;
  int videos_shown_ = 0;
  Worker worker_;
};

}  // namespace platform
