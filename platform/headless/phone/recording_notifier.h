// A notifier that delivers only when told to.
#pragma once

#include <map>

#include "engine/phone/notifier.h"

namespace platform {

class RecordingNotifier final : public engine::Notifier {
 public:
  bool Available = true;
  std::vector<engine::NotificationChannel> Channels;
  // By id, and so in the order of scheduling.
  std::map<int, engine::Notification> Pending;
  std::map<int, engine::Notification> Tray;

  // Moves a pending notification to the tray.
  void Deliver(int id) {
    Tray.insert(Pending.extract(id));
    last_delivered_ = id;
  }

  void Initialise(std::vector<engine::NotificationChannel> channels) override {
    Channels = std::move(channels);
  }

  std::optional<int> Schedule(const engine::Notification& notification) override {
    if (!Available) return std::nullopt;
    Pending[++last_id_] = notification;
    return last_id_;
  }

  void Cancel(int id) override { Pending.erase(id); }
  std::optional<int> LastDelivered() const override { return last_delivered_; }
  void Dismiss(int id) override { Tray.erase(id); }

 private:
  int last_id_ = 0;
  std::optional<int> last_delivered_;
};

}  // namespace platform
