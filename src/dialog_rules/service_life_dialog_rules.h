// The operations of the "Service life calculation" dialog: its start values, activation, the two
// questions, the Miner and Haibach boxes acting as one choice, the clearing of its results,
// "Enter spectrum" and "Back", and what it shows.
#pragma once

#include <string>

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// The start values that the dialog sets when it is created.
void serviceLifeDialogCreated(GearPair& g);
// Opening the dialog: the spectrum with Miner or Haibach, valid results kept, others cleared.
void activateServiceLifeDialog(GearPair& g);

// The results are no longer valid (kept while a data file was just loaded) and are cleared.
void invalidateServiceLife(GearPair& g);
// Clearing: lives, required lives (and calculated safety factors) at 0 unless the results are
// valid; the entered switches and equivalent stresses always; the equivalent loads unless a data
// file was just loaded.
void clearServiceLife(GearPair& g);

// "Calculation of service life for given safety factor" (true) or of the safety factor for given
// service life (false).
void chooseServiceLifeQuestion(GearPair& g, bool lifeForGivenSF);
// Ticking the box of the other hypothesis switches to it; the box already in force changes nothing.
void chooseServiceLifeHypothesis(GearPair& g, Hypothesis chosen);

// "Enter spectrum": the results marked invalid, then the spectrum dialog.
void serviceLifeEnterSpectrum(GearPair& g, UserPort& ui);
// "Back": the dialog is no longer open.
void serviceLifeBack(GearPair& g);

// "Calculation of service life by Miner's hypothesis" and its kin.
std::string serviceLifeCaption(const GearPair& g);
// "Draw" is enabled and ">>>" hidden while the results are valid.
bool serviceLifeDrawEnabled(const GearPair& g);

} // namespace gearcap
