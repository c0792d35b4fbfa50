// The one way to show a rewarded video. The game is silent while it plays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "services/adverts/ad_manager_base.h"
#include "services/adverts/ad_player.h"

namespace velmora {

class ADManager : public ADManagerBase<ADManager, ADPlayer> {
 public:
  void Init();
  void InitLoadAD() { m_ADCtrl().InitLoadAD(); }

  // One of the two actions runs, once, on the main thread. When no video is ready, that is `fail_event`,
  // before this returns.
  void ShowAd(ADType type, std::function<void()> success_event, std::function<void()> fail_event) override;
  void RewardCallBack() override;
  void FailCallBack() override;
  void ShowTestAD() {}

  // Subscribes to a tick that comes every second, with its period.
  void AddCheckEvent(std::function<void(float)> action) { check_event_.push_back(std::move(action)); }
  // Calls `action` with the slot after the wait. Does nothing while an earlier one is still waiting.
  void DelayDo(std::function<void(const std::string&)> action, std::string slot, float wait_seconds);

 private:
  engine::Routine Tick();
  engine::Routine RunDelayed(std::string slot, float wait_seconds);

  std::vector<std::function<void(float)>> check_event_;
  std::function<void(const std::string&)> delat_event_;  // The action that DelayDo is waiting to call.
};

}  // namespace velmora
