/*
 * Binds a name to a node's property or to floats in one of its components, then reads and writes
 * it as a Vec3. Find settles the kind once, and Get and Set switch on it after testing that the
 * node is still there.
 */
#include "engine/animation/channel.h"

#include <algorithm>

#include "engine/animation/animatable.h"

namespace engine {

std::optional<Channel> Channel::Find(Node& node, std::string_view name) {
  if (name == "Position") return Channel(node, Kind::Position);
  if (name == "Rotation") return Channel(node, Kind::Rotation);
  if (name == "Scale") return Channel(node, Kind::Scale);
  if (name == "Active") return Channel(node, Kind::Active);
  // The four names above win over a component's value of the same name.
  for (const auto& component : node.Components()) {
    auto* animatable = dynamic_cast<Animatable*>(component.get());
    if (!animatable) continue;
    if (const auto numbers = animatable->AnimatedValue(name); !numbers.empty()) {
      return Channel(node, Kind::Numbers, numbers);
    }
  }
  return std::nullopt;
}

Vec3 Channel::Get() const {
  Vec3 value(0);
  if (!node_) return value;
  switch (kind_) {
    case Kind::Position: return node_->LocalPosition();
    case Kind::Rotation: return node_->LocalEuler();
    case Kind::Scale: return node_->LocalScale();
    case Kind::Active: return Vec3(node_->IsActive() ? 1 : 0);
    // One float fills x and leaves y and z at 0; more than three would overrun the vector.
    case Kind::Numbers: std::ranges::copy(numbers_, &value.x); break;
  }
  return value;
}

void Channel::Set(const Vec3& from, const Vec3& to, float progress) const {
  if (!node_) return;
  const Vec3 value = glm::mix(from, to, progress);
  switch (kind_) {
    case Kind::Position: return node_->SetLocalPosition(value);
    // Slerp takes the short way round: 350 to 10 degrees turns by 20, not back by 340.
    case Kind::Rotation: return node_->SetLocalRotation(glm::slerp(FromEuler(from), FromEuler(to), progress));
    case Kind::Scale: return node_->SetLocalScale(value);
    // A flag has no halfway, so it takes its target at the first call, whatever the progress.
    case Kind::Active: return node_->SetActive(to.x != 0);
    case Kind::Numbers: std::copy_n(&value.x, numbers_.size(), numbers_.begin()); break;
  }
}

}  // namespace engine
