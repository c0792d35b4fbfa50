/*
 * Takes the start-up object's switches from the settings and its UI camera from child 1. Scene
 * changes run as a routine spread over several frames. Push notifications are put together here
 * but handed to the SendNotification hook, and nothing is sent while that hook is empty.
 */
#include "foundation/game_manager.h"

#include <array>

#include "engine/assets/scene_load.h"
#include "engine/core/routine.h"
#include "foundation/timer_manager.h"
#include "foundation/util.h"

namespace velmora {
namespace {

engine::Routine LoadScene(int scene_index, Action on_load_complete) {
  constexpr float kLeastSeconds = 3;
  engine::SceneLoad load(scene_index);
  // Both conditions must be met: a load that is ready after 1 second still waits until 3 have
  // passed, and one that needs 5 seconds is activated at about 5.
  for (float waited = 0; load.Progress() < engine::SceneLoad::kReady || waited < kLeastSeconds;) {
    co_await engine::EndOfFrame();
    waited += engine::FrameSeconds();
  }
  load.Activate();
  if (on_load_complete) on_load_complete();
}

}  // namespace

void GameManager::Read(const engine::Settings& settings) {
  settings.Read("IsOpenAdv", IsOpenAdv);
  settings.Read("IsOpenExAdv", IsOpenExAdv);
  settings.Read("IsGM", IsGM);
}

void GameManager::WhenCreated() { Cam_UI = &Owner().Child(1).Require<engine::UiCamera>(); }

void GameManager::PushInfo(PushType type, int time) const {
  struct Push {
    const char *TitleKey, *ContentKey, *Channel;
  };
  // In the order of PushType.
  constexpr auto kPushes = std::to_array<Push>({
      {"tx_Push_Offline_Title", "tx_Push_Offline_Content", "offline_channel"},
      {"tx_Push_Reaping_Title", "tx_Push_Reaping_Content", "waiting_channel"},
      {"tx_Push_Symbiosis_Title", "tx_Push_Symbiosis_Content", "waiting_channel"},
  });
  // A PushType without a row here makes at() throw.
  const Push& push = kPushes.at(static_cast<std::size_t>(type));
  if (!SendNotification) return;
  // The texts are looked up now, in the language current at this call.
  SendNotification({Util::ToLanguageText(push.TitleKey), Util::ToLanguageText(push.ContentKey),
                    TimerManager::GetLocalTime() + time, push.Channel, "icon_0", "icon_1"});
}

void GameManager::SwitchSceneAsync(int scene_index, Action on_load_complete) {
  engine::StartRoutine(this, LoadScene(scene_index, std::move(on_load_complete)));
}

}  // namespace velmora
