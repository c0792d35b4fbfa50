// The game's advert player: reports each offer, show and reward, and mutes the game from the start of
// a video until it rewards, breaks off or cannot start.
#pragma once

#include "engine/core/handle.h"
#include "services/adverts/ad_type.h"
#include "services/sdk/quillet_player.h"

namespace velmora {

class ADManager;

class ADPlayer : public QuilletPlayer {
 public:
  using QuilletPlayer::Init;
  using QuilletPlayer::ShowAd;

  void Init(ADManager& manager);
  void ShowAd(ADType type);

  void actionForSdkRewardDidGiven() override;
  void actionForSdkShowDidFail() override;
  void actionForSdkPlayDidBreak() override;

 private:
  engine::Handle<ADManager> ad_manager_;
  // The reason of the video that is showing.
  ADType cur_ad_type_ = ADType::none;
};

}  // namespace velmora
