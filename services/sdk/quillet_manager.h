// Finishes the SDK layer's start-up, and opens its exit dialog on the back key. When the layer is not
// initialised there is no login, no video in advance and no exit dialog.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "services/sdk/sdk_callbacks.h"

namespace velmora {

struct ExitCallBack final : Tessaro::Union::IExitCallBack {
  std::function<void()> gameExitEvent;

  void onChannelExit() override {}
  void onGameExit() override {
    if (gameExitEvent) gameExitEvent();
  }
};

class QuilletManager : public engine::Component {
 public:
  static QuilletManager& Instance();

  void Init();
  void DoExitGame() { ExitGame(GameExit); }
  void ExitGame(std::function<void()> game_exit_event);

 private:
  void EachFrame() override;
  void InitCompletionHandler();
  void StartLogin() const;
  // Closing the application is the layer's own business.
  static void GameExit() {}

  bool has_init_ = false;
  std::shared_ptr<ExitCallBack> exit_call_back_ = std::make_shared<ExitCallBack>();
};

}  // namespace velmora
