// Keeps its node in the middle of several others, for a camera to aim at. A member pulls by its weight times
// its radius, so a big thing holds more of the picture. With no weight at all the node rests at its parent.
//
//   <TargetGroup> <Member Target="#ship" Weight="1" Radius="2"/> </TargetGroup>
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

class TargetGroup : public Component {
 public:
  struct Member {
    Handle<Node> Target;
    float Weight = 0;
    float Radius = 1;
  };
  std::vector<Member> Members;

  void Read(const Settings& settings) override;

 private:
  void AfterFrame() override;
};

}  // namespace engine
