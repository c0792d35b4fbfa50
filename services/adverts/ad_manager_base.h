// The one pending request of an advert manager T, whose player is a P. A new request replaces the
// pending one, whose actions then never run.
#pragma once

#include <functional>
#include <utility>

#include "foundation/singleton.h"
#include "services/adverts/ad_type.h"

namespace velmora {

template <class T, class P>
class ADManagerBase : public SingletonMono<T> {
 public:
  // The one player, which lives as long as the game does.
  static P& m_ADCtrl() { return engine::Current().Use<P>(); }

  virtual void Dispose() {}
  virtual void RewardCallBack() { Finish(success_event_); }
  virtual void FailCallBack() { Finish(fail_event_); }

  virtual void ShowAd(ADType type, std::function<void()> success_event, std::function<void()> fail_event) {
    m_ADRewardType = type;
    success_event_ = std::move(success_event);
    fail_event_ = std::move(fail_event);
  }

  // The reason of the pending request.
  ADType m_ADRewardType = ADType::none;

 private:
  // The action is taken out before it runs, because it may make the next request.
  void Finish(std::function<void()>& outcome) {
    m_ADRewardType = ADType::none;
    if (const auto action = std::exchange(outcome, nullptr)) action();
  }

  std::function<void()> success_event_;
  std::function<void()> fail_event_;
};

}  // namespace velmora
