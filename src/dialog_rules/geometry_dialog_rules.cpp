// Effects of showing and confirming the "Gearing geometry" dialog.
#include "dialog_rules/geometry_dialog_rules.h"

#include "geometry/generating_shift.h"

namespace gearcap {

void geometryDialogShown(GearPair& g) {
    g.serviceLifeOn = false;
}

void toothHeightsAndMinimumRims(GearPair& g) {
    for (int gear : {1, 2}) {
        // Also positive for the annulus with its negative diameters: da = -200 and df = -209 give
        // ht = 4.5.
        g.ht[gear] = (g.da[gear] - g.df[gear]) / 2;
        g.sRmin[gear] = 0.5 * g.ht[gear];
    }
    // Must follow the loop, as it replaces the 0.5 ht just stored for the wheel; mn = 4 gives 7
    // mm.
    if (internalGearing(g)) g.sRmin[2] = 1.75 * g.mn;
}

void geometryDialogOk(GearPair& g, UserPort&) {
    for (int gear : {1, 2})
        g.xE[gear] = generatingShiftCoefficient(g, gear);
    toothHeightsAndMinimumRims(g);
}

} // namespace gearcap
