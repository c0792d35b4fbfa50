/*
 * Checks two ways of telling the player something: local notifications, read from a recording
 * notifier, and notices that arrive as JSON and land in the DataManager. SetAway plays leaving and
 * returning, which schedules, cancels and clears notifications. Notices are built with windows
 * relative to the test clock, so moving it by a second can open one and close another.
 */
#include "engine/core/format.h"
#include "foundation/game_manager.h"
#include "foundation/util.h"
#include "services/notifications/notification_console.h"
#include "tests/services/services_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Notifications : public ServicesTest {
 protected:
  void SetAway(bool away) {
    engine::Current().SetPaused(away);
    engine::Current().SetFocused(!away);
  }
  std::vector<std::string> PendingGroups() const {
    std::vector<std::string> groups;
    for (const auto& [id, notification] : Notifier.Pending) groups.push_back(notification.Group);
    return groups;
  }

  platform::RecordingNotifier& Notifier = Phone.Notifications();
};

TEST_F(Notifications, ComingBackCancelsTheOfflineOneAndKeepsTheWait) {
  Start();
  GameManager::Instance().PushInfo(PushType::Reaping, 600);
  SetAway(true);
  ASSERT_THAT(PendingGroups(), ElementsAre("waiting_channel", "offline_channel"));
  // Ids follow the order of scheduling: the wait was asked for first and is 1, the offline one
  // came with going away and is 2.
  EXPECT_NEAR(Notifier.Pending.at(1).DeliveryTime, Time.UtcSeconds() + 600, 0.01);
  EXPECT_NEAR(Notifier.Pending.at(2).DeliveryTime, Time.UtcSeconds() + Record().OutTime, 0.01);
  EXPECT_EQ(Notifier.Pending.at(2).Title, Util::ToLanguageText("tx_Push_Offline_Title"));

  SetAway(false);
  EXPECT_THAT(PendingGroups(), ElementsAre("waiting_channel"));
}

TEST_F(Notifications, ComingBackAfterTheDeliveryClearsTheTray) {
  Start();
  SetAway(true);
  // No wait was pushed here, so 1 is the offline one.
  Notifier.Deliver(1);
  ASSERT_EQ(Notifier.Tray.size(), 1u);
  SetAway(false);
  EXPECT_TRUE(Notifier.Tray.empty());
}

TEST_F(Notifications, OneWithoutAChannelIsFiledAsOfflineButNotWithdrawn) {
  Start();
  NotificationConsole::Instance().SendNotification("t", "b", Time.LocalNow() + 5, 3, false, "", "", "");
  // Turned off once the message is already pending. Its empty channel has become offline_channel,
  // the group that the offline reminder also uses.
  Notifier.Available = false;
  SetAway(true);
  SetAway(false);
  EXPECT_THAT(PendingGroups(), ElementsAre("offline_channel"));
}

class Notices : public ServicesTest {
 protected:
  // The window is in seconds from now.
  std::string Notice(int id, int from, int to, bool forever = false) {
    const auto now = static_cast<std::int64_t>(Time.UtcSeconds());
    return engine::Format(
        R"({{"id": {0}, "title": "t", "start_time": {1}, "end_time": {2}, "is_forever": {3}}})", id,
        now + from, now + to, forever ? "true" : "false");
  }
  static std::vector<int> Shown() {
    std::vector<int> ids;
    for (const BulletinInfo& info : State().AllBulletinInfo) ids.push_back(info.ID);
    EXPECT_EQ(ids.size(), State().AllBulletinData.size());
    return ids;
  }
};

TEST_F(Notices, FollowTheirWindowsUnlessMarkedForever) {
  Start();
  int told = 0;
  State().SetInitBulletin([&] { ++told; });
  const std::string mail = "[" + Notice(1, 0, 0) + "," + Notice(2, -9, -5, true) + "," + Notice(3, 1, 9) +
                           "," + Notice(4, -9, 9) + "]";
  State().GetBulletinSuc(mail);
  // Both ends of a window count: notice 1 starts and ends now and is shown. A second later it has
  // gone, and 3 joins behind the two that stayed, not at its place in the mail.
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 4));
  Time.Jump(1);
  State().GetBulletinSuc(mail);
  EXPECT_THAT(Shown(), ElementsAre(2, 4, 3));
  EXPECT_EQ(told, 2);
}

TEST_F(Notices, MailThatIsNotOneArrayOfNoticesChangesNothing) {
  Start();
  const ExpectedError error("notices cannot be read");
  const std::string good = Notice(1, -5, 5);
  // Text after the array, a bad entry behind a good one, a bare object and an unclosed array. The
  // second shows that one bad entry costs the whole mail.
  for (const std::string& mail :
       {R"([], "package": [)" + good + "]", "[" + good + R"(, {"id": "two"}])", good, "[" + good}) {
    State().GetBulletinSuc(mail);
  }
  EXPECT_EQ(error.Count(), 4);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(Notices, TheTestFileGoesByWindowsAlone) {
  Start();
  State().TestData();
  // Notice 1 is marked forever but its window has passed: mail would show it, the file does not.
  Disk.Write(Device.AssetFolder + "/test.json", "[" + Notice(1, -9, -5, true) + "," + Notice(2, -5, 5) + "]");
  State().TestData();
  EXPECT_THAT(Shown(), ElementsAre(2));
}

}  // namespace
}  // namespace velmora
