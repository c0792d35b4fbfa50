/*
 * Moves a component through its life: Settle compares the enabled flag and the node's activity
 * with the state already reached, and runs only the steps that are due.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) Settle();
}

void Component::Settle() {
  if (!created_ && node_->IsActiveInWorld()) {
    created_ = true;
    Guarded([&] { WhenCreated(); });
  }
  const bool should_run = enabled_ && node_->IsActiveInWorld();
  if (running_ == should_run) return;
  // Set before the hooks run, so a hook that calls SetEnabled settles against the new state.
  running_ = should_run;
  if (running_) {
    Current().World().Enlist(*this);
    Guarded([&] { WhenEnabled(); });
  } else {
    Current().World().Dismiss(*this);
    Guarded([&] { WhenDisabled(); });
  }
}

void Component::End() {
  if (created_) Guarded([&] { WhenDestroyed(); });
  Retire();
}

}  // namespace engine
