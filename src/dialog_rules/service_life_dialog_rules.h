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
// Opening the dialog changes no input: valid results are kept, the lives of others cleared. The
// loading becomes a spectrum by Miner or Haibach with "Enter spectrum" or a hypothesis box.
void activateServiceLifeDialog(GearPair& g);

// The results are no longer valid (kept while a data file was just loaded) and are cleared.
void invalidateServiceLife(GearPair& g);
// Clearing: lives (and calculated safety factors) at 0 unless the results are valid; of a spectrum
// also its required lives unless valid, the entered switches and equivalent stresses, and the
// equivalent loads unless a data file was just loaded. One level of load keeps its inputs.
void clearServiceLife(GearPair& g);

// "Calculation of service life for given safety factor" (true) or of the safety factor for given
// service life (false).
void chooseServiceLifeQuestion(GearPair& g, bool lifeForGivenSF);
// Ticking a box: the spectrum by the precise method of that hypothesis (one level of load becomes
// the spectrum, keeping its load for the return), the results invalid; a spectrum evaluated before
// is evaluated again. The box already in force of a spectrum changes nothing.
void chooseServiceLifeHypothesis(GearPair& g, UserPort& ui, Hypothesis chosen);

// "Enter spectrum": the spectrum by the precise method of the hypothesis in force, the results
// marked invalid, then the spectrum dialog.
void serviceLifeEnterSpectrum(GearPair& g, UserPort& ui);

// "Back" of a dialog that computed no service life: the loading as the dialog found it in `opened`
// (load input and spectrum methods, loads, required lives, equivalent loads and stresses, entered
// switches, the spectrum), while the question, the required safety factors and the stress ratios
// stay as typed.
void backWithoutServiceLife(GearPair& g, const GearPair& opened);
// "Back": the dialog is no longer open.
void serviceLifeBack(GearPair& g);

// "Calculation of service life by Miner's hypothesis" and its kin.
std::string serviceLifeCaption(const GearPair& g);
// "Draw" is enabled and ">>>" hidden while the results are valid.
bool serviceLifeDrawEnabled(const GearPair& g);

} // namespace gearcap
