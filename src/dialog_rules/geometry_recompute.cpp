// Recomputation of the pair after the geometry dialog accepted a field.
#include "dialog_rules/geometry_recompute.h"

#include "geometry/involute_geometry.h"

namespace gearcap {

void clearGivenTipDiameters(GearPair& g) {
    for (int gear : {1, 2})
        g.daGiven[gear] = false;
}

void recomputePair(GearPair& g, UserPort& ui) {
    clearGivenTipDiameters(g);
    workingAngleAndFullGeometry(g, ui);
}

void teethChanged(GearPair& g, UserPort& ui) {
    recomputePair(g, ui);
    virtualNumbersOfTeeth(g);
    g.u = g.z[2] / g.z[1];
}

void recomputeRack(GearPair& g, UserPort& ui) {
    clearGivenTipDiameters(g);
    fullGeometry(g, ui);
}

} // namespace gearcap
