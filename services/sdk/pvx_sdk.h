// The binding to the SDK layer: one call on the phone for each operation. Whatever thread the layer
// answers on, the callbacks run on the main thread, in a later frame.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/phone/sdk_layer.h"
#include "services/sdk/sdk_callbacks.h"

namespace Tessaro::Union {

class PvxRewardVideoAd {
 public:
  explicit PvxRewardVideoAd(std::shared_ptr<engine::RewardVideo> video) : video_(std::move(video)) {}

  void SetInteractionCallback(std::shared_ptr<IPvxRewardAdInteractionCallback> callback);
  // Throws when the video cannot be started.
  void ShowRewardVideoAd() { video_->Show(); }
  // The layer frees its videos by itself.
  void Dispose() {}

 private:
  std::shared_ptr<engine::RewardVideo> video_;
};

class PvxAdManager {
 public:
  explicit PvxAdManager(engine::VideoSource& source) : source_(source) {}

  void LoadRewardVideoAd(std::shared_ptr<IPvxRewardVideoAdCallback> callback, bool hor);

 private:
  engine::VideoSource& source_;
};

class PvxSDK {
 public:
  static bool GetInitState();

  void NormalLogin(std::shared_ptr<IQvoLoginCallBack> callback);
  void checkRealNameVerified(std::shared_ptr<IQvoCheckRealNameCallBack> callback);
  void doRealNameVerified(std::shared_ptr<IQvoDoRealNameCallBack> callback);
  void exitGame(std::shared_ptr<IExitCallBack> callback);

  // Null while the layer offers no videos.
  PvxAdManager* GetADManager();

 private:
  std::optional<PvxAdManager> ad_manager_;
};

}  // namespace Tessaro::Union
