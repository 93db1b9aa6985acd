// Gear bodies of sized pairs.
#include "study/sizing_bodies.h"

#include <cmath>

#include "dialog_rules/field_registry.h"
#include "geometry/dimensions.h"

namespace gearcap {

namespace {

bool solid(const GearPair& g, int gear) {
    return gear == 1 ? g.fullPinion : g.fullWheel;
}

// Works from the base's dimensions, whose root diameter and face width must not be zero. A root
// diameter grown from 100 to 150 turns a bore of 30 into 45; the web follows the face width alone.
void scaleHollowBody(GearPair& g, const GearPair& base, int gear) {
    const double radial = std::abs(g.df[gear] / base.df[gear]);
    const double axial = g.faceWidth[gear] / base.faceWidth[gear];
    g.dh[gear] = base.dh[gear] * radial;
    g.sd[gear] = base.sd[gear] * radial;
    g.sR[gear] = base.sR[gear] * radial;
    g.bs[gear] = base.bs[gear] * axial;
}

} // namespace

bool layOutBodies(GearPair& g, UserPort& ui, const GearPair& base) {
    for (int gear : {1, 2}) {
        if (!solid(base, gear)) {
            scaleHollowBody(g, base, gear);
            continue;
        }
        const FieldRule* check = findFieldRule(gear == 1 ? "fullPinion" : "fullWheel");
        if (!check->accept(g, ui, "1").accepted) return false;
    }
    // Comes last because it needs both bodies; a refused check box returns before it, with g
    // partly changed.
    inertia(g);
    return true;
}

} // namespace gearcap
