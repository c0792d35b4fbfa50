/*
 * Fills the header with the app, channel and installation ids, and computes the level and time
 * helpers.
 */
#include "services/analytics/event_log.h"

#include "services/analytics/guest_id.h"
#include "services/config/channel_config.h"
#include "state/data_manager.h"

namespace velmora {

// Called by the constructor, so first use of the log also reaches the channel table and may create
// the guest id.
void EventLog::InitHeader() {
  header["app_id"] = ChannelConfig::Instance().Get(ChannelConfigType::sd_appid);
  header["channel"] = ChannelConfig::Instance().Get(ChannelConfigType::channel);
  header["user_unique_id"] = GetGuestId();
}

int EventLog::GetLevel() {
  const auto& record = DataManager::Instance().CurData;
  return record ? record->SceneId() : -1000;
}

std::int64_t EventLog::GetTimestamp() {
  return static_cast<std::int64_t>(engine::Machine().Time.UtcSeconds());
}

}  // namespace velmora
