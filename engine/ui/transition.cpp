/*
 * Plays timed property changes and named marks against one clock, time_. AddChange and AddMark
 * keep their lists in order of time and stretch duration_ to cover them. Play notes the targets'
 * present values, rewinds and hands the transition to the stage, which drives it through Advance.
 * Advance moves the widgets before it runs hooks, so a hook finds them as they stand at the new
 * time.
 */
#include "engine/ui/transition.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/stage.h"

namespace engine::ui {
namespace {

using Property = Transition::Property;

float ValueOf(Widget& widget, Property property) {
  switch (property) {
    case Property::Alpha: return widget.Alpha();
    case Property::OffsetX: return widget.GetPose().Offset.x;
    case Property::OffsetY: return widget.GetPose().Offset.y;
    case Property::Scale: return widget.GetPose().Scale;
    case Property::Degrees: return widget.GetPose().Degrees;
    case Property::Visible: return widget.IsVisible() ? 1 : 0;
  }
  return 0;
}

void SetValue(Widget& widget, Property property, float value) {
  switch (property) {
    case Property::Alpha: widget.SetAlpha(value); break;
    case Property::OffsetX: widget.GetPose().Offset.x = value; break;
    case Property::OffsetY: widget.GetPose().Offset.y = value; break;
    case Property::Scale: widget.GetPose().Scale = value; break;
    case Property::Degrees: widget.GetPose().Degrees = value; break;
    // Interpolated like the numbers: from 0 to 1 the widget shows at the first value above 0, from
    // 1 to 0 it hides only on reaching 0.
    case Property::Visible: widget.SetVisible(value != 0); break;
  }
}

}  // namespace

Transition::Transition(Container& owner, std::string name, bool loops)
    : owner_(owner), name_(std::move(name)), loops_(loops) {}

void Transition::AddChange(const Change& change) {
  const auto later =
      std::ranges::find_if(tracks_, [&](const Track& track) { return track.Plan.At > change.At; });
  tracks_.insert(later, {change});
  duration_ = std::max(duration_, change.At + change.Seconds);
}

void Transition::AddMark(std::string name, float at) {
  marks_.push_back({std::move(name), at, nullptr});
  std::ranges::stable_sort(marks_, {}, &Mark::At);
  duration_ = std::max(duration_, at);
}

void Transition::SetHook(std::string_view mark, std::function<void()> hook) {
  const auto found = std::ranges::find(marks_, mark, &Mark::Name);
  if (found == marks_.end())
    throw LayoutError(owner_.Path() + "/" + name_ + " has no mark " + std::string(mark));
  found->Hook = std::move(hook);
}

void Transition::Play() {
  // Lets a running loop put its widgets back first, so that Found is not read from the middle of
  // the animation.
  Stop();
  for (Track& track : tracks_) {
    if (track.Plan.Target) track.Found = ValueOf(*track.Plan.Target, track.Plan.What);
  }
  playing_ = true;
  ++run_;
  time_ = 0;
  Rewind();
  owner_.GetStage().Run(*this);
}

void Transition::Stop() {
  if (!playing_) return;
  playing_ = false;
  ++run_;
  if (!loops_) return;
  for (const Track& track : tracks_) {
    if (track.Plan.Target) SetValue(*track.Plan.Target, track.Plan.What, track.Found);
  }
}

void Transition::Rewind() {
  for (Track& track : tracks_) track.Begun = track.Done = false;
  for (Mark& mark : marks_) mark.Passed = false;
  ApplyChanges();
}

void Transition::ApplyChanges() {
  for (Track& track : tracks_) {
    const Change& plan = track.Plan;
    if (plan.At > time_) break;
    if (track.Done || !plan.Target) continue;
    // Earlier tracks have already written in this pass, so a change that follows another starts
    // from its end value even when one long frame reaches both.
    if (!track.Begun) track.From = plan.From.value_or(ValueOf(*plan.Target, plan.What));
    track.Begun = true;
    track.Done = time_ >= plan.At + plan.Seconds;
    // Zero seconds means Done at once, which avoids dividing by zero. With At 0.5, Seconds 0.25
    // and time_ 0.6, the curve gets 0.4.
    const float progress = track.Done ? 1 : Eased(plan.Curve, (time_ - plan.At) / plan.Seconds);
    SetValue(*plan.Target, plan.What, std::lerp(track.From, plan.To, progress));
  }
}

float Transition::SecondsLeftFor(const Widget& widget) const {
  if (!playing_ || loops_) return 0;
  float end = 0;
  for (const Track& track : tracks_) {
    if (track.Plan.Target == &widget) end = std::max(end, track.Plan.At + track.Plan.Seconds);
  }
  return end - time_;
}

void Transition::Advance(float seconds) {
  time_ += seconds;
  ApplyChanges();
  const bool over = time_ >= duration_;
  // Cleared before the hooks, so a hook may call Play without this step ending the new run.
  if (over && !loops_) playing_ = false;

  const Handle<Transition> self = this;
  const int run = run_;
  for (Mark& mark : marks_) {
    if (mark.Passed || mark.At > time_) continue;
    mark.Passed = true;
    // A copy, because the hook may replace itself through SetHook while it runs.
    if (const auto hook = mark.Hook) Guarded(hook);
    if (!self || run != run_) return;
  }

  if (over && loops_) {
    // Keeps the overshoot: with duration_ 2, a time_ of 2.3 begins the next round at 0.3.
    time_ = duration_ > 0 ? std::fmod(time_, duration_) : 0;
    Rewind();
  }
}

}  // namespace engine::ui
