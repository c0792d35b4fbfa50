// The player's login and real-name calls.
#include <utility>

#include "engine/core/format.h"
#include "services/sdk/quillet_player.h"

namespace velmora {
namespace {

using namespace Tessaro::Union;

// Carries the caller's two actions to the answer. Each is tested before use, since calling an
// empty std::function throws.
struct PvxLoginCallback final : IQvoLoginCallBack {
  std::function<void()> SucEvent;
  QuilletPlayer::LoginFailure FailEvent;

  void onLoginSuccess() override {
    engine::LogInfo("Quillet: onLoginSuccess");
    if (SucEvent) SucEvent();
  }
  void onLoginFail(int code, const std::string& error) override {
    engine::LogInfo("Quillet: onLoginFail");
    if (FailEvent) FailEvent(code, error);
  }
  // A cancelled login is only logged: neither SucEvent nor FailEvent runs, so a caller must not
  // wait for one of them.
  void onLoginCancel(const std::string& /*error*/) override { engine::LogInfo("Quillet: onLoginCancel"); }
};

struct CheckRealNameCallBack final : IQvoCheckRealNameCallBack {
  explicit CheckRealNameCallBack(QuilletPlayer& player) : Player(player) {}

  // A reference, not ownership: the player has to be alive when the answer comes.
  QuilletPlayer& Player;
  std::function<void(int)> ResEvent;

  void onState(int state) override {
    Player.Log(engine::Format("heckRealName :{0}", state));
    if (ResEvent) ResEvent(state);
  }
};

struct RealNameVerifiedCallback final : IQvoDoRealNameCallBack {
  explicit RealNameVerifiedCallback(QuilletPlayer& player) : Player(player) {}

  QuilletPlayer& Player;
  std::function<void(int)> SucEvent;
  QuilletPlayer::VerificationFailure FailEvent;

  void onVerifiedSuccess(int state) override {
    Player.Log(engine::Format("RealNameVerified succ state:{0}", state));
    if (SucEvent) SucEvent(state);
  }
  void onVerifiedFail(int code, const std::string& message, bool stop_game) override {
    Player.Log(engine::Format("RealNameVerified OnFail:{0},errmsg:{1}", code, message));
    // The stop_game flag is neither logged nor acted on here; whoever supplied FailEvent decides
    // what to do with it.
    if (FailEvent) FailEvent(code, message, stop_game);
  }
};

}  // namespace

// Each call makes a new callback object, so logins that overlap keep their own actions. The local
// pointer may go at the end, because the binding's lambda holds another.
void QuilletPlayer::DoNormalLogin(std::function<void()> suc, LoginFailure fail) {
  const auto callback = std::make_shared<PvxLoginCallback>();
  callback->SucEvent = std::move(suc);
  callback->FailEvent = std::move(fail);
  PvxSDK().NormalLogin(callback);
}

// The state reaches the action as the layer gave it, without being interpreted here.
void QuilletPlayer::CheckRealNameVerified(std::function<void(int)> result) {
  const auto callback = std::make_shared<CheckRealNameCallBack>(*this);
  callback->ResEvent = std::move(result);
  PvxSDK().checkRealNameVerified(callback);
}

// One of the two actions at most runs for an answer: suc receives the state, fail the code, the
// message and the stop flag.
void QuilletPlayer::DoRealNameVerified(std::function<void(int)> suc, VerificationFailure fail) {
  const auto callback = std::make_shared<RealNameVerifiedCallback>(*this);
  callback->SucEvent = std::move(suc);
  callback->FailEvent = std::move(fail);
  PvxSDK().doRealNameVerified(callback);
}

}  // namespace velmora
