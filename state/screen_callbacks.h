// The effects that the game state asks of the screen. Each is safe to call while it is not set, and a setter
// replaces what was there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "foundation/action.h"

namespace velmora {

class ScreenCallbacks {
 public:
  using Switch = std::function<void(bool)>;
  using TextAction = std::function<void(const std::string&)>;

  template <class... Args>
  struct Callback : std::function<void(Args...)> {
    using std::function<void(Args...)>::operator=;
    void operator()(Args... args) const {
      if (*this) std::function<void(Args...)>::operator()(args...);
    }
  };

  void SetBtnEffects(Action shake, Action pop, Action push, Action tip, Switch flick) {
    OnBtnShake = std::move(shake);
    OnBtnPop = std::move(pop);
    OnBtnPush = std::move(push);
    OnBtnTip = std::move(tip);
    OnBtnFlick = std::move(flick);
  }
  void SetShowUnlock(std::function<void(bool, bool)> button, Switch window) {
    OnShowUnlockBtn = std::move(button);
    OnShowUnlockWin = std::move(window);
  }
  void SetStarInfo(TextAction action) { OnStarInfoChange = std::move(action); }
  void SetTipInfo(TextAction action) { OnTipInfoChange = std::move(action); }
  void SetTipSlide(Action action) { OnTipSlide = std::move(action); }
  void SetShowDeter(Switch action) { OnCloseDeterBtn = std::move(action); }
  void SetCloseDeterWin(Action action) { OnCloseDeterWin = std::move(action); }
  void SetUIReGraph(Action action) { OnUIReGraph = std::move(action); }
  void SetRevert(Action action) { OnRevert = std::move(action); }
  void SetRstTime(Action action) { OnRstTime = std::move(action); }
  void SetAdvOffLineOpen(std::function<void(bool, std::int64_t)> action) {
    OnAdvOffLineOpen = std::move(action);
  }
  void SetAdvMulOpen(Switch action) { OnAdvMulOpen = std::move(action); }
  void SetAdvBtn(Switch action) { OnAdvBtnOpen = std::move(action); }
  void SetAdvRTOpen(Switch action) { OnAdvRTOpen = std::move(action); }
  void SetCGPlay(Action action) { OnCGPlay = std::move(action); }
  void SetSwitchBuild(Action action) { OnSwitchBuild = std::move(action); }
  void SetFirstCollect(Action action) { OnFirstCollect = std::move(action); }
  void SetAppComment(Action action) { OnAppComment = std::move(action); }
  void SetAchieveNew(Action action) { OnAchieveNew = std::move(action); }
  void SetPrevue(Action action) { OnPrevuePlay = std::move(action); }
  void SetAdvMultEnd(Switch action) { OnAdvMulEnd = std::move(action); }
  void SetAdvUpdate(Action action) { OnAdvUpdate = std::move(action); }
  void SetUnlockAdvUpdate(Action action) { OnUnlockAdvUpdate = std::move(action); }
  void SetInitBulletin(Action action) { OnInitBulletin = std::move(action); }

  // The tap button: shake it, show it, hide it, show the first guide, show or hide the keep-tapping hint.
  Callback<> OnBtnShake;
  Callback<> OnBtnPop;
  Callback<> OnBtnPush;
  Callback<> OnBtnTip;
  Callback<bool> OnBtnFlick;

  Callback<const std::string&> OnStarInfoChange;
  Callback<const std::string&> OnTipInfoChange;
  Callback<> OnTipSlide;
  Callback<> OnSwitchBuild;  // Scroll to the facilities.
  Callback<> OnFirstCollect;
  Callback<> OnAchieveNew;
  Callback<> OnCGPlay;  // An ending has been chosen.
  Callback<> OnAppComment;
  Callback<> OnPrevuePlay;
  Callback<> OnInitBulletin;

  Callback<bool> OnCloseDeterBtn;  // Reset the civilisation menu; true also hides it.
  Callback<> OnCloseDeterWin;
  Callback<> OnRevert;     // The planet is lost: play the way back to the checkpoint.
  Callback<> OnRstTime;    // The checkpoint is restored: the calendar takes its date again,
  Callback<> OnUIReGraph;  // and the whole panel is drawn anew.

  // Advert offers. The first argument shows or hides.
  Callback<bool, bool> OnShowUnlockBtn;  // The second: this is the start-up.
  Callback<bool> OnShowUnlockWin;
  Callback<bool, std::int64_t> OnAdvOffLineOpen;  // The second: the offline gain.
  Callback<bool> OnAdvMulOpen;
  Callback<bool> OnAdvBtnOpen;
  Callback<bool> OnAdvRTOpen;
  Callback<bool> OnAdvMulEnd;  // The multiplier ran out.
  Callback<> OnAdvUpdate;      // The daily quotas were refilled.
  Callback<> OnUnlockAdvUpdate;
};

}  // namespace velmora
