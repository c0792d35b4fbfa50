// The component on the start-up object. It holds the switches and references that every floor reads;
// the sequences that it stands for (start-up, frame, pause) are in app/.
//
// The start-up object's children: 1 the UI camera, 2 the pool root, 3 the audio root.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/ui/ui_camera.h"
#include "foundation/action.h"
#include "foundation/singleton.h"

namespace velmora {

// The player's volume settings, from 0 to 1, as they are at the moment of asking.
struct SoundSettings {
  std::function<float()> MusicVolume;
  std::function<float()> AudioVolume;
};

// It has no badge number and is not scheduled again.
struct LocalNotification {
  std::string Title, Body;
  engine::DateTime DeliveryTime;
  std::string ChannelId, SmallIcon, LargeIcon;
};

enum class PushType { Offline, Reaping, Symbiosis };

class GameManager : public SceneInstance<GameManager> {
 public:
  using SceneInstance::BecomeInstance;

  // Calls the player back in `time` seconds.
  void PushInfo(PushType type, int time) const;
  // Changes the scene, no sooner than three seconds from now.
  void SwitchSceneAsync(int scene_index, Action on_load_complete);

  // Hooks for development builds. The first marks progress and writes nothing.
  static void EditorLog(std::string_view /*info*/) {}
  static void ProfileTest(std::string_view /*label*/, const Action& action) { action(); }

  void Read(const engine::Settings& settings) override;

  engine::Handle<engine::Node> Pool;        // The parent of every pooled object.
  engine::Handle<engine::UiCamera> Cam_UI;  // Off while a share runs.
  bool IsOpenAdv = true;                    // Adverts are offered.
  bool IsOpenExAdv = false;                 // They are also offered unasked.
  bool IsGM = false;                        // The debug buttons show.
  bool InitEnd = false;                     // Start-up has finished.

  // The ways upward, which app/ fills in.
  SoundSettings Volumes;
  std::function<void(const LocalNotification&)> SendNotification;

 private:
  void WhenCreated() override;
};

}  // namespace velmora
