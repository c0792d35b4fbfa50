// The event-tracking service: named events, and properties that describe the player.
// Main thread only. No call waits for a network.
#pragma once

#include <functional>
#include <string>

#include "engine/phone/properties.h"

namespace engine {

class EventTracker {
 public:
  // Bits of the mask of events that the service records by itself.
  static constexpr int kAppStart = 1;
  static constexpr int kAppEnd = 2;

  virtual ~EventTracker() = default;

  // An empty host leaves the device's clock in charge.
  virtual void CalibrateClock(const std::string& ntp_host) = 0;
  virtual void Identify(const std::string& distinct_id) = 0;
  virtual void EnableAutoEvents(int mask) = 0;

  // Common properties go with every event. The provider is asked anew each time.
  virtual void ClearCommonProperties() = 0;
  virtual void SetCommonProperties(const Properties& properties) = 0;
  virtual void SetDynamicProperties(std::function<Properties()> provider) = 0;

  virtual void Track(const std::string& event, const Properties& properties) = 0;

  virtual void UserSet(const Properties& properties) = 0;
  virtual void UserSetOnce(const Properties& properties) = 0;
  virtual void UserAdd(const Properties& amounts) = 0;
};

}  // namespace engine
