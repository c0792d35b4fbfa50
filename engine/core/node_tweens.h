// Tweens of a node's transform. The node owns them, and rotations take the shortest way.
#pragma once

#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace engine {

enum class Axis { X, Y, Z };

Tween TweenPosition(Node& node, const Vec3& position, float seconds);
Tween TweenPosition(Node& node, Axis axis, float value, float seconds);
Tween TweenLocalPosition(Node& node, Axis axis, float value, float seconds);
Tween TweenScale(Node& node, const Vec3& scale, float seconds);
Tween TweenScale(Node& node, Axis axis, float value, float seconds);
Tween TweenRotation(Node& node, const Quat& rotation, float seconds);
Tween TweenLocalEuler(Node& node, const Vec3& degrees, float seconds);
// Turns the node to face `point`. It replaces the node's earlier look-at, so one may be started every frame.
Tween TweenLookAt(Node& node, const Vec3& point, float seconds);

}  // namespace engine
