/*
 * Keeps at most one loaded video for each slot in reward_ad_dic_ and runs the cycle of loading,
 * showing and replacing it. LoadRewardAd sends a request with a RewardVideoAdListener, which puts
 * the video that arrives into the slot and attaches a RewardAdInteractionListener to it. That
 * second listener empties the slot through DisposeAds, which asks for the next video, and then
 * gives the reward. Init comes before the first load, since it sets the slot's name from the
 * channel configuration.
 */
#include "services/sdk/quillet_player.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "services/analytics/event_log.h"
#include "services/config/channel_config.h"
#include "services/config/service_settings.h"

namespace velmora {

using namespace Tessaro::Union;

// Hears how the showing of one video goes.
class QuilletPlayer::RewardAdInteractionListener final : public IPvxRewardAdInteractionCallback {
 public:
  RewardAdInteractionListener(QuilletPlayer& player, std::string slot)
      : player_(player), ad_id_(std::move(slot)) {}

  void OnAdShow() override {
    Log("show");
    player_.isClicked = false;
  }
  void onAdClick() override { Log("onAdClick"); }
  void onVideoPlayStart() override { Log("onVideoPlayStart"); }
  void onVideoPlayComplete() override { Log("onVideoPlayComplete"); }
  void onVideoPlaySkip() override { Log("onVideoPlaySkip"); }
  void onLandingPageOpen() override { Log("onLandingPageOpen"); }
  void onLandingPageClose() override { Log("onLandingPageClose"); }

  void onReward() override {
    Log("onReward");
    RewardOnce();
  }
  void onVideoPlayClose() override {
    Log("onVideoPlayClose");
    RewardOnce();
  }
  // The video stays in its slot: the close that follows rewards as any other.
  void onVideoPlayError(int code, const std::string& message) override {
    Log(engine::Format("onVideoPlayError{0}  {1}", code, message));
    player_.actionForSdkPlayDidBreak();
  }

 private:
  void Log(const std::string& report) { player_.Log("rewardVideoAd " + report); }

  // The slot is emptied first, so that nothing the reward sets off can show the spent video again.
  void RewardOnce() {
    player_.isClicked = false;
    // The reward and the close both come here. If onReward is first, it finds false and goes on;
    // the onVideoPlayClose after it finds true and stops.
    if (std::exchange(has_rewarded_, true)) return;
    // This may release the slot's last reference to the video that holds this listener. The queued
    // task now running has its own shared pointer to the listener, so ad_id_ and player_ stay
    // valid to the end.
    player_.DisposeAds(ad_id_);
    player_.actionForSdkRewardDidGiven();
  }

  QuilletPlayer& player_;
  std::string ad_id_;
  bool has_rewarded_ = false;
};

// Hears the answer to one request for a video.
class QuilletPlayer::RewardVideoAdListener final : public IPvxRewardVideoAdCallback {
 public:
  RewardVideoAdListener(QuilletPlayer& player, std::string slot) : player_(player), ad_id_(std::move(slot)) {}

  void OnRewardVideoAdLoad(std::shared_ptr<PvxRewardVideoAd> ad) override {
    player_.Log("OnRewardVideoAdLoad");
    // Two requests can be open at once, because LoadRewardAd checks for a held video and not for a
    // pending request. The first answer fills the slot, and the video of the second is dropped.
    if (auto& held = player_.reward_ad_dic_[ad_id_]) {
      ad->Dispose();
      player_.Log("已经加载好广告了");
    } else {
      ad->SetInteractionCallback(std::make_shared<RewardAdInteractionListener>(player_, ad_id_));
      held = std::move(ad);
    }
    // Sent for a dropped video as well, so each successful answer leaves one record.
    Record("2000");
  }

  // There is no retry: the next request to show a video asks again.
  void OnError(int code, const std::string& message) override {
    player_.Log(engine::Format("OnRewardError: {0} {1}", message, code));
    Record(code);
  }

 private:
  void Record(const engine::PropertyValue& code) const {
    EventLog::Instance().SendEvent("brakka_game_send",
                                   {{"ad_type", kRewardedVideo}, {"rit_id", ad_id_}, {"ad_code", code}});
  }

  QuilletPlayer& player_;
  std::string ad_id_;
};

// These values hold until Init replaces them with those of the channel configuration.
QuilletPlayer::QuilletPlayer()
    : appid(ServiceSettings::Instance().SdkAppKey), sceneid(ServiceSettings::Instance().AdvertSlot) {}

Tessaro::Union::PvxSDK& QuilletPlayer::PvxSDK() { return engine::Current().Use<Tessaro::Union::PvxSDK>(); }

void QuilletPlayer::Init() {
  if (inited_) return;
  ADPlayerBase::Init();
  InitConfig();
  // Set last, so that an Init that throws can be run again.
  inited_ = true;
}

void QuilletPlayer::InitConfig() {
  appid = ChannelConfig::Instance().Get(ChannelConfigType::appId);
  sceneid = ChannelConfig::Instance().Get(ChannelConfigType::codeId);
  reward_ad_dic_[sceneid] = nullptr;
}

void QuilletPlayer::InitLoadAD() {
  Log("初始化加载广告");
  LoadRewardAd(sceneid);
}

// Shows nothing itself: true means that DoShowAd has a video to show.
bool QuilletPlayer::ShowAd() {
  if (isRewardReady(sceneid)) return true;
  Log("Scene " + sceneid + " could not to show");
  LoadRewardAd(sceneid);
  return false;
}

void QuilletPlayer::DoShowAd() {
  isClicked = true;
  ShowRewardAd(sceneid);
}

void QuilletPlayer::LoadRewardAd(const std::string& slot) {
  if (!Knows(slot)) return;
  if (reward_ad_dic_[slot]) return Log("广告已经加载");
  try {
    if (PvxAdManager* manager = PvxSDK().GetADManager()) {
      manager->LoadRewardVideoAd(std::make_shared<RewardVideoAdListener>(*this, slot), /*hor=*/false);
    }
    EventLog::Instance().SendEvent("brakka_game_request", {{"ad_type", kRewardedVideo}, {"rit_id", slot}});
  } catch (const std::exception& error) {
    Log(std::string("error: ") + error.what());
  }
}

void QuilletPlayer::ShowRewardAd(const std::string& slot) {
  try {
    // Thrown to share the path of a video that will not start. With an empty slot DisposeAds
    // returns at once; otherwise it drops the video and asks for another.
    if (!isRewardReady(slot)) throw std::runtime_error("no video is loaded");
    reward_ad_dic_[slot]->ShowRewardVideoAd();
  } catch (const std::exception& error) {
    Log(std::string("error: ") + error.what());
    DisposeAds(slot);
    actionForSdkShowDidFail();
  }
}

void QuilletPlayer::DisposeAds(const std::string& slot) {
  if (!isRewardReady(slot)) return;
  // The slot has to be empty before the next line, as LoadRewardAd turns back when it finds a
  // video there.
  std::exchange(reward_ad_dic_[slot], nullptr)->Dispose();
  LoadRewardAd(slot);
}

}  // namespace velmora
