// A way of looking at the scene, which draws nothing itself. Of the running viewpoints that are not part of a
// mix, the one that began to run last is live: the CameraDirector gives its shot to the real camera.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct Shot {
  Vec3 Position{0};
  Quat Rotation = kNoRotation;
  float FieldOfView = 60;
};

Shot Blend(const Shot& from, const Shot& to, float share);

class Viewpoint : public Component {
 public:
  float BlendTime = 0;  // Seconds that the camera takes to come here from another viewpoint.

  virtual Shot CurrentShot() const = 0;
  // Null when there is none.
  static Viewpoint* Live();

  void Read(const Settings& settings) override;

 private:
  struct Candidates {
    std::vector<Viewpoint*> InOrder;
  };

  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace engine
