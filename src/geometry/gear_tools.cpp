// The generating tools of the pair's gears.
#include "geometry/gear_tools.h"

#include <cmath>

namespace gearcap {

// Builds the generating tool of either gear from the pair's data, a rack except for the annulus;
// the addendum is passed in modules, the root radius multiplied by mn.
ToolOrFault rackOfGear(const GearPair& g, int gear) {
    const int mate = otherGear(gear);
    return basicRack(std::fabs(g.zn[gear]), g.mn, g.Alfan, g.haPStar[mate] + g.caPStar[mate],
                     g.RofPStar[gear] * g.mn, g.xE[gear]);
}

ToolOrFault cutterOfAnnulus(const GearPair& g) {
    // Negative counts cancel: z0 = 20, zn2 = -100, z2 = -80 give zn0 = 25.
    const double zn0 = g.z0 * g.zn[2] / g.z[2];
    return pinionTypeCutter(std::fabs(g.zn[2]), zn0, g.mn, g.Alfan, g.x0, g.haPStar[1] + g.caPStar[1],
                            g.RofPStar[2] * g.mn, g.xE[2]);
}

ToolOrFault toolOfGear(const GearPair& g, int gear) {
    return gear == 2 && internalGearing(g) ? cutterOfAnnulus(g) : rackOfGear(g, gear);
}

} // namespace gearcap
