/*
 * Checks the panels, the components that swap texts and pictures by language, and the frame rate
 * overlay. Panels are registered by name with a factory and get their look from the component of
 * the same name in MainPackage. The replacers work on a node that carries both the element to
 * change and the replacer, and take their key either from the node's name or from doSet. Language
 * changes go through MultiLanguageCtrl, to which the replacers react.
 */
#include "engine/ui/main_stage.h"
#include "foundation/audio_manager.h"
#include "foundation/fps_logger.h"
#include "foundation/replacers.h"
#include "foundation/ui_manager.h"
#include "foundation/util.h"
#include "tests/foundation/foundation_test.h"

namespace velmora {
namespace {

namespace ui = engine::ui;

struct NotingPanel : PanelBase {
  void Init() override { Calls += "init "; }
  void ResetPanel() override { Calls += "reset "; }
  void OnAppPause() override { Calls += "pause "; }

  std::string Calls;
};

class Panels : public FoundationTest {
 protected:
  Panels() {
    // The volume sources are set before the audio manager starts, and a music volume of 0 keeps
    // them apart from the 0.6 for effects seen on the stage.
    GameManager::Instance().Volumes = {[] { return 0.f; }, [] { return 0.6f; }};
    AudioManager::Instance().Init(GameManager::Instance().Owner().Child(3));
    manager.Init();
    ui::TheStage().SetPackage(std::make_shared<ui::Package>(
        "<package name='MainPackage'><component id='A'/><component id='B'/></package>"));
    for (const char* name : {"A", "B"})
      manager.RegisterPanel(name, [] { return std::make_unique<NotingPanel>(); });
  }

  UIManager& manager = UIManager::Instance();
};

TEST_F(Panels, APanelIsBuiltOnceAndOnlyTheCurrentOneIsOnTheStage) {
  // There is no current panel yet, so this pause must pass without reaching anyone.
  manager.OnAppPause();
  auto* a = static_cast<NotingPanel*>(manager.ShowPanel("A"));
  const ui::Container* component = a->CMP;
  const PanelBase* b = manager.ShowPanel("B");
  EXPECT_FALSE(component->IsShown());
  EXPECT_EQ(manager.ShowPanel("A"), a);
  manager.OnAppPause();
  // The second showing resets the same panel instead of building it again, and the single pause
  // came while it was current.
  EXPECT_EQ(a->Calls, "init reset pause ");
  EXPECT_EQ(a->CMP, component);
  EXPECT_TRUE(component->IsShown());
  EXPECT_FALSE(b->CMP->IsShown());

  // An unknown name throws before the current panel is given up.
  EXPECT_THROW(manager.ShowPanel("C"), std::invalid_argument);
  EXPECT_EQ(manager.CurPanel, a);
}

TEST_F(Panels, ThePanelFollowsTheScreensShape) {
  // The panel is 1080 wide and centred on wider screens. For 1536 by 2048 the stage is 1440 by
  // 1920, which leaves 180 on either side; for 1920 by 960 it is 3840 wide, which leaves 1380. The
  // tallest screen also loses a strip of 95 at the top.
  const std::pair<glm::ivec2, ui::Rect> cases[] = {
      {{1080, 2400}, {{0, 95}, {1080, 2400}}},  {{1080, 2160}, {{0, 0}, {1080, 2160}}},
      {{540, 960}, {{0, 0}, {1080, 1920}}},     {{1536, 2048}, {{180, 0}, {1260, 1920}}},
      {{1920, 960}, {{1380, 0}, {2460, 1920}}},
  };
  ui::Container& panel = *manager.ShowPanel("A")->CMP;
  for (const auto& [pixels, expected] : cases) {
    Screen.Pixels = pixels;
    Frame();
    EXPECT_LT(glm::distance(panel.Bounds().Min, expected.Min), 0.01f) << pixels.x << "x" << pixels.y;
    EXPECT_LT(glm::distance(panel.Bounds().Max, expected.Max), 0.01f) << pixels.x << "x" << pixels.y;
  }
}

TEST_F(Panels, ButtonSoundsFollowMuting) {
  EXPECT_EQ(ui::TheStage().SoundVolume, 0.6f);
  for (const bool muted : {true, false}) {
    AudioManager::Instance().SetMute(muted);
    // The stage learns of the mute only through this update.
    manager.OnUpdata();
    EXPECT_EQ(ui::TheStage().SoundVolume, muted ? 0 : 0.6f);
  }
}

class Replacers : public FoundationTest {
 protected:
  template <class Element, class Replacer>
  Replacer& Make(const std::string& name) {
    engine::Node& node = engine::SceneRoot().AddChild(name);
    // The element comes first because the replacer looks for its target on its own node.
    engine::GetOrAddComponent<Element>(node);
    return engine::GetOrAddComponent<Replacer>(node);
  }
  static void Speak(PlatLanguage language) { MultiLanguageCtrl::Instance().ChangeLanguagePack(language); }
};

TEST_F(Replacers, ATextFollowsTheLanguageOnlyWhileItsReplacerRuns) {
  auto& replacer = Make<ui::SceneText, TextReplace>("tx_PanelMain_Set");
  const ui::Text& text = replacer.m_target->Get();
  EXPECT_EQ(text.GetText(), "设置");
  Speak(PlatLanguage::en);
  EXPECT_EQ(text.GetText(), "Settings");
  // Once disabled, the replacer leaves the text in the last language it saw, but hiding the node
  // still hides the text.
  replacer.SetEnabled(false);
  Speak(PlatLanguage::zh_CN);
  EXPECT_EQ(text.GetText(), "Settings");
  replacer.Owner().SetActive(false);
  EXPECT_FALSE(text.IsShown());
}

TEST_F(Replacers, AKeyFromTheCodeIsFormattedOnlyWhenThereAreArguments) {
  Speak(PlatLanguage::en);
  auto& replacer = Make<ui::SceneText, CodeTextReplace>("any");
  replacer.doSet("tx_UIAdvertising_RTTimer", {"7"});
  EXPECT_EQ(replacer.m_target->Get().GetText(), "7 s");
  // Without arguments the text is shown as stored, with its place left open.
  replacer.doSet("tx_UIAdvertising_RTTimer");
  EXPECT_EQ(replacer.m_target->Get().GetText(), "{0} s");
}

TEST_F(Replacers, PicturesAreFoundByTheNodesNameOrByTheCodesKey) {
  // The entry is put straight into the current language's picture table, so both ways of finding
  // it must end at the same picture.
  MultiLanguageCtrl::Instance().cur_languageIPack["logo"] = "pictures/company.png";
  auto& by_code = Make<ui::SceneImage, CodeImgReplace>("any");
  EXPECT_EQ(by_code.m_target->Get().GetPicture(), nullptr);
  by_code.doSet("logo");
  ASSERT_NE(by_code.m_target->Get().GetPicture(), nullptr);
  auto& by_name = Make<ui::SceneImage, ImgReplace>("logo");
  EXPECT_EQ(by_name.m_target->Get().GetPicture(), by_code.m_target->Get().GetPicture());
}

TEST_F(Replacers, WithoutATargetThereIsOnlyALineInTheLog) {
  std::string logged;
  const engine::LogListener listener([&](engine::LogLevel, std::string_view line) { logged = line; });
  // The node carries an image where a text is wanted. The listener keeps the last line only, so
  // the complaint has to be the last thing logged.
  Make<ui::SceneImage, TextReplace>("tx_PanelMain_Set");
  EXPECT_EQ(logged, "该物体上无目标组件");
}

TEST_F(Panels, TheFrameRateOverlayAveragesOverItsIntervalAndStaysOnTop) {
  auto& logger = engine::GetOrAddComponent<T_FPSLogger>(engine::SceneRoot().AddChild("FPS"));
  logger.IsSetFPS60 = true;
  engine::Current().TargetFrameRate = 45;
  manager.ShowPanel("A");
  // Sixteen frames of 0.125 make exactly 2 seconds, and the text has not changed yet. The next
  // frame closes the interval: 17 frames in 2.125 seconds are 8 a second.
  Run(2, 0.125f);
  EXPECT_EQ(logger.Get().GetText(), "FPS: 0.00");
  Frame(0.125f);
  EXPECT_EQ(logger.Get().GetText(), "FPS: 8.00");
  EXPECT_EQ(engine::Current().TargetFrameRate, 60);
  // The panel was shown after the overlay was made, yet the overlay must be the later child and so
  // drawn over it.
  EXPECT_EQ(&ui::TheStage().Root().ChildAt(1), &logger.Get());
}

}  // namespace
}  // namespace velmora
