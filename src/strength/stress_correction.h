// Stress correction factors of ISO 6336-3: YS at the critical root section, YSg with a grinding
// notch.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"

namespace gearcap {

// qs and YS of `gear` from sFn, roF, hFe. A qs outside 1 <= qs < 8 is reported and YS kept; when no
// finite YS can be formed the run stops at the Other factors dialog, and goes on when the user
// entered the factor there.
StageResult stressCorrectionFactor(Run& run, int gear);

// YSg of `gear` from YS and the notch depth and radius (YSg = YS without a notch). When the notch
// is too deep for the formula the run stops at the Other factors dialog, as for YS.
StageResult notchStressCorrectionFactor(Run& run, int gear);

} // namespace gearcap
