// The precise evaluation of a spectrum (ISO 6336-6, Miner or Haibach): level stresses and damages
// of the four cases, equivalent stresses and cycles, equivalent load factors and loads, and the
// loads at the reference permissible stresses.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"
#include "loading/damage.h"

namespace gearcap {

// The stress of spectrum level `level` for `gear` and `kind` (ISO 6336-2, -3 with the level's KH(i)
// or KF(i)), MPa; no application factor enters.
double levelStress(const GearPair& g, int gear, StressKind kind, int level);
// The stresses of every level of `gear` and `kind` into its level array (rising order), MPa; no
// application factor enters.
void levelStresses(GearPair& g, int gear, StressKind kind);

// The precise evaluation after the stresses of the pair: level stresses and damages of the four
// cases, destructive levels, equivalent factors and loads, loads at the reference permissible
// stresses. Leaves the decisive case, level 1's factors and the pinion's level cycles as it found
// them.
StageResult evaluatePreciseSpectrum(Run& run);

// The factors at the reference permissible stresses and the loads FtFPref#, FtHPref# (TFPref#,
// THPref# when loads are torques) at which the stresses reach them.
StageResult permissibleLoads(Run& run);

} // namespace gearcap
