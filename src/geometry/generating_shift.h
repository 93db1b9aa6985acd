// Generating profile shift coefficients from a span measurement (ISO 21771, base tangent length).
#pragma once

#include "base/gear_pair.h"

namespace gearcap {

// xE of `gear`: its x, or the shift that gives the measured span Wk over zW teeth when Wk > 0.1 and
// zW > 1. The annulus is measured over zW spaces.
double generatingShiftCoefficient(const GearPair& g, int gear);

} // namespace gearcap
