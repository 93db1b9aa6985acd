// The generating profile shift coefficient of a gear from its span measurement.
#pragma once

#include "core/gear_pair.h"

namespace gearcap {

// xE of `gear` from Wk over zW teeth (Wk > 0.1 mm and zW > 1); x of the gear otherwise.
double generatingShiftCoefficient(const GearPair& g, int gear);

} // namespace gearcap
