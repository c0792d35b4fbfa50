/*
 * In the physics phase, moves the bodies, turns colliders into sweeps from their last centre to
 * the present one, gathers new overlaps in entries_, and then tells the nodes. Gathering comes
 * first because a handler may enable or disable colliders, which changes colliders_, so no loop
 * over that list may be running by then. Raycast shares the sphere test but works from present
 * positions.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

float SquaredLength(const Vec3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

// How many `step`s a point that starts at `offset`, outside a sphere about the origin, takes to reach it.
std::optional<float> StepsToSphere(const Vec3& offset, const Vec3& step, float radius) {
  const float approach = -glm::dot(offset, step);
  // Moving away, or not moving at all; this also keeps a zero speed out of the division below.
  if (approach <= 0) return std::nullopt;
  const float speed = SquaredLength(step);
  // Negative when the line misses. Offset (-5, 0, 0), step (1, 0, 0) and radius 1 give approach 5,
  // depth 25 - 24 = 1, and so 4 steps.
  const float depth = approach * approach - speed * (SquaredLength(offset) - radius * radius);
  if (depth < 0) return std::nullopt;
  return (approach - std::sqrt(depth)) / speed;
}

void Tell(Node& node, Node& other) {
  // Counts by index and asks for the size each time, since a handler may add components.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    Component& component = *node.Components()[i];
    if (component.IsRunning()) Guarded([&] { component.WhenTriggered(other); });
  }
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float reach,
                                       LayerMask layers) const {
  const Collider* nearest = nullptr;
  for (const Collider* collider : colliders_) {
    if (!(layers & MaskOf(collider->Owner().Layer))) continue;
    const Vec3 offset = origin - collider->WorldCenter();
    const float radius = collider->WorldRadius();
    if (SquaredLength(offset) <= radius * radius) continue;
    if (const auto distance = StepsToSphere(offset, direction, radius); distance && *distance <= reach) {
      nearest = collider;
      // Shrinking the reach makes later colliders beat this hit, and leaves the hit's distance for
      // the result.
      reach = *distance;
    }
  }
  if (!nearest) return std::nullopt;
  return RayHit{&nearest->Owner(), origin + direction * reach, reach};
}

void Physics::Step(Phase phase) {
  if (phase != Phase::Physics) return;
  MoveBodies();

  LayerMask touched = 0;
  for (const Collider* collider : colliders_) touched |= collider->Touches;
  // Skipping the sweeps lets last_frame_ go stale, so colliders start afresh once a trigger
  // appears.
  if (touched == 0) return;

  TakeSweeps(touched);
  for (const Sweep& trigger : triggers_) FindEntries(trigger);
  ReportEntries();
}

void Physics::MoveBodies() {
  for (RigidBody* body : bodies_) {
    if (body->IsKinematic || body->Velocity == Vec3(0)) continue;
    body->Owner().SetPosition(body->Owner().Position() + body->Velocity * FrameSeconds());
  }
}

void Physics::TakeSweeps(LayerMask touched) {
  const std::int64_t frame = Current().FrameCount();
  triggers_.clear();
  obstacles_.clear();
  for (Collider* collider : colliders_) {
    const Vec3 center = collider->WorldCenter();
    // A centre older than the previous frame is no use as a start; the collider then counts as
    // standing still.
    const Vec3 from = collider->last_frame_ == frame - 1 ? collider->last_center_ : center;
    collider->last_center_ = center;
    collider->last_frame_ = frame;

    const float radius = collider->WorldRadius();
    const Vec3 move = center - from;
    const Sweep sweep{from,    move, radius, radius + glm::length(move), MaskOf(collider->Owner().Layer),
                      collider};
    if (collider->Touches) triggers_.push_back(sweep);
    if (sweep.Layer & touched) obstacles_.push_back(sweep);
  }
}

void Physics::FindEntries(const Sweep& trigger) {
  Collider& shape = *trigger.Shape;
  const auto first_entry = static_cast<std::ptrdiff_t>(entries_.size());
  touched_before_.clear();
  // Keeps last frame's partners for comparison while touching_ is filled anew.
  touched_before_.swap(shape.touching_);

  for (const Sweep& other : obstacles_) {
    // Nearly every pair ends at one of these two lines.
    const float reach = trigger.Reach + other.Reach;
    if (std::abs(trigger.From.y - other.From.y) > reach || std::abs(trigger.From.x - other.From.x) > reach)
      continue;
    if (!(shape.Touches & other.Layer) || other.Shape == &shape) continue;

    const Vec3 offset = trigger.From - other.From;
    const float radius = trigger.Radius + other.Radius;
    // Seen from the other sphere, the trigger is a point meeting a sphere of both radii. From x =
    // -3, moving 4 towards a resting sphere with radii adding to 1, it arrives at (12 - 4) / 16 =
    // 0.5 of the frame.
    const auto when = SquaredLength(offset) <= radius * radius
                          ? std::optional(0.0f)
                          : StepsToSphere(offset, trigger.Move - other.Move, radius);
    if (!when || *when > 1) continue;

    // Noted even when already known, or the overlap would be reported again next frame.
    shape.touching_.emplace_back(other.Shape);
    if (std::ranges::find(touched_before_, shape.touching_.back()) == touched_before_.end()) {
      // Searches this trigger's entries alone, and keeps them sorted by time; ties stay in
      // obstacle order.
      const auto place = std::find_if(entries_.begin() + first_entry, entries_.end(),
                                      [&](const Entry& entry) { return entry.When > *when; });
      entries_.insert(place, {&shape, other.Shape, *when});
    }
  }
}

void Physics::ReportEntries() {
  // An earlier entry may have switched either side off, or off and on again somewhere else.
  const auto still_there = [](const Handle<Collider>& collider) {
    // WhenEnabled sets kNever, which gives away a collider that was switched on again after its
    // sweep.
    return collider && collider->IsRunning() && collider->last_frame_ != Collider::kNever;
  };
  for (const Entry& entry : entries_) {
    if (!still_there(entry.Trigger) || !still_there(entry.Other)) continue;
    Node& trigger = entry.Trigger->Owner();
    Node& other = entry.Other->Owner();
    Tell(trigger, other);
    Tell(other, trigger);
  }
  entries_.clear();
}

}  // namespace engine
