// The default external and internal pairs with the geometry computed and the contact ratios worked
// out by hand for them (no undercut, so the effective tip diameters are the tip diameters).
#pragma once

#include "base/angles.h"
#include "geometry/involute_geometry.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap::testing {

// Contact ratios of a spur pair: Epsilonalfa = ((sqrt(da1² - db1²) ± sqrt(da2² - db2²)) / 2 - aw sin Alfawt)
// / pbt.
inline void spurContactRatios(GearPair& g, double Epsilonalfa) {
    g.daEffective = g.da;
    g.Epsilonalfa = Epsilonalfa;
    g.Epsilonbeta = 0;
    g.Epsilongama = Epsilonalfa;
    g.Epsilonalfan = Epsilonalfa;
    g.xE = g.x;
}

// z 20/40, mn 4, 20°, x 0: da 88/168, db 75.175/150.351, aw 120, pbt 11.809: Epsilonalfa 1.635186.
inline GearPair externalPair() {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    spurContactRatios(g, 1.635186);
    return g;
}

// The default pair with Beta 15° and x 0.3/-0.3 (aw = a = 124.233, da 93.222/171.244): Epsilonalfa
// 1.518836, Epsilonbeta = sin 15° * 60 / (pi * 4) = 1.235770, Epsilonalfan = Epsilonalfa / cos² Betab.
inline GearPair helicalShiftedPair() {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    g.Beta = degToRad(15);
    g.x = {0.3, -0.3};
    workingAngle(g, ui);
    fullGeometry(g, ui);
    virtualNumbersOfTeeth(g);
    spurContactRatios(g, 1.518836);
    g.Epsilonbeta = 1.235770;
    g.Epsilongama = g.Epsilonalfa + g.Epsilonbeta;
    g.Epsilonalfan = 1.614326;
    return g;
}

// z 20/-40 with the annulus cut by a cutter of z0 teeth and shift x0 (default 25, 0: df2 -170,
// da1 88, da2 -152, aw -40); Epsilonalfa is worked out for the cutter chosen.
inline GearPair internalPair(double Epsilonalfa, double z0 = 25, double x0 = 0) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    g.gearingType = Gearing::Internal;
    resetToDefaults(g, ui);
    g.z0 = z0;
    g.x0 = x0;
    workingAngle(g, ui);
    fullGeometry(g, ui);
    spurContactRatios(g, Epsilonalfa);
    return g;
}

} // namespace gearcap::testing
