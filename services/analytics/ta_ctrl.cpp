/*
 * Prepares the tracker once, then reports the beginning and end of each stretch of play. Init sets
 * the identity and the common properties before CheckRegister sends the first events. RecordTime
 * counts seconds in the background of the game, and WhenPaused reports that count together with
 * the totals kept in DataManager, zeroing each as it is read so that nothing is reported twice.
 */
#include "services/analytics/ta_ctrl.h"

#include <utility>

#include "engine/core/preferences.h"
#include "services/analytics/event_log.h"
#include "services/analytics/guest_id.h"
#include "services/analytics/tracking.h"
#include "services/config/channel_config.h"
#include "services/config/service_settings.h"
#include "state/data_manager.h"

namespace velmora {
namespace {

engine::Properties GetDynamicSuperProperties() { return {}; }

}  // namespace

void TACtrl::Init() {
  if (is_init_) return;
  engine::EventTracker& service = Tracking::Service();
  service.CalibrateClock(ServiceSettings::Instance().NtpServer);
  service.Identify(GetGuestId());
  service.ClearCommonProperties();
  service.EnableAutoEvents(engine::EventTracker::kAppStart | engine::EventTracker::kAppEnd);
  service.SetDynamicProperties(GetDynamicSuperProperties);

  const engine::Properties channel{{"channel", ChannelConfig::Instance().Get(ChannelConfigType::channel)}};
  service.SetCommonProperties(channel);
  service.UserSetOnce(channel);

  engine::StartRoutine(this, RecordTime());
  CheckRegister();
  // WhenPaused reports nothing until this is set.
  is_init_ = true;
}

void TACtrl::CheckRegister() {
  auto& preferences = engine::Current().Use<engine::Preferences>();
  // Read before the block below stores the key, so the login event of a first run still carries
  // true.
  const bool first_login = !preferences.Has("register_time");
  if (first_login) {
    const std::string now = NowText();
    Tracking::Track("register");
    Tracking::UserSetOnce({{"register_time", now}});
    preferences.Set("register_time", now);
  }
  Tracking::Track("login", {{"first_login", first_login}});
  Tracking::UserAdd({{"total_login", 1}});
}

engine::Routine TACtrl::RecordTime() {
  while (true) {
    co_await engine::WaitSeconds(1);
    ++online_time_;
  }
}

void TACtrl::WhenPaused(bool paused) {
  if (!paused || !is_init_) return;
  // Reads and zeroes in one step: after 90 counted seconds the report says 90, and the next
  // stretch starts from 0.
  const int seconds = std::exchange(online_time_, 0);
  Tracking::Track("logout", {{"online_time", seconds}});
  EventLog::Instance().SendEvent("brakka_game_logout", {{"onlinetime", seconds}});

  DataManager& state = DataManager::Instance();
  // The logout events above go out even without a save; everything below reads or accompanies one.
  if (!state.CurData) return;
  Tracking::UserSet({{"last_login_time", NowText()}, {"cur_chatID", state.CurData->CurChatIndex}});
  if (state.TotalCheckLog != 0)
    Tracking::UserAdd({{"total_checkLogger", std::exchange(state.TotalCheckLog, 0)}});
  // Takes all three page times and leaves zeroed ones behind, so the next report covers only the
  // time after this pause.
  const auto [chat, view, build] = std::exchange(state.PageDurations, {});
  Tracking::Track("pageDuration_New",
                  {{"chatDuration", chat}, {"viewDuration", view}, {"buildDuration", build}});
}

}  // namespace velmora
