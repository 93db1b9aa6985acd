// The spectrum stage of the run (ISO 6336-6): the level cycles, then either the approximate
// equivalent loads with their factors Ka, or the stresses of the pair followed by the level
// stresses, damages, equivalent stresses, factors and loads of Miner's or Haibach's hypothesis.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"

namespace gearcap {

// The spectrum stage of "O&k" of the spectrum dialog and of the Calculation command; with Miner or
// Haibach while the service life dialog is open, the service life too (serviceLifeOn).
StageResult spectrumStage(Run& run);

// The spectrum has been evaluated: it holds equivalent loads (or the approximate factors Ka).
bool spectrumEvaluated(const GearPair& g);

// After a change of the damage hypothesis or the spectrum method of a spectrum that had been
// evaluated: when its inputs are complete (a time and a load on every level, its level factors for
// a precise method, the nominal load for an approximate one) it is evaluated again with the new
// method, without a word to the user, so that its equivalent loads belong to that method; true when
// it was. A spectrum that is incomplete, or whose evaluation stops, keeps what the change left.
bool reevaluateSpectrum(GearPair& g);

// The whole precise evaluation from the stresses of the pair on; does nothing for a directly
// entered equivalent load.
StageResult preciseEquivalentLoads(Run& run);

} // namespace gearcap
