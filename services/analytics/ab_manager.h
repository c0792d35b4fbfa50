// The place for A/B tests. None is running.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace velmora {

class ABManager : public Singleton<ABManager> {
 public:
  void Log(const std::string& message);
  void DoABTest() {}
  void UnlockAD() {}
};

}  // namespace velmora
