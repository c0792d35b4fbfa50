// The effects viewer, `velmora --scene effects`: steps through the ending effects and the four levels of
// picture quality. Its controls leave while an effect plays, and come back when it is over.
#pragma once

#include <vector>

#include "engine/render/screen_effects.h"
#include "engine/ui/widgets.h"
#include "foundation/action.h"
#include "foundation/singleton.h"

namespace velmora {

class TestUI : public SceneInstance<TestUI> {
 public:
  void Read(const engine::Settings& settings) override;

  void Play();
  void Next();
  // Applies CurState.
  void SwitchPost();

  std::vector<engine::Handle<engine::Node>> inst;  // The effects, in order.
  int CurIndex = 0;
  int CurState = 0;  // The quality level, 0 to 3.
  bool IsTesting = false;
  engine::Handle<engine::ColorGrade> Post_1;
  engine::Handle<engine::Glow> Post_2;
  engine::Handle<engine::CinematicStack> Post_3;

 protected:
  // The effects live on a higher floor. This plays the one on a node, sets it back, and calls `over`.
  virtual void RunEffect(engine::Node& effect, Action over) = 0;

 private:
  void WhenCreated() override;
  void WhenStarted() override;
  void EachFrame() override;

  engine::Node& CurTest() const { return *inst.at(CurIndex); }
  void ShowCurTest();

  engine::Handle<engine::ui::Container> controls_;
  engine::Handle<engine::ui::Button> Btn_Post;
  engine::Handle<engine::ui::Text> Txt;
};

}  // namespace velmora
