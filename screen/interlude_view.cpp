/*
 * Ties full-screen transitions to the game. The game state and the models ask for a film through
 * callbacks, and the kBack hook inside some of the films does the work that belongs to that
 * moment. The opening and a new round share one transition, so each sets its own hook just before
 * playing. The constructor may also ask for the network time, to give a New Year greeting.
 */
#include "screen/interlude_view.h"

#include "scene/battle/planets.h"
#include "scene/model_manager.h"
#include "screen/controls.h"
#include "screen/main_views.h"
#include "services/services.h"

namespace velmora {

InterludeView::InterludeView(MainViews& views) : View(views) {
  views.Captions.Bind(CMP, {{"lod_Company", "url_Company"},
                            {"lod_GameName", "url_GameName"},
                            {"txt_AutoReplyTip", "tx_UIPrevue_5"},
                            {"txt_Revert_1", "tx_UIRevert_1"},
                            {"txt_Revert_2", "tx_UIRevert_2"},
                            {"txt_Revert_3", "tx_UIRevert_3"},
                            {"txt_Prevue_1", "tx_UIPrevue_1"},
                            {"txt_Prevue_2", "tx_UIPrevue_2_2"},
                            {"txt_Prevue_3", "tx_UIPrevue_3_2"},
                            {"txt_Prevue_4", "tx_UIPrevue_4"}});
  CMP.Child<ui::Text>("txt_Version").SetText(engine::Machine().Device.AppVersion);
  // This caption contains a number, so it is bound as a function instead of a key.
  views.Captions.Bind([this] { WriteStarsAhead(kLastStar - CurData.CurStarIndex); });

  Trs_Revert.SetHook(kBack, [this] { RevertBack(); });
  DataInstance.SetRevert([this] { Trs_Revert.Play(); });
  DataInstance.SetPrevue([this] { Trs_Pv.Play(); });
  ModelManager& models = ModelManager::Instance();
  models.SetWarpEvent([this] { ShowWarpEndTip(); });
  models.SetReplayTip([this] { Trs_TipReply.Play(); });
  AskForNewYearGreeting();
}

void InterludeView::PlayOpening() {
  Trs_GameStart.SetHook(kBack, [this] { GameStartBack(); });
  Trs_GameStart.Play();
}

void InterludeView::PlayNewRound() {
  // Replaces the opening's hook: a new round only marks play as begun, without switching on the
  // battle systems or sending LoadGame.
  Trs_GameStart.SetHook(kBack, [this] { CurData.IsStart = true; });
  Trs_GameStart.Play();
}

void InterludeView::GameStartBack() {
  CurData.IsStart = true;
  ModelManager& models = ModelManager::Instance();
  if (IsSiegeStar(CurData.CurStarIndex)) {
    models.ATTACK_SYSTEM->SetActive(true);
    models.DEFENCE_SYSTEM->SetActive(true);
  }
  models.Planet->Require<Planets>().SetEnabled(true);
  // All of them: one left pending would strike at some later opening, perhaps at a star without covers.
  if (CurData.IsNeedRevert || CurData.UnderAttackNum > 0) models.WarRingUnderAttack(nullptr, nullptr, true);
  StatsSdkIns::Instance().SendEvent("LoadGame");
}

void InterludeView::RevertBack() {
  // The film can play through without a restore: nothing is read back unless IsWarp is set.
  if (CurData.IsWarp) DataInstance.ReadRevertData();
}

// The arrival has not been recorded yet, so the stars ahead are counted from the one being left.
void InterludeView::ShowWarpEndTip() {
  Trs_BlackOut.Play();
  // Leaving star kLastStar - 2 gives 1 ahead; leaving kLastStar - 1 gives 0 and with it the phrase
  // that has no number.
  WriteStarsAhead(kLastStar - 1 - CurData.PreStarIndex);
}

void InterludeView::WriteStarsAhead(int ahead) {
  Txt_Warp.SetText(ahead == 0 ? Phrase("tx_PnaelMain_WarpEndTip") : Phrase("tx_PnaelMain_WarpTip", ahead));
}

void InterludeView::AskForNewYearGreeting() {
  // Any one of these ends it: the greeting was shown, the child was collected, or the voyage is
  // still at star 0 or 1.
  if (CurData.IsTipNewYear || CurData.IsNewYearChildCollected || CurData.CurStarIndex < 2) return;
  NetTime::GetCurNetTime([this](std::uint64_t time) { NewYearTimeCheck(time); });
}

void InterludeView::NewYearTimeCheck(std::uint64_t time) {
  if (!NetTime::IsNewYear(time)) return;
  views_.Dialogs.ShowWinTip(Util::ToLanguageText("tx_User_TipNewYear"));
  // Set only once the greeting has been given. Outside the New Year nothing is recorded, so the
  // next time this view is built it asks again.
  CurData.IsTipNewYear = true;
}

}  // namespace velmora
