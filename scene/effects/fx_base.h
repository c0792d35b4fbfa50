// The closing picture of an ending.
#pragma once

#include <functional>

#include "engine/core/node.h"

namespace velmora {

class FX_Base : public engine::Component {
 public:
  // True plays the effect and then calls back, if there is a callback. False stops it and sets it back.
  virtual void ShowEffect(bool /*is_show*/, std::function<void()> /*callback*/) {}
  // Sets the effect back and switches its node off.
  virtual void recycle() {
    ShowEffect(false, nullptr);
    Owner().SetActive(false);
  }

  bool IsStart = false;  // Set by the effects viewer.
};

}  // namespace velmora
