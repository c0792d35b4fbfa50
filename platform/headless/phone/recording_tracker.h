// An event tracker that keeps every event, and the player's properties as a service would.
#pragma once

#include <utility>
#include <vector>

#include "engine/phone/event_tracker.h"

namespace platform {

class RecordingTracker final : public engine::EventTracker {
 public:
  std::string ClockHost;
  std::string DistinctId;
  int AutoEvents = 0;
  engine::Properties Common;
  engine::Properties User;
  std::vector<std::pair<std::string, engine::Properties>> Events;

  // The properties of each event of that name, oldest first.
  std::vector<engine::Properties> Named(const std::string& event) const;

  void CalibrateClock(const std::string& ntp_host) override { ClockHost = ntp_host; }
  void Identify(const std::string& distinct_id) override { DistinctId = distinct_id; }
  void EnableAutoEvents(int mask) override { AutoEvents = mask; }
  void ClearCommonProperties() override { Common.clear(); }
  void SetCommonProperties(const engine::Properties& properties) override;
  void SetDynamicProperties(std::function<engine::Properties()> provider) override;
  void Track(const std::string& event, const engine::Properties& properties) override;
  void UserSet(const engine::Properties& properties) override;
  void UserSetOnce(const engine::Properties& properties) override;
  void UserAdd(const engine::Properties& amounts) override;

 private:
  std::function<engine::Properties()> dynamic_;
};

}  // namespace platform
