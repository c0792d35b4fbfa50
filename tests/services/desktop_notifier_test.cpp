// The notifier talks, through libnotify and a private bus, to a notification service of the test's own.
#include "platform/desktop/phone/desktop_notifier.h"

#include <gio/gio.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr const char* kInterface = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="Notify">
    <arg type="s"/><arg type="u"/><arg type="s"/><arg type="s"/><arg type="s"/><arg type="as"/>
    <arg type="a{sv}"/><arg type="i"/><arg type="u" direction="out"/>
  </method>
  <method name="CloseNotification"><arg type="u"/></method>
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/>
    <arg type="s" direction="out"/><arg type="s" direction="out"/>
  </method>
</interface></node>)";

// Owns a private bus and plays the notification service on it, noting Notify and CloseNotification
// calls as text. Answers run on the thread that iterates the default main context, here the
// test's, so Calls needs no lock.
class NotificationService {
 public:
  NotificationService() {
    // This sets the session bus address, so it comes before any connection is made.
    g_test_dbus_up(bus_);
    connection_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    const GDBusInterfaceVTable methods{.method_call = Answer};
    // The object is registered before the name is requested, so that a caller who finds the name
    // also finds the methods.
    g_dbus_connection_register_object(connection_, "/org/freedesktop/Notifications", node->interfaces[0],
                                      &methods, &Calls, nullptr, nullptr);
    g_dbus_node_info_unref(node);
    g_variant_unref(g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", "org.freedesktop.Notifications", 0), nullptr, {}, -1, nullptr, nullptr));
  }

  ~NotificationService() {
    // g_test_dbus_down waits for the shared session connection to be destroyed, so this reference
    // goes first and the loop works off what is still queued.
    g_object_unref(connection_);
    while (g_main_context_iteration(nullptr, false)) continue;
    g_test_dbus_down(bus_);
    g_object_unref(bus_);
  }

  // Blocks in the main context until enough calls have come, with no time limit.
  void AwaitCalls(std::size_t count) {
    while (Calls.size() < count) g_main_context_iteration(nullptr, true);
  }

  std::vector<std::string> Calls;

 private:
  static void Answer(GDBusConnection*, const char*, const char*, const char*, const char* method,
                     GVariant* arguments, GDBusMethodInvocation* call, void* calls) {
    auto& seen = *static_cast<std::vector<std::string>*>(calls);
    if (method == std::string("Notify")) {
      const char* title = nullptr;
      // Argument 3, counting from 0, is the title. With &s the string still belongs to arguments
      // and must not be freed.
      g_variant_get_child(arguments, 3, "&s", &title);
      seen.push_back(std::string("show ") + title);
      // The id is the call's place in the list, so the third notification gets 3.
      g_dbus_method_invocation_return_value(call, g_variant_new("(u)", static_cast<unsigned>(seen.size())));
    } else if (method == std::string("CloseNotification")) {
      unsigned id = 0;
      g_variant_get(arguments, "(u)", &id);
      seen.push_back("close " + std::to_string(id));
      g_dbus_method_invocation_return_value(call, nullptr);
    } else {
      g_dbus_method_invocation_return_value(call, g_variant_new("(ssss)", "test", "test", "1", "1.2"));
    }
  }

  GTestDBus* bus_ = g_test_dbus_new(G_TEST_DBUS_NONE);
  GDBusConnection* connection_ = nullptr;
};

// Not among the thread tests: the sanitizer cannot see GLib's locks.
TEST(DesktopNotifier, DeliversInOrderOfTimeWhatWasNotCancelled) {
  // Declared first so that the bus is up before the notifier connects and goes down after it.
  NotificationService service;
  DesktopNotifier notifier("Velmora", [](const std::string&) { return ""; });
  notifier.Initialise({{.Id = "waiting"}});
  notifier.SetInFront(false);
  const double now = std::chrono::duration<double>(Worker::Clock::now().time_since_epoch()).count();

  EXPECT_FALSE(notifier.Schedule({"no such channel", "", "other", now}));
  notifier.Schedule({"tomorrow", "", "waiting", now + 86400});
  // Nothing else is delivered until the service has answered for this one.
  notifier.Schedule({"first", "", "waiting", 1});
  const auto last = notifier.Schedule({"third", "", "waiting", now + 0.2});
  // Due at once, yet it can still be withdrawn: the service answers nothing until AwaitCalls runs
  // the main context, and the notifier is held up by the first one until then.
  notifier.Cancel(notifier.Schedule({"cancelled", "", "waiting", now}).value());
  notifier.Schedule({"second", "", "waiting", now + 0.1});
  service.AwaitCalls(3);
  EXPECT_EQ(notifier.LastDelivered(), last);

  notifier.Dismiss(last.value());
  service.AwaitCalls(4);
  // The second was scheduled after the third but is due 0.1 seconds earlier. The close must carry
  // the id that the service gave, 3.
  EXPECT_THAT(service.Calls, testing::ElementsAre("show first", "show second", "show third", "close 3"));
}

}  // namespace
}  // namespace platform
