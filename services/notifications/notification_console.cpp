/*
 * Sets up the two notification channels, schedules notifications on them, and withdraws the
 * offline one when the player returns. SendNotification remembers the id of a notification sent on
 * the offline channel, and WhenFocused uses it to cancel. Init hands the channels to the notifier.
 */
#include "services/notifications/notification_console.h"

#include "engine/phone/notifier.h"
#include "engine/phone/phone.h"

namespace velmora {
namespace {

engine::Notifier& Manager() { return engine::Machine().Services.Notifications(); }

// The id doubles as the visible name; the two channels differ only in id and description.
engine::NotificationChannel Channel(const std::string& id, const std::string& description) {
  return {.Id = id,
          .Name = id,
          .Description = description,
          .ShowsBadge = true,
          .Vibrates = true,
          .HeadsUp = true,
          .Public = true};
}

}  // namespace

void NotificationConsole::Init() {
  Manager().Initialise({Channel(OfflineChannelId, "离线收益"), Channel(WaitingChannelId, "等待时间结束")});
}

void NotificationConsole::SendNotification(const std::string& title, const std::string& body,
                                           engine::DateTime delivery_time, std::optional<int> badge_number,
                                           bool reschedule, const std::string& channel_id,
                                           const std::string& small_icon, const std::string& large_icon) {
  const engine::Clock& clock = engine::Machine().Time;
  // The delivery time becomes UTC by adding the remaining wait to the present: local 18:00 asked
  // for at local 17:00 gives UTC now plus 3600 seconds, whatever the time zone.
  const std::optional<int> id = Manager().Schedule({
      .Title = title,
      .Body = body,
      .Group = channel_id.empty() ? OfflineChannelId : channel_id,
      .DeliveryTime = clock.UtcSeconds() + (delivery_time - clock.LocalNow()),
      .SmallIcon = small_icon,
      .LargeIcon = large_icon,
      .BadgeNumber = badge_number,
      .Reschedule = reschedule,
  });
  // When scheduling yields no id, the earlier one is kept.
  if (id && channel_id == OfflineChannelId) offline_notification_ = id;
}

void NotificationConsole::CancelPendingNotificationItem(int id) { Manager().Cancel(id); }

void NotificationConsole::WhenFocused(bool focused) {
  if (!focused || !offline_notification_) return;
  CancelPendingNotificationItem(*offline_notification_);
  // Cancelling is for a notification still pending; one already delivered has to be dismissed
  // instead.
  if (const std::optional<int> delivered = Manager().LastDelivered()) Manager().Dismiss(*delivered);
}

}  // namespace velmora
