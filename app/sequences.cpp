/*
 * Runs the game from one component. WhenStarted links the state to the scene and the services,
 * brings up the managers one after another and sets InitEnd last; EachFrame does nothing before
 * that. WhenPaused needs the CurData of DataManager and does nothing without it.
 */
#include "app/sequences.h"

#include "foundation/audio_manager.h"
#include "foundation/game_manager.h"
#include "foundation/res_manager.h"
#include "foundation/tables/sensitive_word.h"
#include "foundation/timer_manager.h"
#include "foundation/ui_manager.h"
#include "scene/cam_manager.h"
#include "scene/model_manager.h"
#include "scene/scene_setup.h"
#include "screen/flow_path.h"
#include "services/analytics/service_analytics.h"
#include "services/notifications/notification_console.h"
#include "services/third_plugins_init.h"
#include "state/data_manager.h"

namespace velmora {
namespace {

constexpr int kFramesPerSecond = 45;
// At 45 frames a second a frame lasts about 22 ms, slightly longer than one tick.
constexpr int kTickMilliseconds = 20;
// Indexes of the start-up object's children. Reordering those children in the scene needs the same
// change here.
constexpr int kPoolChild = 2, kAudioChild = 3;

// Fills in the ways by which the lower floors reach the upper ones.
void ConnectFloors(GameManager& game) {
  DataManager::Instance().SetScene(MakeSceneLink());
  DataManager::Instance().SetAnalytics(std::make_unique<ServiceAnalytics>());
  game.SendNotification = [](const LocalNotification& note) {
    NotificationConsole::Instance().SendNotification(note.Title, note.Body, note.DeliveryTime, std::nullopt,
                                                     /*reschedule=*/false, note.ChannelId, note.SmallIcon,
                                                     note.LargeIcon);
  };
  // Each call looks CurData up afresh, so the volumes follow a change or a replacement of it.
  // CurData must be set before either function is called.
  game.Volumes = {[] { return DataManager::Instance().CurData->MusicVolume; },
                  [] { return DataManager::Instance().CurData->AudioVolume; }};
}

}  // namespace

void Sequences::WhenStarted() {
  auto& game = Owner().Require<GameManager>();
  game.BecomeInstance();
  ConnectFloors(game);
  engine::Machine().Screen.KeepAwake();
  EventLog::Instance();
  ThirdPluginsInit::Instance().Init();
  engine::Current().TargetFrameRate = kFramesPerSecond;
  ResManager::Instance().Init();
  TimerManager::Instance().Init(kTickMilliseconds);
  DataManager::Instance().Init();
  UIManager::Instance().Init();
  // The flow starts once the state and the interface have been initialised, but before the sound,
  // the camera and the models. What it does at once cannot count on those three.
  FlowPathManager::Instance().RunFlowPath(FlowPathName::FlowPath_GameMain);
  AudioManager::Instance().Init(Owner().Child(kAudioChild));
  CamManager::Instance().Init();
  ModelManager::Instance().Init();
  SensitiveWordDBModel::Instance().Init();
  game.Pool = &Owner().Child(kPoolChild);
  // Stays last, because it opens EachFrame, which updates the managers initialised above.
  game.InitEnd = true;
}

// The screen comes before the game state, so it shows what the frame before worked out.
void Sequences::EachFrame() {
  if (!GameManager::Instance().InitEnd) return;
  TimerManager::Instance().TimerUpdata();
  if (FlowPathBase* flow = FlowPathManager::Instance().CurFlow()) flow->Updata();
  DataManager::Instance().OnUpdata();
  UIManager::Instance().OnUpdata();
  AudioManager::Instance().OnUpdata();
  CamManager::Instance().OnUpdata();
  ModelManager::Instance().OnUpdata();
}

// Coming back only calls OfflineEarnings. Going away calls ChoseOutLine first and reads OutTime
// afterwards, so the pushed number includes any change made there.
void Sequences::WhenPaused(bool paused) {
  DataManager& state = DataManager::Instance();
  if (!state.CurData) return;
  if (!paused) return state.OfflineEarnings();
  state.ChoseOutLine();
  UIManager::Instance().OnAppPause();
  GameManager::Instance().PushInfo(PushType::Offline, static_cast<int>(state.CurData->OutTime));
}

}  // namespace velmora
