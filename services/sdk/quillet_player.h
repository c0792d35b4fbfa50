// The game's side of the SDK layer: turns requests into calls on the binding, and its answers into
// actions. A video that is shown rewards once, at its reward or its close, whichever comes first, and the
// next one is asked for at that moment. One that cannot be started fails at once and is replaced too.
#pragma once

#include <functional>
#include <string>

#include "services/sdk/ad_player_base.h"
#include "services/sdk/pvx_sdk.h"

namespace velmora {

// The kind of advert, as the publisher's records name it.
inline constexpr const char* kRewardedVideo = "激励视频";

class QuilletPlayer : public ADPlayerBase<Tessaro::Union::PvxRewardVideoAd> {
 public:
  using LoginFailure = std::function<void(int code, const std::string& error)>;
  using VerificationFailure = std::function<void(int code, const std::string& message, bool stop_game)>;

  QuilletPlayer();

  static Tessaro::Union::PvxSDK& PvxSDK();

  void Init() override;

  // Any of the actions may be empty.
  void DoNormalLogin(std::function<void()> suc, LoginFailure fail);
  void CheckRealNameVerified(std::function<void(int state)> result);
  void DoRealNameVerified(std::function<void(int state)> suc, VerificationFailure fail);

  void InitLoadAD();
  // When no video is ready, asks for one.
  bool ShowAd() override;
  void DoShowAd() override;
  void LoadRewardAd(const std::string& slot) override;
  void ShowRewardAd(const std::string& slot) override;
  void DisposeAds(const std::string& slot) override;

  // The video would not start.
  virtual void actionForSdkShowDidFail() { isClicked = false; }
  // The video broke off while playing. Its close is still to come.
  virtual void actionForSdkPlayDidBreak() {}

  bool initSuccess = false;
  std::string appid;
  // The slot of the rewarded videos.
  std::string sceneid;

 private:
  class RewardVideoAdListener;
  class RewardAdInteractionListener;

  void InitConfig();
};

}  // namespace velmora
