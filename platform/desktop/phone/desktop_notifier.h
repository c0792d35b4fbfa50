// Local notifications through the desktop's notification service, for as long as the process lives.
// Without such a service, or without libnotify, nothing happens. A slow one never holds up a frame: all talk
// with it takes place on a thread of the notifier's own.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include "engine/phone/notifier.h"
#include "platform/desktop/phone/worker.h"

namespace platform {

class DesktopNotifier final : public engine::Notifier {
 public:
  // Gives the picture file of an icon's name, or the empty string.
  using IconFinder = std::function<std::string(const std::string& name)>;

  DesktopNotifier(std::string application_name, IconFinder find_icon);
  ~DesktopNotifier() override;

  void SetInFront(bool in_front);

  void Initialise(std::vector<engine::NotificationChannel> channels) override;
  std::optional<int> Schedule(const engine::Notification& notification) override;
  void Cancel(int id) override;
  std::optional<int> LastDelivered() const override;
  void Dismiss(int id) override;

 private:
  class Tray;

  // Takes the notification off the pending ones, and says whether it is to be shown.
  bool ComesDue(int id);

  IconFinder find_icon_;
  std::vector<engine::NotificationChannel> channels_;
  int next_id_ = 1;

  mutable std::mutex mutex_;
  std::set<int> pending_;
  std::optional<int> last_delivered_;
  bool in_front_ = true;

  // Used on the worker's thread only.
  std::unique_ptr<Tray> tray_;
  Worker worker_;
};

}  // namespace platform
