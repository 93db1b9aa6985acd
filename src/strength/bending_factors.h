// Bending factors of ISO 6336-3: YF (method B), YS, YSg, YB, Ybeta, YDT.
#pragma once

#include "base/gear_pair.h"
#include "base/pair_parts.h"
#include "base/user_port.h"

namespace gearcap {

// The factors of the nominal root stress in the order of the run: Ybeta, YF1, YF2, YS1, YS2 (unless
// entered directly), YSg1, YSg2 (unless entered directly), YB1, YB2 and YDT. Returns as soon as a step
// has cleared calculationValid; the caller then stops the run.
void bendingFactors(GearPair& g, UserPort& ui);
// The same unless the parts hold them current, and then with the Teta roots the parts hold.
void bendingFactors(GearPair& g, PairParts& parts);

// Helix angle factor Ybeta from Beta (rad) and Epsilonbeta.
double helixAngleFactor(double Beta, double Epsilonbeta);

// Deep tooth factor YDT: below 1 only for a high contact ratio with both gears of grade 4 or finer.
double deepToothFactor(int IT1, int IT2, double Epsilonalfan);

} // namespace gearcap
