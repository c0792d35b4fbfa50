/*
 * Builds tweens from pairs of Node getters and setters. The public functions choose the pair and
 * the target, and two templates bind them to the node: TweenWhole moves a full vector or rotation,
 * TweenAxis a single component. Euler targets are handed on as quaternions.
 */
#include "engine/core/node_tweens.h"

namespace engine {
namespace {

constexpr int kLookAtChannel = 1;

template <auto kGet, auto kSet, class T>
Tween TweenWhole(Node& node, const T& target, float seconds, int channel = 0) {
  // The lambdas hold a bare reference to the node; naming the node as owner ends the tween when it
  // is gone.
  return TweenValue(
      &node, [&node] { return (node.*kGet)(); }, [&node](const T& value) { (node.*kSet)(value); }, target,
      seconds, channel);
}

template <auto kGet, auto kSet>
Tween TweenAxis(Node& node, Axis axis, float target, float seconds) {
  const int index = static_cast<int>(axis);
  const auto set = [&node, index](float value) {
    // Reading the vector afresh on each step lets an x tween and a y tween run on one node without
    // undoing each other.
    Vec3 whole = (node.*kGet)();
    whole[index] = value;
    (node.*kSet)(whole);
  };
  return TweenValue(
      &node, [&node, index] { return (node.*kGet)()[index]; }, set, target, seconds);
}

}  // namespace

Tween TweenPosition(Node& node, const Vec3& position, float seconds) {
  return TweenWhole<&Node::Position, &Node::SetPosition>(node, position, seconds);
}

Tween TweenPosition(Node& node, Axis axis, float value, float seconds) {
  return TweenAxis<&Node::Position, &Node::SetPosition>(node, axis, value, seconds);
}

Tween TweenLocalPosition(Node& node, Axis axis, float value, float seconds) {
  return TweenAxis<&Node::LocalPosition, &Node::SetLocalPosition>(node, axis, value, seconds);
}

Tween TweenScale(Node& node, const Vec3& scale, float seconds) {
  return TweenWhole<&Node::LocalScale, &Node::SetLocalScale>(node, scale, seconds);
}

Tween TweenScale(Node& node, Axis axis, float value, float seconds) {
  return TweenAxis<&Node::LocalScale, &Node::SetLocalScale>(node, axis, value, seconds);
}

Tween TweenRotation(Node& node, const Quat& rotation, float seconds) {
  return TweenWhole<&Node::Rotation, &Node::SetRotation>(node, rotation, seconds);
}

Tween TweenLocalEuler(Node& node, const Vec3& degrees, float seconds) {
  return TweenWhole<&Node::LocalRotation, &Node::SetLocalRotation>(node, FromEuler(degrees), seconds);
}

Tween TweenLookAt(Node& node, const Vec3& point, float seconds) {
  // At the node's own position there is no direction, so the target is the rotation it has. It is
  // worked out once and does not follow a moving point.
  const Quat facing =
      Nearly(point, node.Position()) ? node.Rotation() : LookRotation(point - node.Position());
  return TweenWhole<&Node::Rotation, &Node::SetRotation>(node, facing, seconds, kLookAtChannel);
}

}  // namespace engine
