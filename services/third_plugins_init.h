// Starts every service once, in a fixed order, and keeps the outcome of the login and of the
// real-name check. All answers arrive on the main thread.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/routine.h"
#include "foundation/singleton.h"

namespace velmora {

class ThirdPluginsInit : public SingletonMono<ThirdPluginsInit> {
 public:
  // Both hold for this run only.
  bool hasLogin = false;
  bool hasDoRealName = false;

  // Runs after a successful verification.
  std::function<void()> onRealNameSuc;
  // Opens the play-time window. No service raises it.
  std::function<void()> OnAntiAddictCall;

  void Init();

  void NormalLogin();
  void CheckRealNameVerified();
  // Opens the SDK layer's verification, whether or not the player is logged in.
  void RealNameVerified();

  void SetRealNameSuc(std::function<void()> action) { onRealNameSuc = std::move(action); }
  void SetAntiAddCall(std::function<void()> action) { OnAntiAddictCall = std::move(action); }

 private:
  void LoginSuc();
  void CheckRealNameEvent(int state);
  void RealNameSuc(int state);

  // The game goes on as it was after either failure.
  static void LoginFail(int /*code*/, const std::string& /*error*/) {}
  static void RealNameFail(int /*code*/, const std::string& /*message*/, bool /*stop_game*/) {}

  // The place for whatever must wait until a second after start-up. Nothing does.
  static void DelayEvent() {}
  static engine::Routine RunDelayEvent();

  bool is_init_ = false;
};

}  // namespace velmora
