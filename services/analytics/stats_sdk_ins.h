// The second analytics service. This build has none, so its events end here.
#pragma once

#include <map>
#include <string>

#include "engine/core/log.h"
#include "foundation/singleton.h"

namespace velmora {

class StatsSdkIns : public Singleton<StatsSdkIns> {
 public:
  using Attributes = std::map<std::string, std::string>;

  void InitSDK() {}
  void SendEvent(const std::string& /*id*/) {}
  void SendEvent(const std::string& /*id*/, const std::string& /*label*/) {}
  void SendEvent(const std::string& /*id*/, const Attributes& /*attributes*/) {}
  void SendEvent(const std::string& /*id*/, const Attributes& /*attributes*/, int /*value*/) {}
  void Log(const std::string& text) { engine::LogInfo(text); }
};

}  // namespace velmora
