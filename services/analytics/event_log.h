// The publisher's event log, whose labels begin with "brakka_game_". This build delivers its records
// nowhere; the header and the helpers are the rest of the record format, for a build that does.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/phone/properties.h"
#include "foundation/singleton.h"

namespace velmora {

class EventLog : public Singleton<EventLog> {
 public:
  EventLog() { InitHeader(); }

  void SendEvent(const std::string& /*label*/, const engine::Properties& /*properties*/) {}

  void InitHeader();
  void UpdateOpenID(const std::string& openid) { header["sdk_open_id"] = openid; }

  // The star plus a hundred for each round, or -1000 before a save is loaded.
  static int GetLevel();
  // Whole seconds since 1970 UTC.
  static std::int64_t GetTimestamp();
  static std::string serilize(const engine::Properties& data) { return engine::ToJson(data); }

  std::map<std::string, std::string> header;
};

}  // namespace velmora
