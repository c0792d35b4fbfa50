// A node's place in the world is worked out when it is asked for, and kept until something moves.
#include <glm/matrix.hpp>

#include "engine/core/node.h"

namespace engine {

void Node::SetLocalPosition(const Vec3& position) {
  position_ = position;
  MarkMoved();
}

void Node::SetLocalRotation(const Quat& rotation) {
  rotation_ = glm::normalize(rotation);
  MarkMoved();
}

void Node::SetLocalScale(const Vec3& scale) {
  scale_ = scale;
  MarkMoved();
}

void Node::SetPosition(const Vec3& position) {
  if (!parent_) return SetLocalPosition(position);
  // Inside a parent of no size, every local position is the same place.
  const glm::mat3 axes(parent_->WorldMatrix());
  // With an unrotated parent at x = 10 and scale 2, a world x of 14 becomes a local 2.
  if (glm::determinant(axes) != 0) SetLocalPosition(glm::inverse(axes) * (position - parent_->Position()));
}

void Node::SetRotation(const Quat& rotation) {
  // For a unit quaternion the conjugate is the inverse, and SetLocalRotation keeps rotations at
  // unit length.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Node::LookAt(const Vec3& point) {
  if (!Nearly(point, Position())) SetRotation(LookRotation(point - Position()));
}

void Node::Rotate(const Vec3& degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }

void Node::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Node::MarkMoved() {
  // Stopping here relies on everything below being marked already. Place keeps that true by
  // placing the parent before it clears this node's mark, so an unmarked node never sits below a
  // marked one.
  if (moved_) return;
  moved_ = true;
  for (const auto& child : children_) child->MarkMoved();
}

void Node::Place() const {
  Mat4 local = glm::mat4_cast(rotation_);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(position_, 1);
  if (parent_) {
    const Placement& outer = parent_->Placed();
    // Rotation and scale are also carried along separately, because a matrix that has picked up
    // shear cannot be split back into them.
    placement_ = {outer.Matrix * local, outer.Rotation * rotation_, outer.Scale * scale_};
  } else {
    placement_ = {local, rotation_, scale_};
  }
  moved_ = false;
}

}  // namespace engine
