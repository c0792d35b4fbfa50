// Routines wait across frames:
//
//   Routine Blink(Handle<Node> lamp) { co_await WaitSeconds(0.5f); lamp->SetActive(false); }
//   StartRoutine(this, Blink(lamp));
//
// A routine runs at once up to its first wait, and is never resumed once its owner is gone. An exception
// ends it and is logged. Pass arguments by value: a reference or a lambda's captures would not outlive a
// wait.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/handle.h"

namespace engine {

// What a routine waits for; the functions below make one.
struct Wait {
  Phase At = Phase::Routines;
  float Seconds = 0;
  std::function<bool()> Until{};
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {.At = Phase::EndOfFrame}; }
inline Wait WaitSeconds(float seconds) { return {.Seconds = seconds}; }
inline Wait WaitUntil(std::function<bool()> condition) { return {.Until = std::move(condition)}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait Waiting;
    std::int64_t WaitingSinceFrame = 0;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(const Wait& wait);
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Routines;
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}
  std::coroutine_handle<promise_type> frame_;
};

// A routine that was started. Handles to it turn null when it has ended.
class RunningRoutine : public Object {
 public:
  RunningRoutine(const Object* owner, Routine routine) : owner_(owner), routine_(std::move(routine)) {}
  void Stop() { Retire(); }

 private:
  friend class Routines;
  Handle<const Object> owner_;
  Routine routine_;
};

class Routines : public System {
 public:
  Handle<RunningRoutine> Start(const Object* owner, Routine routine);
  void Step(Phase phase) override;

 private:
  static bool IsAlive(RunningRoutine& running);
  static void Resume(RunningRoutine& running);
  std::vector<std::unique_ptr<RunningRoutine>> running_;
};

inline Handle<RunningRoutine> StartRoutine(const Object* owner, Routine routine) {
  return Current().Use<Routines>().Start(owner, std::move(routine));
}

}  // namespace engine
