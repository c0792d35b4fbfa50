/*
 * Runs timed changes, one Advance per running tween in the Tweens phase. Tweens owns the State
 * objects, and a Tween is a weak link to one, so its methods do nothing once Step has dropped the
 * state. Killing or replacing a tween just sets Ended; Step removes it later, which lets callbacks
 * do either in the middle of a walk.
 */
#include "engine/core/tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace engine {

struct Tween::State {
  Handle<const Object> Owner;
  // Tells a tween that never had an owner from one whose owner is gone; Owner is null for both.
  bool HasOwner = false;
  int Channel = 0;
  float Seconds = 0;
  std::function<void(float)> Apply;
  Ease Curve = Ease::OutQuad;
  std::function<void()> WhenStarted{}, WhenCompleted{};
  double Elapsed = 0;
  bool Ended = false;

  bool IsRunning() const { return !Ended && (Owner || !HasOwner); }

  void Advance(float seconds) {
    if (const auto started = std::exchange(WhenStarted, nullptr)) started();
    // WhenStarted may have killed the tween or its owner.
    if (!IsRunning()) return;
    Elapsed += seconds;
    const bool arrived = Elapsed >= Seconds;
    // Over 0.5 seconds with frames of 0.2, the progress before easing is 0.4, then 0.8, and the
    // last step applies exactly 1. A length of 0 arrives at once, without the division.
    Apply(arrived ? 1 : Eased(Curve, static_cast<float>(Elapsed / Seconds)));
    if (!arrived || !IsRunning()) return;
    // Set first, so the callback already sees the tween as over.
    Ended = true;
    if (WhenCompleted) WhenCompleted();
  }
};

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = state_.lock()) state->Curve = ease;
  return *this;
}

Tween Tween::OnStart(std::function<void()> action) const {
  if (const auto state = state_.lock()) state->WhenStarted = std::move(action);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  if (const auto state = state_.lock()) state->WhenCompleted = std::move(action);
  return *this;
}

void Tween::Kill() const {
  if (const auto state = state_.lock()) state->Ended = true;
}

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

Tween Tweens::Start(const Object* owner, float seconds, std::function<void(float)> apply, int channel) {
  if (channel != 0) {
    // Tweens on channel 0 run side by side; on another channel, the owner's newest replaces the
    // earlier one.
    for (const auto& other : running_) other->Ended |= other->Channel == channel && other->Owner == owner;
  }
  Tween tween;
  tween.state_ = running_.emplace_back(std::make_shared<Tween::State>(
      Tween::State{owner, owner != nullptr, channel, seconds, std::move(apply)}));
  return tween;
}

void Tweens::KillAll() {
  for (const auto& tween : running_) tween->Ended = true;
}

int Tweens::Count() const {
  return static_cast<int>(std::ranges::count_if(running_, &Tween::State::IsRunning));
}

void Tweens::Step(Phase phase) {
  if (phase != Phase::Tweens) return;
  // Tweens that these start wait for the next frame.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    Tween::State& tween = *running_[i];
    if (!tween.IsRunning()) continue;
    try {
      tween.Advance(FrameSeconds());
    } catch (const std::exception& error) {
      tween.Ended = true;
      LogError(error.what());
    }
  }
  std::erase_if(running_, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace engine
