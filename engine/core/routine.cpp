/*
 * Resumes started routines when their waits are over. A co_await leaves its Wait and the frame
 * number in the promise, Step asks IsDue about both, and Resume runs the routine to its next wait
 * or its end.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"

namespace engine {
namespace {

bool IsDue(Routine::promise_type& routine, Phase phase) {
  Wait& wait = routine.Waiting;
  if (wait.At != phase) return false;
  // A NextFrame() begun in frame 7 is due in frame 8, even if this phase is still to come in frame
  // 7.
  if (phase == Phase::Routines && routine.WaitingSinceFrame == Current().FrameCount()) return false;
  wait.Seconds -= FrameSeconds();
  return wait.Seconds <= 0 && (!wait.Until || wait.Until());
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
  Waiting = wait;
  WaitingSinceFrame = Current().FrameCount();
  return {};
}

void Routine::promise_type::unhandled_exception() {
  // Rethrown so that Guarded can log it; the routine then counts as done, and Resume stops it.
  Guarded([] { throw; });
}

Handle<RunningRoutine> Routines::Start(const Object* owner, Routine routine) {
  RunningRoutine& running =
      *running_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  Resume(running);
  return &running;
}

void Routines::Step(Phase phase) {
  if (phase != Phase::Routines && phase != Phase::EndOfFrame) return;
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    RunningRoutine& running = *running_[i];
    Guarded([&] {
      if (IsAlive(running) && IsDue(running.routine_.frame_.promise(), phase)) Resume(running);
    });
  }
  // Stop only turns handles null, so a routine can stop itself while it runs; its frame is freed
  // here.
  std::erase_if(running_, [](const auto& running) { return !IsAlive(*running); });
}

bool Routines::IsAlive(RunningRoutine& running) { return running.owner_ && Handle(&running); }

void Routines::Resume(RunningRoutine& running) {
  running.routine_.frame_.resume();
  if (running.routine_.frame_.done()) running.Stop();
}

}  // namespace engine
