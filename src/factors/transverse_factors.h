// Transverse load factors KHalfa and KFalfa by ISO 6336-1 method B (clause 8.3) with the limits.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"
#include "base/user_port.h"

namespace gearcap {

// KHalfa, KFalfa of the pair, each unless entered directly; may stop the run.
StageResult transverseFactors(Run& run);

struct TransverseFactorValues {
    double KHalfa;
    double KFalfa;
};

// The range check of the working deviations (which must be current: updateDeviations), the
// governing deviation with its running-in at spectrum level `level`, then KHalfa and KFalfa for the
// force FtH = F KA Kv KHbeta (N), both limited to [1, their contact ratio limit]; the range check
// unless the run holds it current.
TransverseFactorValues transverseFactorsOfForce(Run& run, int level, double FtH);

} // namespace gearcap
