/*
 * Checks the lifetime of singletons, the timed scene switch and push notifications. Small
 * singleton types made for the tests record their own creation, updates and end, so that the order
 * can be read afterwards.
 */
#include <gmock/gmock.h>

#include "engine/assets/scene_load.h"
#include "foundation/util.h"
#include "tests/foundation/foundation_test.h"

namespace velmora {
namespace {

template <char kLetter>
struct Manager : T_SingleTonBase<Manager<kLetter>> {
  // Farewells must point to a living string before the engine is replaced, since the destructor
  // writes through it.
  ~Manager() { *Farewells += kLetter; }
  std::string* Farewells = nullptr;
};

struct Watcher : SingletonMono<Watcher> {
  // Instance is called while the component is still waking up, so it must already be registered by
  // then; otherwise it could not find itself.
  void OnAwake() override { Instance().IsAwake = true; }
  void OnUpdate() override { ++Frames; }
  bool IsAwake = false;
  int Frames = 0;
};

using Managers = FoundationTest;

TEST_F(Managers, EndWithTheEngineNewestFirst) {
  std::string farewells;
  Manager<'a'>::Instance().Farewells = &farewells;
  Manager<'b'>::Instance().Farewells = &farewells;
  NewEngine();
  EXPECT_EQ(farewells, "ba");
  EXPECT_EQ(GameManager::InstanceOrNull(), nullptr);
}

TEST_F(Managers, AComponentSingletonIsMadeAnewOnceDestroyed) {
  EXPECT_EQ(Watcher::Instance().Owner().Name, "Watcher");
  Frame();
  EXPECT_EQ(Watcher::Instance().Frames, 1);
  Watcher::Instance().Owner().Destroy();
  // The call after Destroy makes a fresh component, which is why the frame count is back at 0
  // though OnAwake has run again.
  EXPECT_EQ(Watcher::Instance().Frames, 0);
  EXPECT_TRUE(Watcher::Instance().IsAwake);
}

TEST_F(Managers, ASceneSwitchTakesThreeSecondsAndSparesTheSingletons) {
  engine::Current().Use<engine::SceneList>().Files = {"start_up.xml"};
  // A handle turns false once its object is gone, so it can tell survival from a new instance.
  const engine::Handle<Watcher> watcher = &Watcher::Instance();
  bool loaded = false;
  GameManager::Instance().SwitchSceneAsync(0, [&] { loaded = true; });
  Run(2.9);
  EXPECT_FALSE(loaded);
  Run(0.2);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(GameManager::InstanceOrNull(), nullptr);
  EXPECT_TRUE(watcher);
}

TEST_F(Managers, ANotificationGoesOutOnItsChannelAtItsTime) {
  LocalNotification sent;
  GameManager::Instance().SendNotification = [&](const LocalNotification& notification) {
    sent = notification;
  };
  GameManager::Instance().PushInfo(PushType::Reaping, 600);
  EXPECT_EQ(sent.Title, Util::ToLanguageText("tx_Push_Reaping_Title"));
  EXPECT_EQ(sent.Body, Util::ToLanguageText("tx_Push_Reaping_Content"));
  EXPECT_EQ(sent.ChannelId, "waiting_channel");
  // No frame passes between sending and checking, so the difference is the delay itself.
  EXPECT_EQ(sent.DeliveryTime - Time.LocalNow(), 600);
}

}  // namespace
}  // namespace velmora
