/*
 * Dims the stage around a few target widgets and swallows presses outside them. Targets resolves
 * the widgets and tests whether each can be reached, IsActive picks the latest shown spotlight
 * that has any, and Holes turns their bounds into lit areas and places the caption. Paint and Pick
 * both go through these on each call, so what is lit and what can be pressed follow the widgets as
 * they move.
 */
#include "engine/ui/spotlight.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/ease.h"
#include "engine/ui/attributes.h"
#include "engine/ui/painter.h"
#include "engine/ui/stage.h"

namespace engine::ui {
namespace {

// The topmost on the screen, because a list keeps its rows in no particular order.
Widget* FindShown(Widget& below, std::string_view name) {
  Widget* best = nullptr;
  const Container* container = below.AsContainer();
  for (int i = 0; container && i < container->ChildCount(); ++i) {
    Widget& child = container->ChildAt(i);
    if (!child.IsVisible()) continue;
    Widget* found = child.Name() == name ? &child : FindShown(child, name);
    if (found && (!best || found->Bounds().Min.y < best->Bounds().Min.y)) best = found;
  }
  return best;
}

}  // namespace

void Spotlight::Configure(Attributes& attributes) {
  Container::Configure(attributes);
  // Moves the box style into rim_ and leaves box_ empty; Paint draws the rim around each hole
  // instead.
  rim_ = std::exchange(box_, {});
  attributes.Read("target", paths_);
  attributes.Read("dim", dim_);
  attributes.Read("margin", margin_);
  attributes.Read("captionGap", caption_gap_);
  attributes.ReadShare("captionSide", {"above", "roomier", "below"}, caption_side_);
  attributes.Read("fade", fade_);
  if (IsVisible()) BecameVisible();
}

void Spotlight::BecameVisible() {
  presence_ = 0;
  // Starts the fade from here. With an older time, MoveToward would see a gap and jump to full
  // presence.
  drawn_at_ = GetStage().Time();
  lit_.clear();
  auto& spotlights = GetStage().spotlights_;
  // Removes its earlier entry and any dead handles, so that the order of the list is the order of
  // showing.
  std::erase_if(spotlights, [this](const Handle<Spotlight>& other) { return !other || other == this; });
  spotlights.emplace_back(this);
}

void Spotlight::SetTargets(const std::vector<Widget*>& targets) {
  paths_.clear();
  targets_.assign(targets.begin(), targets.end());
}

bool Spotlight::IsUncovered(Widget& target) {
  Stage& stage = GetStage();
  const Rect bounds = target.BoundsInView();
  if (!target.IsShown() || !target.IsTouchable() || bounds.IsEmpty()) return false;
  // While probing, every spotlight's Pick answers null. Otherwise this one would hide its own
  // targets, and Pick would come back here through IsActive and Targets without end.
  stage.probing_ = true;
  const Widget* hit = stage.Pick(bounds.Centre());
  stage.probing_ = false;
  // Something that takes no presses itself is uncovered when they fall through to what holds it.
  return hit ? hit->IsWithin(target) || target.IsWithin(*hit) : !stage.TopPopUp();
}

std::vector<Widget*> Spotlight::Targets() {
  if (!IsShown()) return {};
  GetStage().Layout();
  std::vector<Widget*> targets;
  for (const Handle<Widget>& target : targets_) targets.push_back(target.Get());
  for (const std::string& path : paths_) {
    Widget* found = &GetStage().Root();
    for (const std::string_view name : SplitList(path, '/'))
      found = found ? FindShown(*found, name) : nullptr;
    // A path that finds nothing still adds a null, so a missing first target stops the spotlight
    // instead of promoting the second.
    targets.push_back(found);
  }
  const auto unusable = [this](Widget* target) { return !target || !IsUncovered(*target); };
  if (targets.empty() || unusable(targets.front())) return {};
  std::erase_if(targets, unusable);
  return targets;
}

// Walks from the latest shown to the earliest. One whose first target is unusable has no targets,
// so it gives way to the one before it.
bool Spotlight::IsActive() {
  const auto& spotlights = GetStage().spotlights_;
  for (auto latest = spotlights.rbegin(); latest != spotlights.rend(); ++latest) {
    if (*latest && !(*latest)->Targets().empty()) return *latest == this;
  }
  return false;
}

std::vector<Rect> Spotlight::Holes() {
  const Placement to_stage = ToStage();
  std::vector<Rect> holes;
  for (Widget* target : Targets()) {
    const Rect bounds = target->BoundsInView().Grown(margin_);
    holes.push_back({to_stage.Undo(bounds.Min), to_stage.Undo(bounds.Max)});
  }
  // Must come before the sort, while the front is still the first target.
  if (!holes.empty()) PlaceCaption(holes.front());

  // The dimming is drawn in bands across the screen, so holes that share a band become one.
  std::ranges::sort(holes, {}, [](const Rect& hole) { return hole.Min.y; });
  std::vector<Rect> apart;
  for (const Rect& hole : holes) {
    // Sorted by top, a hole need only be compared with the last one kept: 100 to 200 and 180 to
    // 260 become 100 to 260.
    if (!apart.empty() && hole.Min.y < apart.back().Max.y) {
      apart.back() = apart.back().Joined(hole);
    } else {
      apart.push_back(hole);
    }
  }
  return apart;
}

void Spotlight::PlaceCaption(const Rect& hole) {
  Widget* caption = FindChild("caption");
  if (!caption) return;
  const float height = caption->size_.y;
  const bool roomier_above = hole.Centre().y > size_.y / 2;
  const bool above = caption_side_ == 0 || (caption_side_ < 1 && roomier_above);
  const float top = above ? hole.Min.y - caption_gap_ - height : hole.Max.y + caption_gap_;
  // Offset adds to the laid-out position, so that is subtracted. In a group 1920 high, a hole from
  // 1200 to 1400 puts a caption 200 high above it, at 1200 - 48 - 200 = 952. A caption taller than
  // the group starts at 0.
  caption->pose_.Offset.y = std::max(0.f, std::min(top, size_.y - height)) - caption->position_.y;
}

void Spotlight::Paint(Painter& painter) {
  const bool active = IsActive();
  // Left alone while inactive, so the fade out still shows the last lit place.
  if (active) lit_ = Holes();
  MoveToward(active);
  if (presence_ <= 0 || lit_.empty()) return;
  painter.Fade(Eased(Ease::InQuad, presence_));
  painter.CoverAround(lit_, rim_.Radius, dim_);
  constexpr double kBreathRate = 4;
  const auto breath = static_cast<float>(0.75 + 0.25 * std::sin(GetStage().Time() * kBreathRate));
  for (const Rect& hole : lit_) painter.Box(hole, rim_, {1, 1, 1, breath});
  Container::Paint(painter);
}

void Spotlight::MoveToward(bool active) {
  // Drawn again after a gap, it is at once where it would be by now.
  constexpr double kGap = 0.1;
  const double now = GetStage().Time();
  const double since = now - std::exchange(drawn_at_, now);
  const float seconds = active ? fade_.y : fade_.x;
  // A fade of 0.5 seconds moves by 0.04 in a frame of 0.02. No fade time, or a gap over kGap,
  // gives a full step.
  const float step = seconds > 0 && since >= 0 && since <= kGap ? static_cast<float>(since) / seconds : 1;
  presence_ = std::clamp(presence_ + (active ? step : -step), 0.f, 1.f);
}

Widget* Spotlight::Pick(Vec2 point) {
  if (GetStage().probing_ || !IsActive()) return nullptr;
  // Called before the children are picked, because it also moves the caption to where it is to be
  // pressed.
  const std::vector<Rect> holes = Holes();
  if (Widget* own = Container::Pick(point)) return own;
  // Null over a hole lets the press fall through to the target; elsewhere the spotlight takes it.
  return std::ranges::any_of(holes, [&](const Rect& hole) { return hole.Contains(point); }) ? nullptr : this;
}

}  // namespace engine::ui
