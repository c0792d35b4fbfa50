// A sphere that rays and triggers can meet, on its node's layer. It grows with its node.
//
//   <Collider Radius="0.5" Center="0 0 0" Touches="9, 11"/>
//
// A collider that names layers to touch is a trigger. When it begins to overlap a collider on one of them,
// the components of both nodes are told through WhenTriggered, the trigger's first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

using LayerMask = std::uint32_t;
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

class Collider : public Component {
 public:
  float Radius = 0.5f;
  Vec3 Center{0};
  LayerMask Touches = 0;

  Vec3 WorldCenter() const;
  float WorldRadius() const;

  void Read(const Settings& settings) override;

 private:
  friend class Physics;

  void WhenEnabled() override;
  void WhenDisabled() override;

  Vec3 last_center_{0};
  std::int64_t last_frame_ = kNever;  // When last_center_ was taken.
  std::vector<Handle<Collider>> touching_;

  static constexpr std::int64_t kNever = -2;
};

}  // namespace engine
