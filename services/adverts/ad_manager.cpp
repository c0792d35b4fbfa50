/*
 * Links the pending request, kept in the base class, to the player that shows the video. Beside
 * that it runs an endless tick for subscribers and at most one delayed call at a time.
 */
#include "services/adverts/ad_manager.h"

namespace velmora {
namespace {

constexpr float kDealtime = 1;  // The tick's period, in seconds.

}  // namespace

void ADManager::Init() {
  m_ADCtrl().Init(*this);
  engine::StartRoutine(this, Tick());
}

void ADManager::ShowAd(ADType type, std::function<void()> success_event, std::function<void()> fail_event) {
  // Stored before the player is asked, since with no video ready it calls FailCallBack before
  // returning.
  ADManagerBase::ShowAd(type, std::move(success_event), std::move(fail_event));
  m_ADCtrl().ShowAd(type);
}

void ADManager::RewardCallBack() {
  engine::LogInfo("广告播放完毕");
  ADManagerBase::RewardCallBack();
}

void ADManager::FailCallBack() {
  engine::LogInfo("广告播放失败");
  ADManagerBase::FailCallBack();
}

engine::Routine ADManager::Tick() {
  while (true) {
    co_await engine::WaitSeconds(kDealtime);
    // A copy, since a subscriber may add another.
    for (const auto& action : std::vector(check_event_)) action(kDealtime);
  }
}

void ADManager::DelayDo(std::function<void(const std::string&)> action, std::string slot,
                        float wait_seconds) {
  if (delat_event_ || !action) return;
  delat_event_ = std::move(action);
  engine::StartRoutine(this, RunDelayed(std::move(slot), wait_seconds));
}

engine::Routine ADManager::RunDelayed(std::string slot, float wait_seconds) {
  co_await engine::WaitSeconds(wait_seconds);
  // Emptied before the call, so the action may itself use DelayDo again.
  std::exchange(delat_event_, nullptr)(slot);
}

}  // namespace velmora
