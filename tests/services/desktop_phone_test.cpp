// The whole game with the desktop's phone: its own threads, and its sheets pressed by their pixels.
#include "platform/desktop/phone/desktop_phone.h"

#include <thread>

#include "engine/ui/main_stage.h"
#include "engine/ui/widgets.h"
#include "foundation/audio_manager.h"
#include "foundation/util.h"
#include "tests/services/services_test.h"
#include "tests/support/scratch_folder.h"

namespace velmora {
namespace {

using Input = engine::InputEvent;

// Runs the game against a DesktopPhone that answers from threads of its own. Step moves game time,
// and StepUntil adds short real waits for those threads. The order of the members matters: game_
// is destroyed first, then phone_, then the folder it was given.
class DesktopPhoneThreads : public ServicesTest {
 protected:
  DesktopPhoneThreads() { Restart(); }

  void Restart() {
    // The old game ends before the next is built. phone_ and folder_ stay, so what the phone
    // remembers outlives a restart.
    game_.reset();
    game_.emplace(engine::Platform{Time, Disk, Audio, Screen, phone_, Chance, Device}, 1);
    StepUntil(
        [] { return ThirdPluginsInit::Instance().hasLogin && ADManager::m_ADCtrl().isRewardReady(""); });
  }

  // What the desktop's loop does each frame.
  void Step(double seconds = 0) {
    // One frame runs even for 0 seconds. Presence is set before it, so that the game already knows
    // whether a sheet has sent it to the background.
    do {
      phone_.SetPresence(Overlay().SendsGameToBackground(), /*window_focused=*/true);
      Frame();
      Overlay().Update(kFrameSeconds);
    } while ((seconds -= kFrameSeconds) > 0);
  }
  // The millisecond of real time lets the phone's threads answer. Nothing ends the wait if the
  // condition never comes true.
  void StepUntil(const std::function<bool()>& done) {
    while (!done()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
  }

  void Press(const std::string& button) {
    // A sheet that has just opened ignores presses for the rest of a double tap; 0.3 seconds
    // outlasts that.
    Step(0.3);
    engine::ui::Stage& stage = Overlay().GetStage();
    const engine::Vec2 pixel = stage.ScreenCentre(View().Child(button));
    Overlay().Feed({.Kind = Input::Type::PointerDown, .Position = pixel});
    Overlay().Feed({.Kind = Input::Type::PointerUp, .Position = pixel});
    Step(0.05);
  }
  void Escape() {
    const Input key{.Kind = Input::Type::KeyDown, .Pressed = engine::Key::Escape};
    Overlay().IsUp() ? Overlay().Feed(key) : engine::Current().Post(key);
    Step(0.05);
  }

  // As the desktop sends it: to the sheet that is up, or else to the game. Then as long as a quick double
  // tap leaves between its taps.
  void Tap(engine::Vec2 pixel) {
    for (const Input::Type kind : {Input::Type::PointerDown, Input::Type::PointerUp}) {
      const Input input{.Kind = kind, .Position = pixel};
      Overlay().IsUp() ? Overlay().Feed(input) : engine::Current().Post(input);
    }
    Step(0.08);
  }

  static platform::Overlay& Overlay() { return engine::Current().Use<platform::Overlay>(); }
  static engine::ui::Container& View() {
    return Overlay().GetStage().Root().ChildAt<engine::ui::Container>(0);
  }

 private:
  ScratchFolder folder_;
  platform::DesktopPhone phone_{"Velmora", folder_.Path, Util::ToLanguageText};
  std::optional<Game> game_;
};

TEST_F(DesktopPhoneThreads, TheExitDialogQuitsOnlyWhenToldTo) {
  Escape();
  ASSERT_TRUE(Overlay().IsUp());
  EXPECT_EQ(View().Title(), Util::ToLanguageText("tx_Phone_Exit_Title"));
  // Escape on the open dialog counts as staying.
  Escape();
  EXPECT_FALSE(Overlay().IsUp());
  Escape();
  Press("btn_No");
  EXPECT_FALSE(engine::Current().IsQuitting());
  Escape();
  Press("btn_Yes");
  EXPECT_TRUE(engine::Current().IsQuitting());
}

TEST_F(DesktopPhoneThreads, ADoubleTapNeitherLeavesNorAsksAgainThroughTheExitDialog) {
  // Over the game, an entry that asks whether to leave, as the last of the settings does.
  engine::ui::Stage& game = engine::ui::TheStage();
  // With no sheet up, the entry also takes taps at the pixels of the dialog's two buttons.
  auto& entry = game.Root().Add(std::make_unique<engine::ui::Button>(game));
  int asked = 0;
  entry.OnClick = [&](engine::ui::Widget&) {
    ++asked;
    QuilletManager::Instance().DoExitGame();
  };
  Tap(game.ScreenCentre(entry));
  ASSERT_TRUE(Overlay().IsUp());
  const engine::Vec2 leave = Overlay().GetStage().ScreenCentre(View().Child("btn_Yes"));
  const engine::Vec2 stay = Overlay().GetStage().ScreenCentre(View().Child("btn_No"));
  Press("btn_No");

  Step(0.3);
  // The first tap reaches the entry and opens the dialog, raising asked to 2; the second, 0.08
  // seconds later, lands on btn_Yes while the dialog still ignores presses.
  Tap(leave);
  Tap(leave);
  EXPECT_FALSE(engine::Current().IsQuitting());
  Step(0.3);
  // Now the first tap closes the dialog and the second falls to the game, which ignores it for the
  // same reason, so asked stays 2.
  Tap(stay);
  Tap(stay);
  EXPECT_FALSE(Overlay().IsUp());
  EXPECT_EQ(asked, 2);
  Step(0.3);
  Tap(stay);
  EXPECT_EQ(asked, 3) << "the game answers as soon as the dialog has gone";
}

TEST_F(DesktopPhoneThreads, TheExitAnswerArrivesOnTheMainThread) {
  std::optional<std::thread::id> told_on;
  QuilletManager::Instance().ExitGame([&] { told_on = std::this_thread::get_id(); });
  Press("btn_Yes");
  StepUntil([&] { return told_on.has_value(); });
  EXPECT_EQ(told_on, std::this_thread::get_id());
}

TEST_F(DesktopPhoneThreads, AConfirmedNameArrivesOnTheMainThreadAndIsRemembered) {
  std::optional<std::thread::id> told_on;
  ThirdPluginsInit::Instance().onRealNameSuc = [&] { told_on = std::this_thread::get_id(); };
  ThirdPluginsInit::Instance().RealNameVerified();
  Press("btn_No");
  EXPECT_FALSE(ThirdPluginsInit::Instance().hasDoRealName);

  ThirdPluginsInit::Instance().RealNameVerified();
  Press("btn_Yes");
  StepUntil([&] { return told_on.has_value(); });
  EXPECT_EQ(told_on, std::this_thread::get_id());

  Restart();
  // Restart waits for the login and the video but not for the real-name answer. The wait for that
  // is limited to 5000 rounds, so a missing answer fails the test instead of hanging it.
  for (int waited = 0; waited < 5000 && !ThirdPluginsInit::Instance().hasDoRealName; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step();
  }
  EXPECT_TRUE(ThirdPluginsInit::Instance().hasDoRealName);
}

TEST_F(DesktopPhoneThreads, TheInterludeLastsFiveSecondsAndThenRewards) {
  int rewards = 0;
  for (const int expected : {1, 2}) {
    ADManager::Instance().ShowAd(
        ADType::AD_RT, [&] { ++rewards; }, [] { FAIL() << "no video was ready"; });
    // Escape must not cut the video short. Its 0.05 seconds and the 4.7 make 4.75, still inside
    // the five; 0.4 more make 5.15 and end it.
    Escape();
    Step(4.7);
    ASSERT_TRUE(Overlay().IsUp());
    EXPECT_EQ(View().Child<engine::ui::Text>("count").GetText(), "1");
    EXPECT_TRUE(AudioManager::Instance().IsMute);

    Step(0.4);
    EXPECT_FALSE(Overlay().IsUp());
    // The second round needs a new video, so its arrival is awaited along with the reward.
    StepUntil([&] { return rewards == expected && ADManager::m_ADCtrl().isRewardReady(""); });
    EXPECT_FALSE(AudioManager::Instance().IsMute);
  }
}

TEST_F(DesktopPhoneThreads, TheShareSheetsButtonSaysWhatLeavingWouldMean) {
  for (const auto& [wait, caption, outcome] :
       {std::tuple{1.0, "tx_Phone_Share_Cancel", "cancel"}, {3.4, "tx_Phone_Share_Done", "success"}}) {
    std::string seen;
    ShareCtrl::Instance().Do_Share([&] { seen = "success"; }, [&] { seen = "cancel"; },
                                   ShareType::ScreemShare);
    // The caption is read about 1.2 or 3.6 seconds into the share, and Press waits 0.3 more, so
    // the sheet closes at about 1.5 or 3.9: either side of the three seconds that make a share.
    Step(0.2 + wait);
    EXPECT_TRUE(engine::Current().IsPaused());
    EXPECT_EQ(View().Child<engine::ui::Button>("btn_Close").Title(), Util::ToLanguageText(caption));
    Press("btn_Close");
    EXPECT_FALSE(engine::Current().IsPaused());
    EXPECT_EQ(seen, outcome);
  }
}

TEST_F(DesktopPhoneThreads, TheGameMayCloseWhileAnswersAreUnderWay) {
  // Restart ends the game with this sheet open and login answers possibly still on their way; the
  // next game must start without the sheet.
  ThirdPluginsInit::Instance().RealNameVerified();
  for (int i = 0; i < 500; ++i) ThirdPluginsInit::Instance().NormalLogin();
  Restart();
  EXPECT_FALSE(Overlay().IsUp());
}

}  // namespace
}  // namespace velmora
