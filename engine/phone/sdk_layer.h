// The maker's layer around the game: login, real-name check, exit dialog, rewarded videos and the
// community group.
//
// Calls are made on the main thread and return at once. Answers may come on any thread, at any
// later time, even after the game that asked has been closed.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct SdkError {
  int Code = 0;
  std::string Message;
};

struct LoginAnswer {
  enum class Kind { Success, Fail, Cancel };
  Kind Outcome = Kind::Success;
  SdkError Error{};
};

// The real-name state of a player who is not verified. Every other state counts as verified.
inline constexpr int kNotVerified = -1;

struct VerificationAnswer {
  bool Verified = false;
  int State = kNotVerified;
  SdkError Error{};
  bool StopGame = false;
};

// Whose dialog the player chose to leave by: the distribution channel's or the game's.
enum class ExitAnswer { Channel, Game };

enum class VideoEvent {
  Reward,
  Show,
  Click,
  PlayStart,
  PlayComplete,
  PlayError,
  PlaySkip,
  PlayClose,
  LandingPageOpen,
  LandingPageClose,
};

// One loaded video, good for one showing.
class RewardVideo {
 public:
  // The error is filled in for `PlayError` only.
  using Listener = std::function<void(VideoEvent, SdkError)>;

  virtual ~RewardVideo() = default;
  virtual void SetListener(Listener listener) = 0;
  // Throws when the video cannot be started; no report follows then.
  virtual void Show() = 0;
};

class VideoSource {
 public:
  // Gets the video, or null and the reason.
  using Answer = std::function<void(std::shared_ptr<RewardVideo>, SdkError)>;

  virtual ~VideoSource() = default;
  virtual void Load(bool landscape, Answer answer) = 0;
};

class SdkLayer {
 public:
  virtual ~SdkLayer() = default;

  virtual bool IsInitialised() const = 0;
  virtual void Login(std::function<void(LoginAnswer)> answer) = 0;
  virtual void CheckRealName(std::function<void(int state)> answer) = 0;
  virtual void VerifyRealName(std::function<void(VerificationAnswer)> answer) = 0;

  // Closing the application is the layer's own business. A player who stays causes no answer.
  virtual void ShowExitDialog(std::function<void(ExitAnswer)> answer) = 0;

  // Null when the layer offers no videos.
  virtual VideoSource* Videos() = 0;

  // False when there is no group behind the key, or it could not be opened.
  virtual bool JoinGroup(const std::string& key) = 0;
};

}  // namespace engine
