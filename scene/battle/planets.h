// The planet under siege. Its shield is in the record; when that breaks the mission has failed, and the siege
// goes on with a full shield and all fortresses rebuilt.
#pragma once

#include "engine/core/component.h"
#include "foundation/singleton.h"

namespace velmora {

class Planets : public SceneInstance<Planets> {
 public:
  // Does nothing outside a siege.
  void UnderAttack(float value);

 private:
  void WhenStarted() override { BecomeInstance(); }
};

}  // namespace velmora
