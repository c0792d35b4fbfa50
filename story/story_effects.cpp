/*
 * Builds the effects that the story's tables are made of. Each function only packs its arguments
 * into an Effect, and nothing happens until that effect is run with the game. It then changes the
 * saved state in CurData, or passes the work on to the scene, the panel or the game's own
 * callbacks. Where an id is passed along as a Reference, the effect also carries the name of what
 * it touches. Some effects come in pairs that share state, such as TargetOn with TargetOff and
 * BeginSiege with EndSiege.
 */
#include "story/story_effects.h"

#include "foundation/audio_manager.h"
#include "foundation/panel_base.h"
#include "state/conditions.h"
#include "state/data_manager.h"

namespace velmora::script {
namespace {

using Game = DataManager&;

}  // namespace

Effect SystemLine(const char* key) {
  return Effect([=](Game game) { game.AddChatImport(key, ItemType::Item_SystemImport); });
}

Effect StarText(int id) {
  const auto show = [=](Game game) {
    // Without a listener nothing is recorded either. With one, CurStarInfoIndex changes only after
    // the call, so the listener still finds the previous index there.
    if (!game.OnStarInfoChange) return;
    game.OnStarInfoChange(game.AllStarInfos[id]);
    game.CurData->CurStarInfoIndex = id;
  };
  return Effect(show, {{Reference::kStarText, id}});
}

// The lambda holds its own copy of the choice. For the choice that starts at row 46 with branches
// 50, 54 and 59, it arms option 48 and branch 59 to answer after 60 seconds.
Effect DefaultAnswer(const Choice& choice) {
  return Effect([=](Game game) {
    game.SetDelayAction(choice.LastOption(), choice.Branches.back(), choice.SecondsToAnswer);
  });
}

Effect Checkpoint() { return Effect(&DataManager::SaveRevertData); }

Effect Ending(int id) {
  const auto begin = [=](Game game) {
    game.CurData->IsWarp = false;
    AudioManager::Instance().ChangeBGM(true);
    // Set before OnCGPlay because GetCurEndCreditsInfo picks its record by this index.
    game.CurEndCreditIndex = id;
    game.OnCGPlay();
  };
  return Effect(begin, {{Reference::kEnding, id}});
}

Effect Event(int id) {
  return Effect([=](Game game) { game.ShowPopEvent(id); }, {{Reference::kEvent, id}});
}

// The condition is judged when the effect runs. If it fails, ShowPopEvent is not called at all, so
// no roll is made.
Effect FollowUp(int id) { return If(ChainUnlocked(), Event(id)); }

Effect Energy(double energy) {
  return Effect([=](Game game) { game.EarnPower(energy); });
}

// A snapshot for later comparison: energy gained or spent afterwards does not move the mark.
Effect MarkEnergy() {
  return Effect([](Game game) { game.Value_Power = static_cast<float>(game.CurPower); });
}

Effect Fill(int facility) {
  const auto fill = [=](Game game) {
    // The maximum is read when the effect runs, so upgrades made before then count.
    game.SetFacilityCount(facility, game.FacilityAt(facility).CurMaxNum);
    game.Panel().RefreshBuildList();
  };
  return Effect(fill, {{Reference::kFacility, facility}});
}

Effect WarpJump() {
  return Effect([](Game game) { game.Scene().WarpJump(); });
}

Effect TargetOn() {
  return Effect([](Game game) {
    game.Scene().ShowTarget(game.CurData->CurHitNum);
    game.CurData->IsShowTar = true;
  });
}

// Clearing the hits lets the next TargetOn start from zero, since it shows the target with the
// current count.
Effect TargetOff() {
  return Effect([](Game game) {
    game.CurData->IsShowTar = false;
    game.CurData->CurHitNum = 0;
  });
}

Effect BeginSiege(float shield) {
  return Effect([=](Game game) {
    // Current and maximum defence start equal, so each siege begins at full strength whatever the
    // last one left.
    game.CurData->StarDefence = game.CurData->MaxStarDefence = shield;
    game.CurData->StarEngaged = true;
  });
}

Effect EndSiege() { return Set(&PlayerData::StarEngaged, false); }

Effect ShowTapButton() {
  return Effect([](Game game) {
    game.OnBtnPop();
    game.OnBtnTip();
    game.OnBtnFlick(true);
  });
}

Effect Shake() {
  return Effect([](Game game) { game.OnBtnShake(); });
}

Effect OpenPage(int pages, PageTurn turn) {
  return Effect([=](Game game) { game.Panel().RefreshPageList(pages, turn == kTurnToIt); });
}

Effect SwitchToFacilities() {
  return Effect([](Game game) { game.OnSwitchBuild(); });
}

Effect OfferInstantEarnings() {
  return Effect([](Game game) { game.OnAdvRTOpen(true); });
}

Effect UnlockButton() {
  return Effect([](Game game) { game.OnShowUnlockBtn(true, false); });
}

Effect UnlockWindow() {
  return Effect([](Game game) { game.OnShowUnlockWin(true); });
}

Effect OpenCivilisationMenu() {
  return {Set(&PlayerData::IsShowDeter, true), Effect([](Game game) { game.OnCloseDeterBtn(false); })};
}

Effect CloseMenus() { return Effect(&DataManager::CloseMenus); }

}  // namespace velmora::script
