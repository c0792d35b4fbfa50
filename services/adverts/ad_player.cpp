#include "services/adverts/ad_player.h"

#include "foundation/audio_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/event_log.h"
#include "services/analytics/stats_sdk_ins.h"
#include "services/analytics/tracking.h"
#include "services/config/channel_config.h"

namespace velmora {
namespace {

// Sends one of the publisher's records, with what all of them say about the advert.
void Record(const std::string& label, ADType type, engine::Properties properties = {}) {
  const AdPosition position = AdPositionOf(type);
  properties.insert({{"ad_type", kRewardedVideo},
                     {"ad_position", position.Position},
                     {"ad_position_type", position.PositionType},
                     {"rit_id", ChannelConfig::Instance().Get(ChannelConfigType::codeId)}});
  EventLog::Instance().SendEvent(label, properties);
}

}  // namespace

void ADPlayer::Init(ADManager& manager) {
  ad_manager_ = &manager;
  Init();
}

void ADPlayer::ShowAd(ADType type) {
  cur_ad_type_ = ADType::none;
  Record("brakka_game_button_click", type);
  const bool ready = ShowAd();
  Tracking::Track("adv_Get", {{"adv_ID", sceneid}, {"adv_Source", ToString(type)}, {"get_Complete", ready}});
  if (!ready) return ad_manager_->FailCallBack();

  Record("brakka_game_show", type, {{"rit_scene", "0"}, {"rit_scene_describe", AdPositionOf(type).Position}});
  Log("AD: " + ToString(type) + "  playing");
  cur_ad_type_ = type;
  StatsSdkIns::Instance().SendEvent(ToString(type));
  // Before the show, which unmutes again if it fails on the spot.
  AudioManager::Instance().SetMute(true);
  DoShowAd();
}

void ADPlayer::actionForSdkRewardDidGiven() {
  QuilletPlayer::actionForSdkRewardDidGiven();
  AudioManager::Instance().SetMute(false);
  const ADType type = std::exchange(cur_ad_type_, ADType::none);
  Tracking::Track("adv_End", {{"adv_ID", sceneid}, {"adv_Source", ToString(type)}, {"view_Complete", true}});
  Record("brakka_game_show_end", type, {{"result", "成功"}});
  Tracking::UserAdd({{"total_ad", 1}});
  ad_manager_->RewardCallBack();
}

void ADPlayer::actionForSdkShowDidFail() {
  QuilletPlayer::actionForSdkShowDidFail();
  AudioManager::Instance().SetMute(false);
  cur_ad_type_ = ADType::none;
  ad_manager_->FailCallBack();
}

void ADPlayer::actionForSdkPlayDidBreak() {
  // At once: a broken video may never be closed, and the game must not stay silent after it.
  AudioManager::Instance().SetMute(false);
}

}  // namespace velmora
