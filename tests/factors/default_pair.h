// The default pair (z 20/40, mn 4, 20°, spur, b 60) with its geometry set directly, so that the load
// factor tests do not depend on the geometry and stiffness stages.
#pragma once

#include <cmath>

#include "base/angles.h"
#include "base/gear_pair.h"

namespace gearcap::testing {

inline GearPair defaultPair() {
    GearPair g;
    g.d = {80, 160};
    g.da = {88, 168};
    g.df = {70, 150};
    g.db = {80 * std::cos(degToRad(20)), 160 * std::cos(degToRad(20))};
    g.Alfat = degToRad(20);
    g.u = 2;
    g.b = 60;
    g.bwF = {60, 60};
    g.Epsilonalfa = 1.6;
    g.Epsilongama = 1.6;
    g.cgamaalfa = 20;
    g.cgamabeta = 17;
    return g;
}

} // namespace gearcap::testing
