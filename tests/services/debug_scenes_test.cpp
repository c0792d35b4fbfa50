/*
 * Drives the debug scenes as a player would: Game opens a scene by its name, buttons are pressed
 * at their pixels, and the outcome is read from the viewer, the phone's records or the disk.
 * Presses go in as posted pointer events, so they take effect in the frames that Press runs
 * afterwards. A scene name that is not known makes the Game constructor throw.
 */
#include "engine/ui/main_stage.h"
#include "services/debug/test_ui.h"
#include "tests/services/services_test.h"

namespace velmora {
namespace {

class DebugScenes : public ServicesTest {
 protected:
  static engine::ui::Container& View() {
    return engine::ui::TheStage().Root().ChildAt<engine::ui::Container>(0);
  }

  void Press(const std::string& button) {
    using Type = engine::InputEvent::Type;
    const engine::Vec2 pixel = engine::ui::TheStage().ScreenCentre(View().Child(button));
    for (const Type kind : {Type::PointerDown, Type::PointerUp}) engine::Current().Post({kind, pixel});
    Run(0.2);
  }
};

TEST_F(DebugScenes, TheViewerPlaysEachEffectAndBringsItsControlsBack) {
  const Game game(Services(), 1, "effects");
  const TestUI& viewer = TestUI::Instance();
  for (const auto& effect : viewer.inst) {
    EXPECT_TRUE(effect->IsActive());
    EXPECT_EQ(View().Child<engine::ui::Text>("txt_Effect").GetText(), effect->Name);
    Press("btn_Play");
    Run(5);
    EXPECT_FALSE(View().IsVisible());
    // With the five seconds above, an effect has about 45 to end and bring the controls back.
    Run(40);
    ASSERT_TRUE(View().IsVisible());
    Press("btn_Next");
    EXPECT_FALSE(effect->IsActive());
  }
  EXPECT_EQ(viewer.CurIndex, 0);
}

TEST_F(DebugScenes, TheQualityButtonGoesRoundTheFourLevels) {
  const Game game(Services(), 1, "effects");
  const TestUI& viewer = TestUI::Instance();
  std::string seen;
  // Title and switches are noted before each press, so five notes show four levels and the return
  // to the first. The signs stand for Post_1 to Post_3: the third level has the first two on, the
  // fourth has the third alone.
  for (int press = 0; press < 5; ++press, Press("btn_Post")) {
    seen += View().Child<engine::ui::Button>("btn_Post").Title();
    for (const bool on :
         {viewer.Post_1->IsEnabled(), viewer.Post_2->IsEnabled(), viewer.Post_3->IsEnabled()}) {
      seen += on ? '+' : '-';
    }
  }
  EXPECT_EQ(seen, "画质:低---画质:中+--画质:高++-画质:超高--+画质:低---");
}

TEST_F(DebugScenes, TheServiceButtonsWorkWithoutASave) {
  const Game game(Services(), 1, "services");
  Run(0.1);
  for (const char* button : {"btn_Mail", "btn_Group", "btn_Advert", "btn_Share"}) Press(button);
  StayAway(4);
  EXPECT_EQ(Phone.Sdk().GroupsJoined.size(), 1u);
  EXPECT_EQ(Phone.Tracker().Named("adv_End").at(0).at("adv_Source"),
            engine::PropertyValue("AD_DoubleReward"));
  EXPECT_FALSE(View().Child("btn_Share").IsVisible());
  EXPECT_FALSE(Disk.Exists(Device.DataFolder + "/ReadMe.json"));
}

TEST_F(DebugScenes, AnUnknownSceneIsRefused) {
  EXPECT_THROW(Game(Services(), 1, "nowhere"), std::runtime_error);
}

}  // namespace
}  // namespace velmora
