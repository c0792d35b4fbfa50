// Local notifications, filed under channels. One that comes due while the game is in front is
// not shown. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = false;
  bool ShowsLights = false;
  bool Vibrates = false;
  bool HighPriority = false;
  // Pops up over whatever the player is doing.
  bool HeadsUp = false;
  // Readable on a locked screen.
  bool Public = false;
};

struct Notification {
  std::string Title;
  std::string Body;
  // The id of its channel.
  std::string Group;
  // Seconds since 1970 UTC.
  double DeliveryTime = 0;
  std::string SmallIcon{};
  std::string LargeIcon{};
  std::optional<int> BadgeNumber{};
  // Asks for it to be scheduled again when the game is next started.
  bool Reschedule = false;
};

class Notifier {
 public:
  virtual ~Notifier() = default;

  virtual void Initialise(std::vector<NotificationChannel> channels) = 0;
  // The notification's id, or nothing when the platform cannot notify.
  virtual std::optional<int> Schedule(const Notification& notification) = 0;
  // Does nothing for an id that is not pending.
  virtual void Cancel(int id) = 0;
  virtual std::optional<int> LastDelivered() const = 0;
  // Takes a delivered notification out of the tray.
  virtual void Dismiss(int id) = 0;
};

}  // namespace engine
