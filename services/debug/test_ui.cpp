/*
 * Drives the effects viewer from three buttons. WhenStarted binds them and shows the current
 * effect and quality level. IsTesting ties playback to the controls: Play sets it and hides them,
 * the effect's callback clears it, and EachFrame then shows them again.
 */
#include "services/debug/test_ui.h"

#include <array>

#include "engine/assets/template.h"
#include "engine/ui/main_stage.h"

namespace velmora {
namespace {

struct Level {
  const char* Caption;
  bool Grade, Glow, Stack;
};

// The index is CurState. The top level uses the stack alone and switches the grade and the glow
// off.
constexpr auto kLevels = std::to_array<Level>({
    {"画质:低", false, false, false},
    {"画质:中", true, false, false},
    {"画质:高", true, true, false},
    {"画质:超高", false, false, true},
});

}  // namespace

void TestUI::Read(const engine::Settings& settings) {
  settings.Read("inst", inst);
  settings.Read("Post_1", Post_1);
  settings.Read("Post_2", Post_2);
  settings.Read("Post_3", Post_3);
}

void TestUI::WhenCreated() {
  // The button handlers and the callback in Play reach the viewer through Instance(), so it must
  // be registered before they run.
  BecomeInstance();
  engine::Current().TargetFrameRate = 60;
}

void TestUI::WhenStarted() {
  using namespace engine::ui;
  controls_ = &TheStage().Root().Add(TheStage().Create("ui://debug/effects")).As<Container>();
  Btn_Post = &controls_->Child<Button>("btn_Post");
  Txt = &controls_->Child<Text>("txt_Effect");
  controls_->Child("btn_Play").OnClick = [](Widget&) { Instance().Play(); };
  controls_->Child("btn_Next").OnClick = [](Widget&) { Instance().Next(); };
  Btn_Post->OnClick = [](Widget&) {
    TestUI& viewer = Instance();
    // Wraps after the last level: from 3, (3 + 1) % 4 gives 0.
    viewer.CurState = (viewer.CurState + 1) % std::ssize(kLevels);
    viewer.SwitchPost();
  };
  SwitchPost();
  ShowCurTest();
}

void TestUI::EachFrame() {
  if (!IsTesting) controls_->SetVisible(true);
}

void TestUI::Play() {
  IsTesting = true;
  controls_->SetVisible(false);
  RunEffect(CurTest(), [] { Instance().IsTesting = false; });
}

void TestUI::Next() {
  CurTest().SetActive(false);
  // Needs at least one effect in the list. With three, index 2 is followed by 0.
  CurIndex = (CurIndex + 1) % std::ssize(inst);
  ShowCurTest();
}

void TestUI::ShowCurTest() {
  // Switches every other effect off too, so whatever the scene had active, one remains.
  for (const auto& effect : inst) effect->SetActive(effect == &CurTest());
  Txt->SetText(CurTest().Name);
}

void TestUI::SwitchPost() {
  // CurState is public; a value outside the table leaves the picture and the caption as they are.
  if (CurState < 0 || CurState >= std::ssize(kLevels)) return;
  const Level& level = kLevels[CurState];
  Btn_Post->SetTitle(level.Caption);
  Post_1->SetEnabled(level.Grade);
  Post_2->SetEnabled(level.Glow);
  Post_3->SetEnabled(level.Stack);
}

}  // namespace velmora
