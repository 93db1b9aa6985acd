// Load cycles of the two gears in the same running time: the wheel of |z2| teeth turns z1/|z2|
// times for each turn of the pinion.
#pragma once

#include <cmath>

#include "base/gear_pair.h"

namespace gearcap {

// The wheel's cycles of `pinionCycles` pinion cycles: NL2 = NL1·z1/|z2|.
inline double wheelCycles(const GearPair& g, double pinionCycles) {
    return pinionCycles * g.z[1] / std::fabs(g.z[2]);
}

} // namespace gearcap
