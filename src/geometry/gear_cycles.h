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

// The pinion's cycles of `wheelCycles` wheel cycles: NL1 = NL2·|z2|/z1.
inline double pinionCycles(const GearPair& g, double wheelCycles) {
    return wheelCycles * std::fabs(g.z[2]) / g.z[1];
}

// The cycles of the other gear in the same running time as `cycles` of gear `gear`.
inline double matingCycles(const GearPair& g, int gear, double cycles) {
    return gear == 1 ? wheelCycles(g, cycles) : pinionCycles(g, cycles);
}

} // namespace gearcap
