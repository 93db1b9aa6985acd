// Single pair tooth contact factors ZB (pinion) and ZD (wheel) of ISO 6336-2.
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// M1 (gear 1) or M2 (gear 2) from the tip and base circles and the contact ratio; 1 when the
// product under the root is not positive. `tipInterferes` tells of each gear whether its tip
// interferes (geometry/tip_interference.h): such a tip bounds the contact at its effective diameter.
double auxiliaryFactor(const GearPair& g, int gear, double tanAlfawt, const PerGear<bool>& tipInterferes);

// ZB (gear 1) or ZD (gear 2) from its auxiliary factor M: spur, helical with Epsilonbeta >= 1,
// helical with Epsilonbeta < 1, never below 1. With Epsilonalfa <= 1 the `previous` value is kept
// (raised to 1).
double singlePairFactor(const GearPair& g, double M, double previous);

// M1 and ZB unless ZB is entered directly.
void pinionSinglePairFactor(GearPair& g, double tanAlfawt, const PerGear<bool>& tipInterferes);
// M2 and ZD unless ZD is entered directly; 1 and 1 for an annulus.
void wheelSinglePairFactor(GearPair& g, double tanAlfawt, const PerGear<bool>& tipInterferes);

} // namespace gearcap
