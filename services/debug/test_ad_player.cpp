/*
 * Logs the start, then requests the configured slot, which loads nothing.
 */
#include "services/debug/test_ad_player.h"

namespace velmora {

void TestADPlayer::InitLoadAD() {
  Log("初始化加载广告");
  LoadRewardAd(sceneid);
}

}  // namespace velmora
