// The root of the interface: it loads the UI package, makes panels by name, holds the one that is shown and
// keeps the interface's sounds at the player's volume.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/panel_base.h"
#include "foundation/singleton.h"

namespace engine {
class AudioSource;
class Bundle;
}  // namespace engine

namespace velmora {

class UIManager : public T_SingleTonBase<UIManager> {
 public:
  using PanelMaker = std::function<std::unique_ptr<PanelBase>()>;

  UIManager();

  void Init();
  // Panels live on a higher floor, so each makes itself known before it is shown. Its component in the
  // package has the same name.
  void RegisterPanel(const std::string& panel_name, PanelMaker make);
  // Hides the current panel and shows this one, making it on first use. Throws for an unknown name.
  PanelBase* ShowPanel(const std::string& panel_name);
  void OnAppPause();
  void OnUpdata();

  const std::string UIBundleName = "uipanel";
  const std::string UIPackageName = "MainPackage";
  std::map<std::string, std::unique_ptr<PanelBase>> PanelDic;
  PanelBase* CurPanel = nullptr;
  engine::Bundle* UIBundle = nullptr;
  float DefaultSoundVolume = 0;  // The volume last given to the stage.

 private:
  void PlaySound(const std::string& clip_name, float volume);

  std::map<std::string, PanelMaker> makers_;
  engine::Handle<engine::AudioSource> speaker_;
};

}  // namespace velmora
