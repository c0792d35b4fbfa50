// One running game: its scene, its systems and its frame. The engine touches the machine only through
// its Platform, so with the same seed, frame times and input it always does the same.
//
// One engine exists at a time, on the main thread; Current() is that one. Destroying it destroys the
// scene and then everything made by Use(), newest first, after which another may be made.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/platform/platform.h"

namespace engine {

class Scene;

// The frame, in order.
enum class Phase {
  Input,
  Components,  // Start steps, then EachFrame.
  Routines,
  Tweens,
  Animation,
  Physics,
  AfterComponents,  // AfterFrame.
  Cameras,
  Effects,
  Interface,
  EndOfFrame,
};

// A part of the engine that takes part in every frame, from its first Use() on.
class System {
 public:
  virtual ~System() = default;
  virtual void Step(Phase phase) = 0;
  // The application went to the background (true) or came back (false).
  virtual void Pause(bool /*paused*/) {}
};

class Engine {
 public:
  Engine(Platform platform, std::uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  const Platform& Machine() const { return platform_; }
  Scene& World() { return *scene_; }
  Random& Dice() { return dice_; }

  // This engine's one T, made on first use. When the constructor throws, nothing is kept.
  template <class T>
  T& Use() {
    static const std::size_t kSlot = NewSlot();
    if (kSlot < slots_.size() && slots_[kSlot]) return *static_cast<T*>(slots_[kSlot]);
    auto made = std::make_shared<T>();
    if constexpr (std::derived_from<T, System>) {
      Keep(kSlot, made, made.get());
    } else {
      Keep(kSlot, made, nullptr);
    }
    return *made;
  }

  // Runs one frame that lasted `seconds`, without drawing it. Nothing runs while paused.
  void Frame(float seconds);
  float FrameSeconds() const { return frame_seconds_; }
  double PlaySeconds() const { return play_seconds_; }  // All frames so far, added up.
  std::int64_t FrameCount() const { return frame_count_; }

  // Posted events are the next frame's InputEvents().
  void Post(InputEvent event) { posted_.push_back(std::move(event)); }
  std::span<const InputEvent> InputEvents() const { return input_; }

  // Both tell the components, and only of a change.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool IsPaused() const { return paused_; }

  // Asks whoever runs the frames to go to the background and exit.
  void Quit() { quitting_ = true; }
  bool IsQuitting() const { return quitting_; }

  int TargetFrameRate = 60;

 private:
  struct Kept {
    std::size_t Slot;
    std::shared_ptr<void> Owner;
  };

  static std::size_t NewSlot();
  void Keep(std::size_t slot, std::shared_ptr<void> owner, System* system);

  friend Engine& Current();
  static inline Engine* current_ = nullptr;

  Platform platform_;
  Random dice_;
  std::vector<void*> slots_;
  std::vector<Kept> kept_;
  std::vector<System*> systems_;
  Scene* scene_ = nullptr;
  std::vector<InputEvent> posted_, input_;
  float frame_seconds_ = 0;
  double play_seconds_ = 0;
  std::int64_t frame_count_ = 0;
  bool paused_ = false, focused_ = true, quitting_ = false;
};

inline Engine& Current() { return *Engine::current_; }
inline const Platform& Machine() { return Current().Machine(); }
inline Random& Dice() { return Current().Dice(); }
inline float FrameSeconds() { return Current().FrameSeconds(); }

}  // namespace engine
