/*
 * Shows scheduled notifications through libnotify. Schedule notes an id as pending and posts a
 * timed task to the worker; when the task runs, ComesDue decides under the mutex whether the Tray
 * may show it. Cancel and SetInFront sway that decision by changing state behind the same mutex.
 * Dismiss posts to the worker as well, so Show and Remove run on one thread and the Tray has no
 * lock.
 */
#include "platform/desktop/phone/desktop_notifier.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "platform/posix/late_library.h"

namespace platform {
namespace {

// What the tray uses of libnotify, which is opened when the first notification comes due.
struct Libnotify {
  decltype(&notify_init) init;
  decltype(&notify_uninit) uninit;
  decltype(&notify_notification_new) notification_new;
  decltype(&notify_notification_set_hint) set_hint;
  decltype(&notify_notification_set_category) set_category;
  decltype(&notify_notification_set_urgency) set_urgency;
  decltype(&notify_notification_show) show;
  decltype(&notify_notification_close) close;
  // From the libraries that libnotify itself stands on.
  decltype(&g_variant_new_string) variant_new_string;
  decltype(&g_object_unref) object_unref;

  // Null when libnotify, or a function of it, is missing.
  static const Libnotify* Open() {
    // Find takes the name as text, so the compiler cannot tell when a name and its member differ;
    // change both together.
    return LateLibrary::Functions<Libnotify>("libnotify.so.4", [](LateLibrary& library, Libnotify& notify) {
      library.Find(notify.init, "notify_init");
      library.Find(notify.uninit, "notify_uninit");
      library.Find(notify.notification_new, "notify_notification_new");
      library.Find(notify.set_hint, "notify_notification_set_hint");
      library.Find(notify.set_category, "notify_notification_set_category");
      library.Find(notify.set_urgency, "notify_notification_set_urgency");
      library.Find(notify.show, "notify_notification_show");
      library.Find(notify.close, "notify_notification_close");
      library.Find(notify.variant_new_string, "g_variant_new_string");
      library.Find(notify.object_unref, "g_object_unref");
    });
  }
};

}  // namespace

// The notifications that the service is showing for us.
class DesktopNotifier::Tray {
 public:
  explicit Tray(std::string application_name) : application_name_(std::move(application_name)) {}

  ~Tray() {
    // The map would otherwise outlive this body, and its notifications would be released only
    // after uninit.
    shown_.clear();
    if (connected_) notify_->uninit();
  }

  // The notification's icons are file paths by now.
  void Show(int id, const engine::Notification& notification, const engine::NotificationChannel& channel) {
    // A connection that failed is tried again with the next notification.
    if (!connected_) {
      notify_ = Libnotify::Open();
      connected_ = notify_ && notify_->init(application_name_.c_str());
    }
    if (!connected_) return;
    Shown shown(notify_->notification_new(notification.Title.c_str(), notification.Body.c_str(),
                                          notification.SmallIcon.c_str()));
    if (!notification.LargeIcon.empty()) {
      // The new string is a floating reference, which set_hint takes over, so there is nothing to
      // release here.
      notify_->set_hint(shown.get(), "image-path",
                        notify_->variant_new_string(notification.LargeIcon.c_str()));
    }
    notify_->set_category(shown.get(), ("x-game." + channel.Id).c_str());
    notify_->set_urgency(shown.get(), UrgencyOf(channel));
    // Only what was really shown is kept for Remove; after a failure the notification is released
    // on return.
    if (notify_->show(shown.get(), nullptr)) shown_[id] = std::move(shown);
  }

  void Remove(int id) {
    // An id that was not shown, or is already removed, gives an empty entry and is ignored.
    // Otherwise the entry owns the notification until close has run.
    if (const auto entry = shown_.extract(id)) notify_->close(entry.mapped().get(), nullptr);
  }

 private:
  struct Release {
    void operator()(NotifyNotification* notification) const { Libnotify::Open()->object_unref(notification); }
  };
  using Shown = std::unique_ptr<NotifyNotification, Release>;

  static NotifyUrgency UrgencyOf(const engine::NotificationChannel& channel) {
    if (channel.HighPriority) return NOTIFY_URGENCY_CRITICAL;
    return channel.HeadsUp ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW;
  }

  std::string application_name_;
  const Libnotify* notify_ = nullptr;
  bool connected_ = false;
  std::map<int, Shown> shown_;
};

DesktopNotifier::DesktopNotifier(std::string application_name, IconFinder find_icon)
    : find_icon_(std::move(find_icon)), tray_(std::make_unique<Tray>(std::move(application_name))) {}

// Defined here, where Tray is complete. The worker is declared last and so destroyed first, before
// the tray that its tasks use.
DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::SetInFront(bool in_front) {
  const std::lock_guard lock(mutex_);
  in_front_ = in_front;
}

void DesktopNotifier::Initialise(std::vector<engine::NotificationChannel> channels) {
  channels_ = std::move(channels);
}

std::optional<int> DesktopNotifier::Schedule(const engine::Notification& notification) {
  // The channels must have come through Initialise before; an unknown group uses up no id.
  const auto channel = std::ranges::find(channels_, notification.Group, &engine::NotificationChannel::Id);
  if (channel == channels_.end()) return std::nullopt;

  const int id = next_id_++;
  {
    // Pending before posting: with a delivery time already past, the task could otherwise run
    // first, find no id and show nothing.
    const std::lock_guard lock(mutex_);
    pending_.insert(id);
  }
  engine::Notification with_files = notification;
  with_files.SmallIcon = find_icon_(notification.SmallIcon);
  with_files.LargeIcon = find_icon_(notification.LargeIcon);
  const std::chrono::duration<double> since_1970(notification.DeliveryTime);
  // The task holds its own copies of the notification and channel, so a later Initialise does not
  // change it.
  worker_.PostAt(Worker::Clock::time_point(std::chrono::round<Worker::Clock::duration>(since_1970)),
                 [this, id, with_files, channel = *channel] {
                   if (ComesDue(id)) tray_->Show(id, with_files, channel);
                 });
  return id;
}

bool DesktopNotifier::ComesDue(int id) {
  const std::lock_guard lock(mutex_);
  // The erase comes first and takes effect even in front, so a notification that comes due during
  // play is spent, not shown later.
  if (pending_.erase(id) == 0 || in_front_) return false;
  last_delivered_ = id;
  return true;
}

// The posted task stays and finds its id gone. One already shown is left to Dismiss.
void DesktopNotifier::Cancel(int id) {
  const std::lock_guard lock(mutex_);
  pending_.erase(id);
}

std::optional<int> DesktopNotifier::LastDelivered() const {
  const std::lock_guard lock(mutex_);
  return last_delivered_;
}

void DesktopNotifier::Dismiss(int id) {
  worker_.Post([this, id] { tray_->Remove(id); });
}

}  // namespace platform
