/*
 * Turns taps and holds of the crank into calls of DataInstance.ClickAdd, and draws the two
 * assembly bars. A tap runs through CenterBtnClick, while a hold only sets BtnTouched, which
 * Update reads through RepeatWhileHeld to start and stop a repeating task. The constructor hands
 * callbacks to DataInstance and ModelManager, and through these the game state shows, hides and
 * shakes the crank and moves the bars. In the last projects Update moves the same bars itself,
 * from the energy gained.
 */
#include "screen/crank_view.h"

#include "engine/core/engine.h"
#include "foundation/audio_manager.h"
#include "scene/model_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "screen/reports.h"

namespace velmora {
namespace {

constexpr int kCrankRow = 3;  // The chat row that brings the button in.
constexpr float kHoldSeconds = 1;
constexpr double kRepeatSeconds = 0.5;

constexpr int kFleeProject = 65;
constexpr int kFleeRow = 4504;
constexpr int kStandProject = 66;
constexpr int kStandRow = 4513;
constexpr float kLastTurns = 42;

}  // namespace

CrankView::CrankView(MainViews& views) : View(views) {
  OnClick(Btn_Center, [this] { CenterBtnClick(); });
  // ShowBtn takes the touch away whichever way the crank goes, and only this hook gives it back,
  // when Trs_BtnPop reaches its mark. Without it the crank could be seen but not pressed.
  Trs_BtnPop.SetHook(kBack, [this] { Btn_Center.SetTouchable(true); });
  Btn_Center.OnPress = [this](ui::Widget&) { CenterBtnTouchBegin(); };
  Btn_Center.OnRelease = [this](ui::Widget&) { CenterBtnTouchEnd(); };
  views.Captions.Bind([this] { WriteKeepTapping(); });

  DataInstance.SetBtnEffects([this] { OnBtnShake(); }, [this] { ShowBtn(true); }, [this] { ShowBtn(false); },
                             [this] { views_.Guides.Show(Guide::Crank); },
                             [this](bool is_show) { SetBtnTip(is_show); });
  ModelManager& models = ModelManager::Instance();
  models.SetARKAssembly([this](float value) { SetAssemblyBarValue(value); });
  models.SetShowARKAssembly([this](bool is_show) { ShowAssemblyBar(is_show); });
  models.SetARKAssemblyEnd([this] { ShowAssemblyStep(); });

  // A story already at row 3 or later gets its crank at once. Before that row the crank waits for
  // a call through the callbacks handed over above.
  if (CurData.CurChatIndex < kCrankRow) return;
  ShowBtn(true);
  if (CurData.CurPower == 0 && CurData.ClickNum == 0) views.Guides.Show(Guide::Crank);
  if (CurData.IsFirstClickAdvMult) SetBtnTip(true);
}

void CrankView::Update() {
  if (DataInstance.IsAllowClick) RepeatWhileHeld();
  CountLastTurns(kFleeProject, kFleeRow);
  CountLastTurns(kStandProject, kStandRow);
}

// The crank can be pressed only once it has come in whole, and not while it goes. So the overlay that points
// at it waits until then, and never asks for a tap of a crank that is still growing or already shrinking.
void CrankView::ShowBtn(bool is_show) {
  Btn_Center.SetTouchable(false);
  if (is_show) {
    PlayTrs(Trs_BtnPop, Trs_BtnPush);
  } else {
    PlayTrs(Trs_BtnPush, Trs_BtnPop);
  }
}

void CrankView::CenterBtnClick() {
  CenterBtnTap();
  AudioManager::Instance().BtnClick();
}

void CrankView::CenterBtnTap() {
  // A refused tap still makes the click sound, since CenterBtnClick plays it after this returns.
  if (!DataInstance.IsAllowClick) return;
  // Tested before CenterBtnRepeatTap calls ClickAdd, so that the first tap still finds a count of
  // 0. The repeats of a hold go straight to CenterBtnRepeatTap and pass neither this test nor the
  // one for a thousand taps.
  if (CurData.ClickNum <= 0) {
    ReportMilestone("FirstClick", "第一次点击");
    GuideView::Report(Guide::Crank);
  }
  views_.Guides.Hide(Guide::Crank);
  CenterBtnRepeatTap();
  if (CurData.ClickNum >= 1000) DataInstance.GrantAchieve(Achieve::ThousandTaps);
}

void CrankView::CenterBtnRepeatTap() {
  Trs_PowerFliker.Play();
  DataInstance.ClickAdd();
}

void CrankView::RepeatWhileHeld() {
  // A release clears the timer, so the next hold has to last the full second again; short presses
  // do not add up.
  if (!BtnTouched) {
    TouchedTimer = 0;
    if (StartBtnTask) TimerManager::Instance().LogoutTimeTask(CenterBtnTask);
    StartBtnTask = false;
  } else if (TouchedTimer < kHoldSeconds) {
    TouchedTimer += engine::FrameSeconds();
  } else if (!StartBtnTask) {
    // The first repeat is made here, as soon as the hold has lasted its second. The later ones
    // come from the task, half a second apart, until a release logs it out. StartBtnTask keeps a
    // second task from being registered on the next frame.
    CenterBtnRepeatTap();
    CenterBtnTask = std::make_shared<TimeTask>(
        kRepeatSeconds, [this] { CenterBtnRepeatTap(); }, -1);
    TimerManager::Instance().RegistTimeTask(CenterBtnTask);
    StartBtnTask = true;
  }
}

void CrankView::OnBtnShake() {
  Trs_BtnShake.Play();
  engine::Machine().Screen.Vibrate();
}

void CrankView::SetBtnTip(bool is_show) {
  Img_TipClickBtn.SetVisible(is_show);
  Txt_TipKeepTap.SetVisible(is_show);
}

void CrankView::ShowAssemblyBar(bool is_show) {
  Progress_AssemblyLeft.SetVisible(is_show);
  Progress_AssemblyRight.SetVisible(is_show);
}

void CrankView::SetAssemblyBarValue(float value) {
  Progress_AssemblyLeft.SetValue(value);
  Progress_AssemblyRight.SetValue(value);
}

void CrankView::ShowAssemblyStep() {
  Trs_Assembly.Play();
  WriteKeepTapping();
}

void CrankView::WriteKeepTapping() {
  const int stage = ModelManager::Instance()._ARKState();
  Txt_TipKeepTap.SetText(Util::ToLanguageText("tx_UICommon_TipTap") + engine::Format("({0}/15)", stage));
}

void CrankView::CountLastTurns(int project, int chat_row) {
  if (!DataInstance.AllPlanItemInfo[project].IsOwn) return;
  if (CurData.CurChatIndex == chat_row) {
    ShowAssemblyBar(true);
    // Value_Power is the mark from which the gain is counted. A gain of 21 gives 21 * 100 / 42 =
    // 50 percent; at 42 or more the bars drop back to 0 and the assembly transition plays.
    const float turned = static_cast<float>(DataInstance.CurPower) - DataInstance.Value_Power;
    const float percent = turned * 100 / kLastTurns;
    SetAssemblyBarValue(percent < 100 ? percent : 0);
    if (percent < 100) return;
    Trs_Assembly.Play();
    views_.Settings.ShowSettingBtn(false);
  } else if (CurData.CurChatIndex > chat_row && Progress_AssemblyLeft.IsVisible()) {
    ShowAssemblyBar(false);
    views_.Settings.ShowSettingBtn(false);
  }
}

}  // namespace velmora
