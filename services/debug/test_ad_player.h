// An advert player that never has an advert, for test scenes that want none.
#pragma once

#include <string>

#include "services/config/service_settings.h"
#include "services/sdk/ad_player_base.h"

namespace velmora {

class TestADPlayer : public ADPlayerBase<TestADPlayer> {
 public:
  void InitLoadAD();

  bool ShowAd() override { return false; }
  void DoShowAd() override {}
  void LoadRewardAd(const std::string& /*slot*/) override {}
  void ShowRewardAd(const std::string& /*slot*/) override {}
  void DisposeAds(const std::string& /*slot*/) override {}

  std::string appid = ServiceSettings::Instance().SdkAppKey;
  std::string sceneid = ServiceSettings::Instance().AdvertSlot;
};

}  // namespace velmora
