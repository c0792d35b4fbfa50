// The effects of chat rows, beyond those that all scripts share.
#pragma once

#include "state/effects.h"
#include "story/scripts.h"

namespace velmora::script {

Effect SystemLine(const char* key);
Effect StarText(int id);
Effect DefaultAnswer(const Choice& choice);
Effect Checkpoint();
Effect Ending(int id);

// Offers a pop-up event; a follow-up only if the event before it was answered so as to unlock it.
Effect Event(int id);
Effect FollowUp(int id);

Effect Energy(double energy);
// Notes the energy held, for EnergyGained.
Effect MarkEnergy();
// Builds the facility up to its limit, for free.
Effect Fill(int facility);

// The 3D scene.
Effect WarpJump();
Effect TargetOn();
Effect TargetOff();
Effect BeginSiege(float shield);
Effect EndSiege();

// The screen.
Effect ShowTapButton();
Effect Shake();
enum PageTurn { kStay, kTurnToIt };
// The screen now has that many pages.
Effect OpenPage(int pages, PageTurn turn);
Effect SwitchToFacilities();
Effect OfferInstantEarnings();
Effect UnlockButton();
Effect UnlockWindow();
Effect OpenCivilisationMenu();
Effect CloseMenus();

}  // namespace velmora::script
