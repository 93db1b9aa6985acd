// Transverse load factors KHalfa and KFalfa by ISO 6336-1 method B (clause 8.3) with the limits.
#pragma once

#include "base/gear_pair.h"
#include "base/pair_parts.h"
#include "base/user_port.h"

namespace gearcap {

// KHalfa, KFalfa of the pair, each unless entered directly; may clear calculationValid.
void transverseFactors(GearPair& g, UserPort& ui);
// The same with the parts of the pair that are current.
void transverseFactors(GearPair& g, PairParts& parts);

struct TransverseFactorValues {
    double KHalfa;
    double KFalfa;
};

// The range check of the working deviations (which must be current: updateDeviations), the
// governing deviation with its running-in at spectrum level `level`, then KHalfa and KFalfa for the
// force FtH = F KA Kv KHbeta (N), both limited to [1, their contact ratio limit].
TransverseFactorValues transverseFactorsOfForce(GearPair& g, UserPort& ui, int level, double FtH);
// The same with the range check unless the parts hold it current.
TransverseFactorValues transverseFactorsOfForce(GearPair& g, PairParts& parts, int level, double FtH);

} // namespace gearcap
