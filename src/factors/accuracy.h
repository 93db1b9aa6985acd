// Accuracy grades by ISO 1328-1 (2013): the working deviations of both gears.
#pragma once

#include "core/gear_pair.h"

namespace gearcap {

// fpT, fHbetaT, ffalfaT of both gears from their grades or measured values.
void updateDeviations(GearPair& g);

} // namespace gearcap
