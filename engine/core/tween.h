// Changes spread over frames. A tween begins in the next tween phase, takes its starting value then,
// and ends exactly on its target. When its owner is gone or it is killed, it stops without completing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/engine.h"
#include "engine/core/handle.h"

namespace engine {

// Refers to a running tween; every operation does nothing once that has ended.
class Tween {
 public:
  Tween() = default;

  Tween SetEase(Ease ease) const;  // OutQuad unless set.
  Tween OnStart(std::function<void()> action) const;
  Tween OnComplete(std::function<void()> action) const;
  void Kill() const;
  bool IsRunning() const;

 private:
  friend class Tweens;
  struct State;
  std::weak_ptr<State> state_;
};

class Tweens : public System {
 public:
  // Calls `apply` each frame with the eased progress. `owner` may be null for a tween that has none.
  // An owner has one tween at a time on each `channel` other than 0: the new one kills the old.
  Tween Start(const Object* owner, float seconds, std::function<void(float)> apply, int channel = 0);
  void KillAll();
  int Count() const;
  void Step(Phase phase) override;

 private:
  std::vector<std::shared_ptr<Tween::State>> running_;
};

inline void KillAllTweens() { Current().Use<Tweens>().KillAll(); }

// Carries whatever `get` and `set` reach (a number, a vector, a colour, a rotation) to `target`.
template <class T, class Getter, class Setter>
Tween TweenValue(const Object* owner, Getter get, Setter set, T target, float seconds, int channel = 0) {
  auto apply = [=, from = target, begun = false](float progress) mutable {
    if (!begun) from = get();
    begun = true;
    if constexpr (std::same_as<T, Quat>) {
      set(glm::slerp(from, target, progress));
    } else {
      set(progress == 1 ? target : from + (target - from) * progress);
    }
  };
  return Current().Use<Tweens>().Start(owner, seconds, std::move(apply), channel);
}

}  // namespace engine
