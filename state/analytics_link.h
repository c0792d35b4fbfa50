// Where the rules report what the player did. The services derive from this and are handed to
// DataManager::SetAnalytics. The base reports nothing.
#pragma once

#include <string>

#include "engine/phone/properties.h"

namespace velmora {

class AnalyticsLink {
 public:
  virtual ~AnalyticsLink() = default;

  // To the event-analytics service. An event without properties has an empty map.
  virtual void Track(const std::string& /*event*/, const engine::Properties& /*properties*/) {}
  // To the second analytics service.
  virtual void SendStat(const std::string& /*id*/) {}
  // To the publisher's event log.
  virtual void SendEvent(const std::string& /*label*/, const engine::Properties& /*properties*/) {}
};

}  // namespace velmora
