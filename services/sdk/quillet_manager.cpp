/*
 * Starts the login and the first video load if the SDK layer is already initialised when Init is
 * called, then watches each frame's input for the back key. The flag has_init_ gates both the
 * login and the exit dialog, so it is set before StartLogin, which would otherwise do nothing.
 */
#include "services/sdk/quillet_manager.h"

#include <algorithm>
#include <utility>

#include "services/adverts/ad_manager.h"
#include "services/find_or_create.h"
#include "services/third_plugins_init.h"

namespace velmora {

QuilletManager& QuilletManager::Instance() { return FindOrCreate<QuilletManager>("QuilletManager"); }

void QuilletManager::Init() {
  if (Tessaro::Union::PvxSDK::GetInitState()) InitCompletionHandler();
}

void QuilletManager::InitCompletionHandler() {
  has_init_ = true;
  ADManager::m_ADCtrl().initSuccess = true;
  StartLogin();
  ADManager::Instance().InitLoadAD();
}

void QuilletManager::StartLogin() const {
  if (has_init_) ThirdPluginsInit::Instance().NormalLogin();
}

void QuilletManager::EachFrame() {
  const auto is_back_key = [](const engine::InputEvent& event) {
    return event.Kind == engine::InputEvent::Type::KeyDown && event.Pressed == engine::Key::Escape;
  };
  if (std::ranges::any_of(engine::Current().InputEvents(), is_back_key)) DoExitGame();
}

void QuilletManager::ExitGame(std::function<void()> game_exit_event) {
  if (!has_init_) return;
  // One callback object serves every exit request, so a new request replaces the action of one
  // still open.
  exit_call_back_->gameExitEvent = std::move(game_exit_event);
  QuilletPlayer::PvxSDK().exitGame(exit_call_back_);
}

}  // namespace velmora
