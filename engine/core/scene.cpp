/*
 * Steps the running components in the order they were enlisted. They enter running_ through Enlist
 * and leave through Dismiss, which may happen in the middle of a walk, so a leaver is replaced by
 * null and the list is closed up once a frame, before EachFrame.
 */
#include "engine/core/scene.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

Scene::Scene() { root_.active_in_world_ = true; }

// Components that begin to run meanwhile wait for the next round.
template <class Visit>
void Scene::ForEachRunning(const Visit& visit) {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (Component* component = running_[i]) Guarded([&] { visit(*component); });
  }
}

void Scene::Step(Phase phase) {
  if (phase == Phase::Components) {
    // WhenStarted may bring in further components, so rounds repeat until none is new.
    while (std::exchange(has_newcomers_, false)) {
      ForEachRunning([](Component& component) {
        // Marked before the call, so a WhenStarted that throws is not run again.
        if (!std::exchange(component.started_, true)) component.WhenStarted();
      });
    }
    CloseGaps();
    ForEachRunning([](Component& component) {
      if (component.has_each_frame_) component.EachFrame();
    });
  } else if (phase == Phase::AfterComponents) {
    ForEachRunning([](Component& component) {
      // A component enlisted during EachFrame has not started yet and waits for the next frame.
      if (component.has_after_frame_ && component.started_) component.AfterFrame();
    });
  }
}

void Scene::Pause(bool paused) {
  ForEachRunning([&](Component& component) { component.WhenPaused(paused); });
}

void Scene::Focus(bool focused) {
  ForEachRunning([&](Component& component) { component.WhenFocused(focused); });
}

void Scene::Enlist(Component& component) {
  component.place_ = running_.size();
  running_.push_back(&component);
  has_newcomers_ |= !component.started_;
}

void Scene::Dismiss(Component& component) {
  running_[component.place_] = nullptr;
  has_gaps_ = true;
}

void Scene::CloseGaps() {
  if (!std::exchange(has_gaps_, false)) return;
  std::erase(running_, nullptr);
  for (std::size_t i = 0; i < running_.size(); ++i) running_[i]->place_ = i;
}

void Scene::Clear() {
  while (root_.ChildCount() > 0) root_.Child(root_.ChildCount() - 1).Destroy();
  FreeDestroyed();
}

}  // namespace engine
