/*
 * Turns the binding's calls into requests to the engine's SDK layer, and the layer's answers into
 * calls on the game's callback interfaces. A request wraps its callback in a lambda and passes
 * that through SdkCallbackDispatcher::OnMainThread. The lambda owns a shared pointer, so a
 * callback lives on without its caller until the answer has been handled. Login, real-name checks
 * and the exit dialog go straight to the layer. Videos take a longer path: GetADManager gives the
 * manager, its load answer delivers a PvxRewardVideoAd, and SetInteractionCallback connects that
 * video's events to a listener.
 */
#include "services/sdk/pvx_sdk.h"

#include "engine/core/log.h"
#include "engine/phone/phone.h"
#include "services/sdk/sdk_callback_dispatcher.h"

namespace Tessaro::Union {
namespace {

using velmora::SdkCallbackDispatcher;

engine::SdkLayer& Layer() { return engine::Machine().Services.Sdk(); }

// Only PlayError passes the error on; for every other event it is ignored.
void Forward(engine::VideoEvent event, const engine::SdkError& error, IPvxRewardAdInteractionCallback& to) {
  using enum engine::VideoEvent;
  switch (event) {
    case Reward: return to.onReward();
    case Show: return to.OnAdShow();
    case Click: return to.onAdClick();
    case PlayStart: return to.onVideoPlayStart();
    case PlayComplete: return to.onVideoPlayComplete();
    case PlayError: return to.onVideoPlayError(error.Code, error.Message);
    case PlaySkip: return to.onVideoPlaySkip();
    case PlayClose: return to.onVideoPlayClose();
    case LandingPageOpen: return to.onLandingPageOpen();
    case LandingPageClose: return to.onLandingPageClose();
  }
}

// In the order of engine::VideoEvent.
constexpr const char* kEventNames[] = {
    "onReward",         "OnAdShow",        "onAdClick",        "onVideoPlayStart",  "onVideoPlayComplete",
    "onVideoPlayError", "onVideoPlaySkip", "onVideoPlayClose", "onLandingPageOpen", "onLandingPageClose"};

}  // namespace

void PvxRewardVideoAd::SetInteractionCallback(std::shared_ptr<IPvxRewardAdInteractionCallback> callback) {
  // Wrapped once, here, because OnMainThread itself has to be called on the main thread, while the
  // function it returns may be called from any.
  const auto forward = SdkCallbackDispatcher::OnMainThread(
      [callback = std::move(callback)](engine::VideoEvent event, const engine::SdkError& error) {
        Forward(event, error, *callback);
      });
  video_->SetListener([forward](engine::VideoEvent event, const engine::SdkError& error) {
    // Logged on the layer's own thread as the event arrives, so the line can appear a frame before
    // the callback runs. The enum's value is the index into the table: 5 gives "onVideoPlayError".
    engine::LogInfo(kEventNames[static_cast<int>(event)]);
    forward(event, error);
  });
}

void PvxAdManager::LoadRewardVideoAd(std::shared_ptr<IPvxRewardVideoAdCallback> callback, bool hor) {
  const auto answer = [callback = std::move(callback)](std::shared_ptr<engine::RewardVideo> video,
                                                       const engine::SdkError& error) {
    // A null video is what marks a failure; the error is read only then.
    if (video) {
      callback->OnRewardVideoAdLoad(std::make_shared<PvxRewardVideoAd>(std::move(video)));
    } else {
      callback->OnError(error.Code, error.Message);
    }
  };
  source_.Load(hor, SdkCallbackDispatcher::OnMainThread(answer));
}

bool PvxSDK::GetInitState() { return Layer().IsInitialised(); }

void PvxSDK::NormalLogin(std::shared_ptr<IQvoLoginCallBack> callback) {
  // A null callback is refused before the layer is asked, so no login starts.
  if (!callback) return engine::LogError("IPvxLoginCallback can't be null ");
  Layer().Login(SdkCallbackDispatcher::OnMainThread(
      [callback = std::move(callback)](const engine::LoginAnswer& answer) {
        using enum engine::LoginAnswer::Kind;
        switch (answer.Outcome) {
          case Success: return callback->onLoginSuccess();
          case Fail: return callback->onLoginFail(answer.Error.Code, answer.Error.Message);
          // A cancelled login passes on its message but not its code.
          case Cancel: return callback->onLoginCancel(answer.Error.Message);
        }
      }));
}

void PvxSDK::checkRealNameVerified(std::shared_ptr<IQvoCheckRealNameCallBack> callback) {
  Layer().CheckRealName(SdkCallbackDispatcher::OnMainThread(
      [callback = std::move(callback)](int state) { callback->onState(state); }));
}

void PvxSDK::doRealNameVerified(std::shared_ptr<IQvoDoRealNameCallBack> callback) {
  Layer().VerifyRealName(SdkCallbackDispatcher::OnMainThread(
      [callback = std::move(callback)](const engine::VerificationAnswer& answer) {
        if (answer.Verified) {
          callback->onVerifiedSuccess(answer.State);
        } else {
          callback->onVerifiedFail(answer.Error.Code, answer.Error.Message, answer.StopGame);
        }
      }));
}

void PvxSDK::exitGame(std::shared_ptr<IExitCallBack> callback) {
  Layer().ShowExitDialog(
      SdkCallbackDispatcher::OnMainThread([callback = std::move(callback)](engine::ExitAnswer answer) {
        // Every answer other than Game is reported as an exit through the channel.
        if (answer == engine::ExitAnswer::Game) {
          callback->onGameExit();
        } else {
          callback->onChannelExit();
        }
      }));
}

PvxAdManager* PvxSDK::GetADManager() {
  engine::VideoSource* source = Layer().Videos();
  // Made at the first call that finds a video source, then kept, so later calls return the same
  // pointer. It points into this object and must not outlive it.
  if (!ad_manager_ && source != nullptr) ad_manager_.emplace(*source);
  return ad_manager_ ? &*ad_manager_ : nullptr;
}

}  // namespace Tessaro::Union
