// One thing that an Animator drives: a node's Position, Rotation (Euler angles), Scale or Active flag (1 or
// 0), or a value of one of its Animatable components.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/node.h"

namespace engine {

class Channel {
 public:
  // Empty when the node has nothing of that name.
  static std::optional<Channel> Find(Node& node, std::string_view name);

  // A single number is the vector's x.
  Vec3 Get() const;
  // Moves the value `progress` of the way from `from` to `to`. Does nothing once the node is gone.
  void Set(const Vec3& from, const Vec3& to, float progress) const;

 private:
  enum class Kind { Position, Rotation, Scale, Active, Numbers };

  Channel(Node& node, Kind kind, std::span<float> numbers = {})
      : node_(&node), kind_(kind), numbers_(numbers) {}

  Handle<Node> node_;
  Kind kind_;
  std::span<float> numbers_;  // In a component, which lives as long as its node.
};

}  // namespace engine
