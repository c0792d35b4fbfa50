/*
 * Plays an ending as a chain in which each stage starts the next: the fade-in calls
 * StartEndingScene, the effect calls CGCallBack when it is done, the alpha tween calls
 * EndingSceneDone, the fade-out starts the credits, and the typed text ends with Trs_End, whose
 * mark shows the buttons. A stage that fails to report its end stops everything after it. FX and
 * typing_ carry the running effect and the running text between the stages.
 */
#include "screen/ending_view.h"

#include <utf8/unchecked.h>

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "foundation/audio_manager.h"
#include "scene/effects/fx_base.h"
#include "scene/model_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "services/services.h"

namespace velmora {
namespace {

enum class Finale { Hedging, Genesis, Flight };

// What one ending shows, reports and grants. Several endings share a Finale and differ in the
// other two fields.
struct Ending {
  Finale Model;
  const char* Score;  // Its name in analytics.
  std::initializer_list<int> Achievements;
};

// CurEndCreditIndex picks the entry by its place, so the order must not change.
const Ending kEndings[] = {
    {Finale::Hedging, "万物崩灭·大撕裂", {20}},
    {Finale::Genesis, "万态平衡·大冻结·创世纪", {18, 22}},
    {Finale::Hedging, "逆向坍缩·大反冲", {18, 21}},
    {Finale::Flight, "门与桥", {19}},
    {Finale::Flight, "桥与门", {19}},
};

// Once these three are all active, kEveryStandAchievement is granted as well.
constexpr std::array kStandAchievements = {20, 21, 22};
constexpr int kEveryStandAchievement = 24;

constexpr float kParagraphPause = 3;
constexpr float kCharacterPause = 0.1f;

engine::Node& ModelOf(Finale finale) {
  ModelManager& models = ModelManager::Instance();
  if (finale == Finale::Hedging) return *models.Hedging;
  if (finale == Finale::Genesis) return *models.Genesis;
  // The dice are thrown on each call, so two calls may give different models. CreatCGIns calls
  // once and keeps the reference.
  return *models.Flees.at(engine::Dice().Range(0, static_cast<int>(models.Flees.size())));
}

void EndShareBtnClick() { ShareCtrl::Instance().Do_Share(nullptr, nullptr, ShareType::IMG); }

// An ending plays in empty space.
void ShowVoyage(bool is_show) {
  ModelManager& models = ModelManager::Instance();
  models.ARK_LOD->SetActive(is_show);
  models.Planet->SetActive(is_show);
  if (engine::Camera* camera = engine::Camera::Main()) {
    camera->Clear = is_show ? engine::CameraClear::Sky : engine::CameraClear::Solid;
  }
}

}  // namespace

EndingView::EndingView(MainViews& views) : View(views) {
  views.Captions.Bind(CMP.Child("txt_End"), "tx_UIEnd");
  views.Captions.Bind(Btn_EndRst, "tx_PnaelMain_EndRst");
  OnClick(Btn_EndRst, [this] { EndRstBtnClick(); });
  OnClick(Btn_EndShare, EndShareBtnClick);

  DataInstance.SetCGPlay([this] { Trs_FadeIn.Play(); });
  Trs_FadeIn.SetHook(kBack, [this] { StartEndingScene(); });
  Trs_FadeOut.SetHook(kBack, [this] { StartEndCredits(); });
  Trs_End.SetHook(kBack, [this] { ShowEndButtons(true); });
}

void EndingView::StartEndingScene() {
  ShowVoyage(false);
  // Hides the interface by its alpha; CGCallBack raises it to 1 again after the effect.
  CMP.SetAlpha(0);
  Main.SetVisible(false);
  FX = &CreatCGIns().Require<FX_Base>();
  FX->ShowEffect(true, [this] { CGCallBack(); });
}

engine::Node& EndingView::CreatCGIns() {
  const Ending& ending =
      kEndings[std::clamp<int>(DataInstance.CurEndCreditIndex, 0, std::size(kEndings) - 1)];
  const bool fled = ending.Model == Finale::Flight;
  engine::Node& model = ModelOf(ending.Model);
  // Granted before the set is checked, so that this ending can complete it: with 20 and 22 already
  // active, entry 2 brings 21 and so 24 too.
  for (const int achievement : ending.Achievements) DataInstance.GrantAchieve(achievement);
  const auto is_earned = [this](int achievement) { return DataInstance.AllAchieve[achievement].IsActive; };
  if (!fled && std::ranges::all_of(kStandAchievements, is_earned)) {
    DataInstance.GrantAchieve(kEveryStandAchievement);
  }
  model.SetActive(true);
  EventLog::Instance().SendEvent(
      "brakka_game_scenemap",
      {{"sceneid", CurData.SceneId()},
       {"sceneresult", fled ? "最终选择 逃离" : "最终选择 对冲"},
       {"score", ending.Score},
       {"costtime", static_cast<std::int64_t>(SecondsSince(CurData.RoundStartTime))}});
  return model;
}

void EndingView::CGCallBack() {
  engine::TweenValue(
      &CMP, [this] { return CMP.Alpha(); }, [this](float alpha) { CMP.SetAlpha(alpha); }, 1.0f, 1)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { EndingSceneDone(); });
}

void EndingView::EndingSceneDone() {
  ShowVoyage(true);
  FX->recycle();
  Trs_FadeOut.Play();
  Main.SetVisible(true);
}

void EndingView::StartEndCredits() {
  const Info_EndCredits* info = DataInstance.GetCurEndCreditsInfo();
  ShowEndButtons(false);
  // Also stops any text still being typed, and so must come before typing_ is given the new
  // routine.
  ShowEndCredits(true);
  Label_Content.SetTitle("");
  Txt_EndCreditTitle.SetText(info ? Util::ToLanguageText(info->Title) : "");
  // Without an entry for the credits the list is empty. IPopup then only waits and plays Trs_End,
  // so the buttons still appear.
  typing_ = engine::StartRoutine(&CMP, IPopup(info ? info->Content : std::vector<std::string>{}));
}

// The paragraphs are taken by value because the routine outlives the call that starts it; a
// reference to the caller's temporary would dangle after the first wait.
engine::Routine EndingView::IPopup(std::vector<std::string> paragraphs) {
  co_await engine::WaitSeconds(kParagraphPause);
  std::string text;
  for (const std::string& key : paragraphs) {
    const std::string paragraph = Util::ToLanguageText(key);
    // An empty translation ends the credits; paragraphs after it are not shown.
    if (paragraph.empty()) break;
    const std::size_t typed_before = text.size();
    text += text.empty() ? paragraph : "\n\n" + paragraph;
    // The iterator is made after the paragraph is appended, since growing the string may move it.
    // Typing goes on from the old end, so earlier paragraphs stay in full.
    for (auto typed = text.begin() + static_cast<std::ptrdiff_t>(typed_before); typed < text.end();) {
      // Steps over a whole UTF-8 character, so that none is shown cut in half: 万 takes three bytes
      // and appears in one step. The min below holds the end when a broken last character would
      // carry the step past it.
      utf8::unchecked::next(typed);
      Label_Content.SetTitle({text.begin(), std::min(typed, text.end())});
      Label_Content.ScrollToEnd();
      co_await engine::WaitSeconds(kCharacterPause);
    }
    co_await engine::WaitSeconds(kParagraphPause);
  }
  Trs_End.Play();
}

void EndingView::ShowEndCredits(bool is_show) {
  if (typing_) typing_->Stop();
  Win_EndCredits.SetVisible(is_show);
}

void EndingView::ShowEndButtons(bool is_show) {
  // The text takes touches only once typing is over; until then ScrollToEnd moves it after each
  // character.
  Label_Content.SetTouchable(is_show);
  Btn_EndRst.SetVisible(is_show);
  Btn_EndShare.SetVisible(is_show);
}

void EndingView::EndRstBtnClick() {
  // Raised before the tracking call, which therefore reports the round that begins: leaving round
  // 1 sends 2.
  ++CurData.CurRound;
  views_.Options.GrantRestartBonus();
  Tracking::Track("multi-period", {{"curRound", CurData.CurRound}});
  views_.Panel.ReStart();
  AudioManager::Instance().ChangeBGM(false);
}

}  // namespace velmora
