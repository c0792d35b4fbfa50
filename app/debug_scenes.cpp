/*
 * Registers the components that debug scenes name. DebugSequences runs a shorter start-up and
 * marks it done through InitEnd. EffectsViewer goes in under the name of its base class, so a
 * template that names TestUI gets the viewer.
 */
#include "app/debug_scenes.h"

#include "engine/assets/template.h"
#include "foundation/audio_manager.h"
#include "foundation/game_manager.h"
#include "foundation/language.h"
#include "foundation/res_manager.h"
#include "foundation/ui_manager.h"
#include "scene/effects/fx_base.h"
#include "services/debug/service_tests.h"
#include "services/debug/test_ui.h"
#include "services/third_plugins_init.h"

namespace velmora {
namespace {

// Stands in for Sequences on the start-up object: the services, the interface and the sound, but no game.
class DebugSequences : public engine::Component {
  void WhenStarted() override {
    auto& game = Owner().Require<GameManager>();
    game.BecomeInstance();
    // Fixed levels, because this start-up does not initialise DataManager, where Sequences reads
    // the volumes.
    game.Volumes = {[] { return 0.2f; }, [] { return 0.6f; }};
    ThirdPluginsInit::Instance().Init();
    ResManager::Instance().Init();
    MultiLanguageCtrl::Instance().ChangeLanguagePack(PlatLanguage::en);
    UIManager::Instance().Init();
    AudioManager::Instance().Init(*Owner().Find("Audio"));
    // Game's constructor throws if this is still false after the first frame.
    game.InitEnd = true;
  }
};

class EffectsViewer : public TestUI {
  void RunEffect(engine::Node& node, Action over) override {
    const engine::Handle<FX_Base> effect = &node.Require<FX_Base>();
    effect->IsStart = true;
    // The callback holds its own copies of effect and over, as it may run after this method has
    // returned.
    effect->ShowEffect(true, [effect, over] {
      effect->ShowEffect(false, nullptr);
      over();
    });
  }
};

}  // namespace

void RegisterDebugComponents() {
  engine::RegisterComponent<DebugSequences>("DebugSequences");
  engine::RegisterComponent<EffectsViewer>("TestUI");
  engine::RegisterComponent<Test>("Test");
  engine::RegisterComponent<ADTest>("ADTest");
  engine::RegisterComponent<NetTest>("NetTest");
}

}  // namespace velmora
