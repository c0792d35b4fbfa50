// The game's two notification channels. A player who comes back is no longer told of offline earnings;
// the end of a wait stays scheduled.
#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "foundation/singleton.h"

namespace velmora {

class NotificationConsole : public SingletonMono<NotificationConsole> {
 public:
  static constexpr const char* OfflineChannelId = "offline_channel";
  static constexpr const char* WaitingChannelId = "waiting_channel";

  void Init();

  // `delivery_time` is local. Without a channel the notification is filed under the offline one.
  void SendNotification(const std::string& title, const std::string& body, engine::DateTime delivery_time,
                        std::optional<int> badge_number, bool reschedule, const std::string& channel_id,
                        const std::string& small_icon, const std::string& large_icon);
  void CancelPendingNotificationItem(int id);

 private:
  void WhenFocused(bool focused) override;

  // The id of the last one scheduled on the offline channel.
  std::optional<int> offline_notification_;
};

}  // namespace velmora
