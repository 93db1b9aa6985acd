// Bending factors of ISO 6336-3: YF (method B), YS, YSg, YB, Ybeta, YDT.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"

namespace gearcap {

// The factors of the nominal root stress in the order of the run: Ybeta, YF1, YF2, YS1, YS2 (unless
// entered directly), YSg1, YSg2 (unless entered directly), YB1, YB2 and YDT, unless the run holds
// them current; with the Teta roots the run holds.
StageResult bendingFactors(Run& run);

// Helix angle factor Ybeta from Beta (rad) and Epsilonbeta.
double helixAngleFactor(double Beta, double Epsilonbeta);

// Deep tooth factor YDT: below 1 only for a high contact ratio with both gears of grade 4 or finer.
double deepToothFactor(int IT1, int IT2, double Epsilonalfan);

} // namespace gearcap
