// The questions a script may ask. They combine with !, && and ||.
#pragma once

#include "state/script.h"

namespace velmora::script {

Condition Bought(int project);
Condition Upgraded(int upgrade);
Condition UpgradeRevealed(int upgrade);
// At least that many units.
Condition Built(int facility, int units = 1);
// As many units as this star asks for.
Condition Complete(int facility);
Condition FacilityShown(int facility);

// The ship is at that star or beyond; it has come out of the jump to exactly that star.
Condition FromStar(int star);
Condition ArrivedAt(int star);
// Adverts are off, or at least that many planets are unlocked.
Condition PlanetsUnlocked(int planets);

Condition RowShown(int chat_row);
Condition OnStarMap(int entry);
// At least that many big choices were for reaping.
Condition Reaped(int times);
Condition Dead(int civilisation);
Condition Attacking(int civilisation);
// It is dead, or nothing is in flight in either direction.
Condition Quiet(int civilisation);

Condition EnergyAbove(double energy);
Condition EnergyAtLeast(double energy);
// That much has been added since MarkEnergy.
Condition EnergyGained(double energy);

// The reaping or symbiosis has ended.
Condition SequenceOver();
// The Wait begun last has run out.
Condition WaitOver();
Condition TargetsHit(int targets);

// The record's flags IsChoiceModeOne, Is3rdChoice, NextPopUnlocked and DeterTipComplete.
Condition ModeOne();
Condition ThirdChoice();
Condition ChainUnlocked();
Condition DeterGuideDone();

}  // namespace velmora::script
