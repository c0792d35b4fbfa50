#include "services/analytics/guest_id.h"
#include "services/config/service_settings.h"
#include "services/sdk/sdk_callback_dispatcher.h"
#include "tests/services/services_test.h"

namespace velmora {
namespace {

using engine::Properties;
using engine::PropertyValue;
using testing::ElementsAre;

class StartUp : public ServicesTest {
 protected:
  void PressEscape() {
    engine::Current().Post({.Kind = engine::InputEvent::Type::KeyDown, .Pressed = engine::Key::Escape});
    Run(0.1);
  }
};

TEST_F(StartUp, StartsEachServiceOnceAndMakesNoRequest) {
  Start();
  // A second Init must not repeat the login or its event.
  ThirdPluginsInit::Instance().Init();
  Run(2);
  EXPECT_EQ(Phone.Sdk().Logins, 1);
  EXPECT_EQ(Phone.Tracker().Named("login").size(), 1u);
  EXPECT_TRUE(ThirdPluginsInit::Instance().hasLogin);
  EXPECT_TRUE(Phone.Crashes().HandlesErrors);
  EXPECT_FALSE(Phone.Crashes().DebugMode);
  EXPECT_TRUE(Phone.Web().Requests.empty());
  EXPECT_FALSE(QQTool::Instance().joinQQGroup());

  PressEscape();
  EXPECT_EQ(Phone.Sdk().ExitDialogs, 1);
}

TEST_F(StartUp, WithoutTheSdkLayerThereIsNoLoginVideoOrExitDialog) {
  Phone.Sdk().Initialised = false;
  Start();
  PressEscape();
  EXPECT_EQ(Phone.Sdk().Logins + Phone.Sdk().VideosRequested + Phone.Sdk().ExitDialogs, 0);

  // Asking outright still reaches the SDK; its state holds back what the game would start by
  // itself.
  ADManager::Instance().ShowAd(ADType::AD_RT, nullptr, nullptr);
  ThirdPluginsInit::Instance().RealNameVerified();
  EXPECT_EQ(Phone.Sdk().VideosRequested, 1);
  EXPECT_EQ(Phone.Sdk().Verifications, 1);
}

TEST_F(StartUp, TheRealNameCheckFollowsOnlyASuccessfulLogin) {
  using enum engine::LoginAnswer::Kind;
  const struct {
    engine::LoginAnswer::Kind Login;
    int State;
    bool Verified;
  } cases[] = {{Success, 0, true}, {Success, -1, false}, {Fail, 1, false}, {Cancel, 1, false}};
  for (const auto& [login, state, verified] : cases) {
    Phone.Sdk().LoginResult.Outcome = login;
    Phone.Sdk().RealNameState = state;
    // Opens the game anew, so that each case gets a login of its own.
    Start();
    EXPECT_EQ(ThirdPluginsInit::Instance().hasLogin, login == Success);
    EXPECT_EQ(ThirdPluginsInit::Instance().hasDoRealName, verified) << "state " << state;
  }
}

TEST_F(StartUp, OnlyASuccessfulVerificationIsPassedOn) {
  Start();
  auto& plugins = ThirdPluginsInit::Instance();
  int told = 0;
  plugins.SetRealNameSuc([&] { ++told; });
  for (const bool verified : {false, true}) {
    // State is -1 both times, so Verified alone decides.
    Phone.Sdk().VerificationResult = {.Verified = verified, .State = -1};
    plugins.RealNameVerified();
    Frame();
    EXPECT_EQ(plugins.hasDoRealName, verified);
  }
  EXPECT_EQ(told, 1);
}

TEST_F(StartUp, QueuedAnswersRunInOrderAndSurviveOneThatThrows) {
  Start();
  std::vector<int> ran;
  const auto later = SdkCallbackDispatcher::OnMainThread([&] { ran.push_back(4); });
  const auto post = SdkCallbackDispatcher::OnMainThread([&](int number) {
    if (number == 2) throw std::runtime_error("bad answer");
    // Called before 3 is noted: run on the spot, 4 would come ahead of 3. It is queued instead and
    // waits for the next frame, even though the queue is just being emptied.
    if (number == 3) later();
    ran.push_back(number);
  });
  const ExpectedError error("bad answer");
  for (const int number : {1, 2, 3}) post(number);
  EXPECT_TRUE(ran.empty());
  Frame();
  EXPECT_THAT(ran, ElementsAre(1, 3));
  Frame();
  EXPECT_THAT(ran, ElementsAre(1, 3, 4));
}

TEST_F(StartUp, AnInstallationRegistersOnceAndKeepsItsGuestId) {
  const auto& tracker = Phone.Tracker();
  Start();
  const std::string id = tracker.DistinctId;
  // The shape is that of a GUID's first 16 characters.
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{2}"));
  EXPECT_EQ(EventLog::Instance().header.at("user_unique_id"), id);

  // Another seed but the same disk: the id must come from what was stored.
  Open(/*seed=*/99);
  EXPECT_EQ(tracker.DistinctId, id);
  EXPECT_EQ(tracker.Named("register").size(), 1u);
  EXPECT_THAT(tracker.Named("login"),
              ElementsAre(Properties{{"first_login", true}}, Properties{{"first_login", false}}));
  EXPECT_EQ(tracker.User.at("total_login"), PropertyValue(2));
  EXPECT_EQ(tracker.Common, (Properties{{"channel", "desktop"}}));
}

TEST_F(StartUp, EachInstallationDrawsAGuestIdOfItsOwnAndLeavesTheDiceAlone) {
  const auto install = [this](const std::string& preferences) {
    // The old game goes before its disk is replaced. Every installation then opens with the same
    // seed.
    Drop();
    Disk = platform::MemoryFiles();
    if (!preferences.empty()) Disk.Write(Device.DataFolder + "/preferences.json", preferences);
    Open(/*seed=*/5);
    return std::pair(Phone.Tracker().DistinctId, engine::Dice().Next());
  };
  const auto [first_id, first_draw] = install("");
  const auto [second_id, second_draw] = install("");
  // The same seed gives different ids, so they are not drawn from the game's dice. The next draw
  // agrees in all three cases, so making or reading an id uses none up.
  EXPECT_NE(second_id, first_id);
  EXPECT_THAT(second_id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]"));

  const auto [kept_id, kept_draw] = install(R"({"openid": "0123abcd-4567-4e"})");
  EXPECT_EQ(kept_id, "0123abcd-4567-4e");
  EXPECT_EQ(second_draw, first_draw);
  EXPECT_EQ(kept_draw, first_draw);
}

TEST(GuestId, AGuidKeepsEveryDrawnBitButTheSixThatMarkItsKind) {
  struct Fixed final : engine::Entropy {
    std::uint64_t Draw() override { return Bits; }
    std::uint64_t Bits = 0;
  };
  const struct {
    std::uint64_t Bits;
    const char* Guid;
  } cases[] = {{0, "00000000-0000-4000-8000-000000000000"},
               {~std::uint64_t{0}, "ffffffff-ffff-4fff-bfff-ffffffffffff"},
               {0x0123456789abcdef, "01234567-89ab-4def-8123-456789abcdef"}};
  // The 64 bits appear twice. From 0123456789abcdef the first half's thirteenth digit, c, gives
  // way to the version, 4. The second half's first digit has its top two bits set to binary 10, so
  // 0 becomes 8 and f becomes b.
  for (const auto& [bits, guid] : cases) {
    Fixed entropy;
    entropy.Bits = bits;
    EXPECT_EQ(NewGuid(entropy), guid);
  }
}

TEST_F(StartUp, GoingToTheBackgroundReportsAndClearsTheCounters) {
  const auto& tracker = Phone.Tracker();
  Start();
  // With the 0.1 seconds of Start this makes 3.6, reported as 3 whole seconds. The 100 seconds
  // away are not counted, so the second report says 0.
  Run(3.5);
  State().TotalCheckLog = 2;
  State().PageDurations = {5, 6, 7};
  StayAway(100);
  StayAway(100);
  EXPECT_THAT(tracker.Named("logout"),
              ElementsAre(Properties{{"online_time", 3}}, Properties{{"online_time", 0}}));
  EXPECT_THAT(tracker.Named("pageDuration_New"),
              ElementsAre(Properties{{"chatDuration", 5}, {"viewDuration", 6}, {"buildDuration", 7}},
                          Properties{{"chatDuration", 0}, {"viewDuration", 0}, {"buildDuration", 0}}));
  // Still 2 after two reports, so the same checks were not counted twice.
  EXPECT_EQ(tracker.User.at("total_checkLogger"), PropertyValue(2));
  EXPECT_EQ(tracker.User.at("cur_chatID"), PropertyValue(Record().CurChatIndex));
}

TEST_F(StartUp, TheChannelTableGivesValuesAndTranslatedLegalTexts) {
  Start();
  const ChannelConfig& table = ChannelConfig::Instance();
  EXPECT_EQ(table.Get(ChannelConfigType::app_name), "Velmora");
  EXPECT_EQ(table.Get(ChannelConfigType::CTKEY), "");
  // Language 2 gives the English texts.
  State().ChangeLanguage(2, false);
  EXPECT_THAT(table.GetText(ChannelConfigType::clause_url), testing::HasSubstr("Privacy"));
  EXPECT_THAT(table.GetText(ChannelConfigType::deal_url), testing::HasSubstr("User agreement"));
}

TEST_F(StartUp, SettingsComeFromTheDataFolderUnlessTheFileIsBad) {
  WriteSettings(R"({"group_key": "https://group.test", "ntp_server": "ntp.test"})");
  Start();
  EXPECT_TRUE(QQTool::Instance().joinQQGroup());
  EXPECT_THAT(Phone.Sdk().GroupsJoined, ElementsAre("https://group.test"));
  EXPECT_EQ(Phone.Tracker().ClockHost, "ntp.test");

  // One value of the wrong type spoils the whole file: the good group_key beside it is not taken
  // either.
  WriteSettings(R"({"group_key": "https://group.test", "ntp_server": 7})");
  const ExpectedError error("services.json");
  Start();
  EXPECT_EQ(ServiceSettings::Instance().GroupKey, "");
}

}  // namespace
}  // namespace velmora
