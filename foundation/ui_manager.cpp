#include "foundation/ui_manager.h"

#include <stdexcept>

#include "engine/ui/main_stage.h"
#include "foundation/audio_manager.h"
#include "foundation/res_manager.h"

namespace velmora {

namespace ui = engine::ui;

// The stage is made first, so that it outlives the panels.
UIManager::UIManager() {
  ui::MainStage& stage = ui::TheStage();
  // Always upright: in a wide window the panel stands whole in the middle.
  stage.SetDesignSize({1080, 1920});
  stage.OnResize = [this] {
    if (CurPanel) CurPanel->FitScreen();
  };
  stage.OnSound = [this](const std::string& clip_name, float volume) { PlaySound(clip_name, volume); };
}

void UIManager::Init() {
  CurPanel = nullptr;
  PanelDic.clear();
  UIBundle = ResManager::Instance().LoadAssetBundle(UIBundleName);
  if (UIBundle) ui::TheStage().SetPackage(std::make_shared<ui::Package>(*UIBundle));
  OnUpdata();
}

void UIManager::RegisterPanel(const std::string& panel_name, PanelMaker make) {
  makers_[panel_name] = std::move(make);
}

PanelBase* UIManager::ShowPanel(const std::string& panel_name) {
  if (!makers_.contains(panel_name)) throw std::invalid_argument("there is no panel " + panel_name);
  if (CurPanel) CurPanel->HidePanel();
  std::unique_ptr<PanelBase>& panel = PanelDic[panel_name];
  if (!panel) panel = makers_[panel_name]();
  CurPanel = panel.get();
  CurPanel->ShowPanel(UIPackageName, panel_name);
  return CurPanel;
}

void UIManager::OnAppPause() {
  if (CurPanel) CurPanel->OnAppPause();
}

void UIManager::OnUpdata() {
  DefaultSoundVolume = AudioManager::Instance().EffectVolume();
  ui::TheStage().SoundVolume = DefaultSoundVolume;
}

// Buttons have a source of their own, so that a click never cuts off a page's or a purchase's sound.
void UIManager::PlaySound(const std::string& clip_name, float volume) {
  if (!speaker_)
    speaker_ = &engine::GetOrAddComponent<engine::AudioSource>(engine::SceneRoot().AddChild("UISound"));
  speaker_->Clip = AudioManager::GetClip(clip_name);
  speaker_->SetVolume(volume);
  speaker_->Play();
}

}  // namespace velmora
