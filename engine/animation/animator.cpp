/*
 * Poses nodes by layers of states read from XML. Parameter names become bits of one mask, and each
 * layer runs the first state whose mask allows it, driving that state's channels towards their
 * targets. Enabled animators stand in a list that Animators steps twice a frame: with the frame's
 * time, then with zero for those that have had no pose since they were enabled. Once every move is
 * done an animator idles until SetBool or a new enabling wakes it.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/assets/template.h"

namespace engine {

void Animator::SetBool(std::string_view name, bool value) {
  flags_ = value ? flags_ | FlagOf(name) : flags_ & ~FlagOf(name);
  busy_ = true;
}

Animator::Flags Animator::FlagOf(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name);
  if (found == parameters_.end()) {
    throw std::invalid_argument(Owner().Path() + " has no animator parameter " + std::string(name));
  }
  // The bit is the name's place in the list, so the third parameter gives 1 << 2 = 4.
  return Flags{1} << (found - parameters_.begin());
}

void Animator::Read(const Settings& settings) {
  settings.Read("Parameters", parameters_);
  settings.Read("Replay", replay_);
  // Must come before the states are read: they call FlagOf, whose shift is undefined from the 33rd
  // name on.
  if (parameters_.size() > std::numeric_limits<Flags>::digits) settings.Source.Fail("too many parameters");
  for (const Element& source : settings.Source.Children) {
    Layer& layer = layers_.emplace_back();
    for (const Element& state : source.Children) layer.States.push_back(ReadState(settings.Nested(state)));
  }
}

Animator::State Animator::ReadState(const Settings& settings) const {
  const auto timing_of = [](const Element& source, const Timing& fallback) {
    return Timing{source.Get("Delay", fallback.Delay), source.Get("Time", fallback.Time),
                  source.Get("Ease", fallback.Shape)};
  };
  const Timing timing = timing_of(settings.Source, {});

  State state;
  for (const std::string& name : settings.Source.Get("When", std::vector<std::string>{})) {
    // The names add up to one mask, and any one of them being true is enough for the state.
    state.When |= FlagOf(name);
  }
  for (const Element& source : settings.Source.Children) {
    const auto name = source.Require<std::string>("Value");
    const auto channel = Channel::Find(settings.NodeAt(source.Get<std::string>("Node", ".")), name);
    if (!channel) source.Fail("the node has no value " + name);
    std::optional<Vec3> from;
    if (source.Find("From")) from = source.Require<Vec3>("From");
    state.Moves.push_back({*channel, from, source.Require<Vec3>("To"), timing_of(source, timing)});
  }
  return state;
}

void Animator::WhenEnabled() {
  // Forgetting the state makes the next Advance enter it afresh, which resets its moves.
  for (Layer& layer : layers_) layer.Entered = nullptr;
  jump_ = !replay_;
  busy_ = true;
  posed_ = false;
  Current().Use<Animators>().running_.push_back(this);
}

void Animator::WhenDisabled() { std::erase(Current().Use<Animators>().running_, this); }

void Animator::Advance(float seconds) {
  posed_ = true;
  if (!busy_) return;
  // Infinite time is past any finite delay and duration, so every move of the entered state
  // finishes in this one call.
  if (std::exchange(jump_, false)) seconds = std::numeric_limits<float>::infinity();
  // Cleared before the layers run, so that a SetBool made while a channel is being set still
  // counts.
  busy_ = false;
  for (Layer& layer : layers_) busy_ |= Advance(layer, seconds);
}

bool Animator::Advance(Layer& layer, float seconds) const {
  const auto due = std::ranges::find_if(
      layer.States, [&](const State& state) { return !state.When || (state.When & flags_); });
  if (due == layer.States.end()) {
    layer.Entered = nullptr;
    return false;
  }
  // A layer that changes state halfway starts from the values as they are, since Start is taken
  // anew.
  if (&*due != layer.Entered) {
    layer.Entered = &*due;
    layer.Elapsed = 0;
    for (Move& move : due->Moves) {
      move.Start.reset();
      move.IsDone = false;
    }
  }

  layer.Elapsed += seconds;
  bool moving = false;
  for (Move& move : due->Moves) {
    const float elapsed = layer.Elapsed - move.Pace.Delay;
    if (!move.IsDone && elapsed >= 0) {
      if (!move.Start) move.Start = move.From.value_or(move.Target.Get());
      move.IsDone = elapsed >= move.Pace.Time;
      // A move with Time 0 is done as soon as its delay is over, so the division never sees that
      // zero.
      move.Target.Set(*move.Start, move.To,
                      move.IsDone ? 1 : Eased(move.Pace.Shape, elapsed / move.Pace.Time));
    }
    // A move still waiting for its delay counts too, or the animator would go idle before it
    // began.
    moving |= !move.IsDone;
  }
  return moving;
}

void Animators::Step(Phase phase) {
  if (phase != Phase::Animation && phase != Phase::EndOfFrame) return;
  // By index, because an animator may switch others on and off.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    if (phase == Phase::Animation) {
      running_[i]->Advance(FrameSeconds());
    } else if (!running_[i]->posed_) {
      running_[i]->Advance(0);
    }
  }
}

}  // namespace engine
