// Event analytics that never leave the machine: one JSON object a line in "analytics.jsonl".
// A full file becomes "analytics.old.jsonl", so the two never hold much over twice `kMaxBytes`.
#pragma once

#include <cstdint>
#include <string>

#include "engine/phone/event_tracker.h"

namespace platform {

class EventFile final : public engine::EventTracker {
 public:
  static constexpr std::uintmax_t kMaxBytes = 512 * 1024;

  explicit EventFile(std::string folder);
  ~EventFile() override;

  // Coming to the front starts the application and leaving it ends it, as on a phone.
  void SetInFront(bool in_front);

  // The records are for this machine alone, so its own clock is the right one.
  void CalibrateClock(const std::string& /*ntp_host*/) override {}
  void Identify(const std::string& distinct_id) override { distinct_id_ = distinct_id; }
  void EnableAutoEvents(int mask) override;
  void ClearCommonProperties() override { common_.clear(); }
  void SetCommonProperties(const engine::Properties& properties) override;
  void SetDynamicProperties(std::function<engine::Properties()> provider) override;
  void Track(const std::string& event, const engine::Properties& properties) override;
  void UserSet(const engine::Properties& properties) override { Write("user_set", "", properties); }
  void UserSetOnce(const engine::Properties& properties) override { Write("user_set_once", "", properties); }
  void UserAdd(const engine::Properties& amounts) override { Write("user_add", "", amounts); }

 private:
  void Write(const std::string& type, const std::string& event, const engine::Properties& properties);

  std::string folder_;
  std::string distinct_id_;
  engine::Properties common_;
  std::function<engine::Properties()> dynamic_;
  int auto_events_ = 0;
  bool in_front_ = true;
};

}  // namespace platform
