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

// The whole precise evaluation from the stresses of the pair on; does nothing for a directly
// entered equivalent load.
StageResult preciseEquivalentLoads(Run& run);

} // namespace gearcap
