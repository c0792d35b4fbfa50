// What the game implements in order to hear from the SDK layer. Every call comes on the main thread.
#pragma once

#include <memory>
#include <string>

namespace Tessaro::Union {

// Declared only, which is enough for a shared pointer in a signature. pvx_sdk.h includes this
// header, so including it here would make a circle.
class PvxRewardVideoAd;

// The binding calls exactly one of the three for each answer.
struct IQvoLoginCallBack {
  virtual ~IQvoLoginCallBack() = default;
  virtual void onLoginSuccess() = 0;
  virtual void onLoginFail(int code, const std::string& error) = 0;
  virtual void onLoginCancel(const std::string& error) = 0;
};

struct IQvoCheckRealNameCallBack {
  virtual ~IQvoCheckRealNameCallBack() = default;
  virtual void onState(int state) = 0;
};

struct IQvoDoRealNameCallBack {
  virtual ~IQvoDoRealNameCallBack() = default;
  virtual void onVerifiedSuccess(int state) = 0;
  virtual void onVerifiedFail(int code, const std::string& message, bool stop_game) = 0;
};

struct IExitCallBack {
  virtual ~IExitCallBack() = default;
  virtual void onChannelExit() = 0;
  virtual void onGameExit() = 0;
};

// One load request is answered by one of these two, and the video that is passed is never null.
struct IPvxRewardVideoAdCallback {
  virtual ~IPvxRewardVideoAdCallback() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<PvxRewardVideoAd> ad) = 0;
};

// Unlike the other interfaces, this one is called many times for one video. onReward and
// onVideoPlayClose can both arrive, so an implementation that pays out on either has to remember
// that it has done so.
struct IPvxRewardAdInteractionCallback {
  virtual ~IPvxRewardAdInteractionCallback() = default;
  virtual void onReward() = 0;
  virtual void OnAdShow() = 0;
  virtual void onAdClick() = 0;
  virtual void onVideoPlayStart() = 0;
  virtual void onVideoPlayComplete() = 0;
  virtual void onVideoPlayError(int code, const std::string& message) = 0;
  virtual void onVideoPlaySkip() = 0;
  virtual void onVideoPlayClose() = 0;
  virtual void onLandingPageOpen() = 0;
  virtual void onLandingPageClose() = 0;
};

}  // namespace Tessaro::Union
