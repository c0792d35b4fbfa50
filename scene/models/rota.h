// A spin, which is started and stopped by enabling the component.
#pragma once

#include "engine/core/node.h"

namespace velmora {

class Rota : public engine::Component {
 public:
  float RoteSpeed = 10;        // Degrees a second...
  engine::Vec3 Rot{0, -1, 0};  // ...times this, about the node's own axes.
  float RoteAroundSpeed = 10;  // Degrees a second around Center, about the node's up direction.
  engine::Handle<engine::Node> Center;

  void Read(const engine::Settings& settings) override;

 private:
  void EachFrame() override;
};

}  // namespace velmora
