// The planet under siege. Its shield is in the record; when that breaks the mission has failed, and the siege
// goes on with a full shield and all fortresses rebuilt.
#pragma once

#include "engine/core/component.h"
#include "scene/scene_instance.h"

namespace velmora {

class Planets : public engine::Component, public SceneInstance<Planets> {
 public:
  // Does nothing outside a siege.
  void UnderAttack(float value);

 private:
  void WhenStarted() override { Announce(*this); }
};

}  // namespace velmora
