// What every advert player has: at most one loaded advert, of type T, for each slot that it knows.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/log.h"

namespace velmora {

template <class T>
class ADPlayerBase {
 public:
  virtual ~ADPlayerBase() = default;

  virtual void Log(const std::string& message) { engine::LogInfo("[AD-Vantor]  " + message); }
  virtual void Init() { reward_ad_dic_.clear(); }

  // Only says whether an advert is ready; DoShowAd shows it.
  virtual bool ShowAd() = 0;
  virtual void DoShowAd() = 0;
  virtual void LoadRewardAd(const std::string& slot) = 0;
  virtual void ShowRewardAd(const std::string& slot) = 0;

  virtual void actionForSdkRewardDidGiven() {
    Log("===> actionForSdkRewardDidGiven Callback");
    isClicked = false;
  }

  virtual void DisposeAds(const std::string& slot) = 0;
  virtual bool isRewardReady(const std::string& slot) {
    return Knows(slot) && reward_ad_dic_[slot] != nullptr;
  }

  // A show has been asked for, and the SDK has not reported on it yet.
  bool isClicked = false;

 protected:
  // Logs when it does not.
  bool Knows(const std::string& slot) {
    if (!reward_ad_dic_.contains(slot)) Log("未初始化成功");
    return reward_ad_dic_.contains(slot);
  }

  bool inited_ = false;
  // Null for a slot that has nothing loaded.
  std::map<std::string, std::shared_ptr<T>> reward_ad_dic_;
};

}  // namespace velmora
