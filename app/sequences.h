// The three sequences that name every subsystem: start-up, frame and pause. The component sits beside
// GameManager on the start-up object.
#pragma once

#include "engine/core/component.h"

namespace velmora {

class Sequences : public engine::Component {
 private:
  void WhenStarted() override;
  void EachFrame() override;
  void WhenPaused(bool paused) override;
};

}  // namespace velmora
