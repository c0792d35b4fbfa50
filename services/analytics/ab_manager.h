// The place for A/B tests. None is running.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "foundation/singleton.h"

namespace velmora {

class ABManager : public Singleton<ABManager> {
 public:
  void Log(const std::string& message) { engine::LogInfo("[A/B]  " + message); }
  void DoABTest() {}
  void UnlockAD() {}
};

}  // namespace velmora
