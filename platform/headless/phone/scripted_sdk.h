// An SDK layer that answers at once, on the caller's thread, with what its fields say.
#pragma once

#include <optional>
#include <vector>

#include "engine/phone/sdk_layer.h"

namespace platform {

class ScriptedSdk final : public engine::SdkLayer, private engine::VideoSource {
 public:
  bool Initialised = true;
  engine::LoginAnswer LoginResult;
  int RealNameState = engine::kNotVerified;
  engine::VerificationAnswer VerificationResult{.Verified = true, .State = 1};
  bool OffersVideos = true;
  // When set, loading a video fails with it.
  std::optional<engine::SdkError> LoadError;
  bool ShowThrows = false;
  // What showing a video reports by itself. Clear it to play the video by hand with `Report`.
  std::vector<engine::VideoEvent> ShowReports{engine::VideoEvent::Show, engine::VideoEvent::PlayStart,
                                              engine::VideoEvent::PlayComplete, engine::VideoEvent::Reward,
                                              engine::VideoEvent::PlayClose};

  int Logins = 0;
  int Verifications = 0;
  int ExitDialogs = 0;
  int VideosRequested = 0;
  int VideosShown = 0;
  std::vector<std::string> GroupsJoined;

  // Sends a report of the video that was shown last.
  void Report(engine::VideoEvent event, const engine::SdkError& error = {}) const;

  bool IsInitialised() const override { return Initialised; }
  void Login(std::function<void(engine::LoginAnswer)> answer) override;
  void CheckRealName(std::function<void(int)> answer) override { answer(RealNameState); }
  void VerifyRealName(std::function<void(engine::VerificationAnswer)> answer) override;
  void ShowExitDialog(std::function<void(engine::ExitAnswer)> answer) override;
  engine::VideoSource* Videos() override { return OffersVideos ? this : nullptr; }
  bool JoinGroup(const std::string& key) override;

 private:
  class Video;

  void Load(bool landscape, Answer answer) override;

  engine::RewardVideo::Listener shown_;
};

}  // namespace platform
