/*
 * Runs the systems phase by phase through each frame and keeps one object per type in numbered
 * slots. kept_ records the order in which they were made, so that teardown can go backwards after
 * the scene has been cleared.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

Engine::Engine(Platform platform, std::uint64_t seed) : platform_(std::move(platform)), dice_(seed) {
  if (current_) throw std::logic_error("only one engine runs at a time");
  current_ = this;
  scene_ = &Use<Scene>();
}

Engine::~Engine() {
  scene_->Clear();
  while (!kept_.empty()) {
    Kept newest = std::move(kept_.back());
    kept_.pop_back();
    // The slot is emptied only afterwards, so the destructor can still reach its object through
    // Use(). Anything it newly brings into use joins kept_ and is destroyed by this same loop.
    newest.Owner.reset();
    slots_[newest.Slot] = nullptr;
  }
  current_ = nullptr;
}

std::size_t Engine::NewSlot() {
  // Shared by all engines, because a slot number belongs to a type and outlives any one engine.
  static std::size_t count = 0;
  return count++;
}

void Engine::Keep(std::size_t slot, std::shared_ptr<void> owner, System* system) {
  slots_.resize(std::max(slots_.size(), slot + 1));
  slots_[slot] = owner.get();
  kept_.push_back({slot, std::move(owner)});
  if (system) systems_.push_back(system);
}

void Engine::Frame(float seconds) {
  if (paused_) return;
  frame_seconds_ = seconds;
  play_seconds_ += seconds;
  ++frame_count_;
  // Events posted from here on, during the frame, wait for the next one, as do those posted while
  // paused.
  input_.swap(posted_);
  for (int phase = 0; phase <= static_cast<int>(Phase::EndOfFrame); ++phase) {
    // By index: a step may bring a new system into use.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
      Guarded([&] { systems_[i]->Step(static_cast<Phase>(phase)); });
    }
  }
  input_.clear();
  scene_->FreeDestroyed();
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  for (std::size_t i = 0; i < systems_.size(); ++i) Guarded([&] { systems_[i]->Pause(paused); });
}

void Engine::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  scene_->Focus(focused);
}

}  // namespace engine
