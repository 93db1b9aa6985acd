// Stress correction factors of ISO 6336-3: YS at the critical root section, YSg with a grinding
// notch.
#pragma once

#include "base/gear_pair.h"
#include "base/user_port.h"

namespace gearcap {

// qs and YS of `gear` from sFn, roF, hFe. A qs outside 1 <= qs < 8 is reported and YS kept; when no
// finite YS can be formed the user is asked to enter it in the Other factors dialog, and
// calculationValid stays clear unless he did.
void stressCorrectionFactor(GearPair& g, UserPort& ui, int gear);

// YSg of `gear` from YS and the notch depth and radius (YSg = YS without a notch). When the notch
// is too deep for the formula the user is asked to enter it, as for YS.
void notchStressCorrectionFactor(GearPair& g, UserPort& ui, int gear);

} // namespace gearcap
