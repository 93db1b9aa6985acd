// A data set at program start whose derived geometry is filled in by hand for a pair without
// profile shift: the working pitch circles are the reference circles (ISO 21771).
#pragma once

#include <cmath>

#include "base/gear_pair.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap::testing {

// z2 < 0 makes the wheel an annulus (internal gearing); its diameters are then negative.
inline void setZeroShiftGeometry(GearPair& g, double z1, double z2, double betaDegrees = 0) {
    g.z[1] = z1;
    g.z[2] = z2;
    g.Beta = degToRad(betaDegrees);
    g.Alfat = std::atan(std::tan(g.Alfan) / std::cos(g.Beta));
    g.Betab = std::atan(std::tan(g.Beta) * std::cos(g.Alfat));
    g.Alfawt = g.Alfat;
    for (int gear : {1, 2}) {
        const int mate = otherGear(gear);
        g.d[gear] = g.z[gear] * g.mn / std::cos(g.Beta);
        g.db[gear] = g.d[gear] * std::cos(g.Alfat);
        g.da[gear] = g.d[gear] + 2 * g.haPStar[gear] * g.mn;
        g.df[gear] = g.d[gear] - 2 * (g.haPStar[mate] + g.caPStar[mate]) * g.mn;
        g.dw[gear] = g.d[gear];
        const double cosBetab = std::cos(g.Betab);
        g.zn[gear] = g.z[gear] / (cosBetab * cosBetab * std::cos(g.Beta));
    }
    g.a = g.aw = (g.d[1] + g.d[2]) / 2;
    g.u = z2 / z1;
}

// The default pair (z1 = 20, z2 = 40, mn = 4, 20°, spur) with its geometry.
inline GearPair defaultPair(Gearing gearingType = Gearing::External) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    if (gearingType == Gearing::Internal) {
        g.gearingType = Gearing::Internal;
        resetToDefaults(g, ui);
    }
    setZeroShiftGeometry(g, g.z[1], g.z[2]);
    g.b = 60;
    return g;
}

} // namespace gearcap::testing
