// Opens the game's community group.
#pragma once

#include "engine/phone/phone.h"
#include "engine/phone/sdk_layer.h"
#include "foundation/singleton.h"
#include "services/config/service_settings.h"

namespace velmora {

class QQTool : public Singleton<QQTool> {
 public:
  static const std::string& AndroidKey() { return ServiceSettings::Instance().GroupKey; }
  static bool HasGroup() { return !AndroidKey().empty(); }

  // False when the settings name no group, or it could not be opened.
  bool joinQQGroup() { return engine::Machine().Services.Sdk().JoinGroup(AndroidKey()); }
};

}  // namespace velmora
