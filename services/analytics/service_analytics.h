// Takes what the rules report to the three analytics channels.
#pragma once

#include "services/analytics/event_log.h"
#include "services/analytics/stats_sdk_ins.h"
#include "services/analytics/tracking.h"
#include "state/analytics_link.h"

namespace velmora {

// Each method forwards to one channel only, so a rule that wants an event in two of them must make
// two calls.
class ServiceAnalytics final : public AnalyticsLink {
 public:
  void Track(const std::string& event, const engine::Properties& properties) override {
    Tracking::Track(event, properties);
  }
  // Passing the id alone picks the overload that has neither label nor attributes.
  void SendStat(const std::string& id) override { StatsSdkIns::Instance().SendEvent(id); }
  void SendEvent(const std::string& label, const engine::Properties& properties) override {
    EventLog::Instance().SendEvent(label, properties);
  }
};

}  // namespace velmora
