// How any floor above reaches the event-tracking service.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/phone/event_tracker.h"
#include "engine/phone/phone.h"

namespace velmora::Tracking {

// Looked up on each call and not kept here, so the machine and its services must exist before
// anything is tracked.
inline engine::EventTracker& Service() { return engine::Machine().Services.Tracker(); }

inline void Track(const std::string& event, const engine::Properties& properties = {}) {
  Service().Track(event, properties);
}
inline void UserSet(const engine::Properties& properties) { Service().UserSet(properties); }
inline void UserSetOnce(const engine::Properties& properties) { Service().UserSetOnce(properties); }
// The values are amounts to add, not new totals: TACtrl passes 1 for each login.
inline void UserAdd(const engine::Properties& amounts) { Service().UserAdd(amounts); }

}  // namespace velmora::Tracking
