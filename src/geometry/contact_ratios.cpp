// Contact ratios with the undercut check.
#include "geometry/contact_ratios.h"

#include <algorithm>
#include <cmath>

#include "geometry/involute_geometry.h"
#include "geometry/tip_interference.h"
#include "geometry/undercut_solver.h"

namespace gearcap {

namespace {

// The sines and cosines of the pair's angles that the undercut check and the contact ratios take,
// each taken once for both gears.
struct PairTrigonometry {
    double sinAlfan;
    double sinAlfat;
    double cosAlfat;
    double cosBeta;
};

PairTrigonometry pairTrigonometry(const GearPair& g) {
    return {std::sin(g.Alfan), std::sin(g.Alfat), std::cos(g.Alfat), std::cos(g.Beta)};
}

// The dedendum of the basic rack that cuts `gear`: the mating rack's addendum and tip clearance,
// less the root rounding of its own rack.
void rackDedendum(GearPair& g, int gear, double sinAlfan) {
    const int mate = otherGear(gear);
    g.hFfPStar[gear] = g.haPStar[mate] + g.caPStar[mate] - (1 - sinAlfan) * g.RofPStar[gear];
    g.hFfP[gear] = g.hFfPStar[gear] * g.mn;
}

double undercutLimit(const GearPair& g, int gear, double sinAlfat, double cosBeta) {
    return g.hFfP[gear] / g.mn - sinAlfat * sinAlfat * (g.z[gear] / 2) / cosBeta;
}

void undercutCheck(GearPair& g, UserPort& ui, const PairTrigonometry& t) {
    for (int gear : {1, 2}) {
        rackDedendum(g, gear, t.sinAlfan);
        g.xmin[gear] = undercutLimit(g, gear, t.sinAlfat, t.cosBeta);
        g.undercut[gear] = g.xmin[gear] > g.x[gear];
    }
    // An annulus cut by a pinion-type cutter has no rack undercut.
    if (internalGearing(g)) g.undercut[2] = false;
    for (int gear : {1, 2}) {
        if (!g.undercut[gear]) continue;
        const double depth = std::abs(g.xmin[gear] - g.x[gear]);
        const UndercutPoint point = newtonUndercut(g, ui, gear, undercutStart(depth));
        g.du[gear] = point.u * g.db[gear];
        g.Alfau[gear] = guardedArccos(g.db[gear] / g.du[gear], ui);
    }
}

// A flank carries only down to where its involute ends: its root form circle, where a mate's tip
// that reaches past it interferes, or the undercut point of an undercut gear. The mate's tip that counts is
// the one whose contact ends there. The annulus keeps its negative sign and may only grow in size.
void limitMateTip(GearPair& g, UserPort& ui, int gear, bool mateTipInterferes) {
    const int mate = otherGear(gear);
    if (!g.undercut[gear] && !mateTipInterferes) return;
    const double lineOfAction = guardedTan(g.Alfawt, ui) * (g.db[1] + g.db[2]);
    const double flankEnd = rootFormRollDiameter(g, gear);
    // A flank end past the mate's tangent point leaves the mate no involute: its tip counts as its
    // base circle.
    const double reach = lineOfAction - flankEnd;
    const double alongMate = std::signbit(reach) == std::signbit(g.db[mate]) ? reach : 0.0;
    const double limit = std::sqrt(alongMate * alongMate + g.db[mate] * g.db[mate]);
    g.daEffective[mate] = std::min(std::copysign(limit, g.db[mate]), g.da[mate]);
}

// Epsilonalfa of ISO 6336-2; kept as it is when a tip lies inside its base circle. The annulus's
// negative base diameter gives its roll length the negative sign of internal gearing.
void transverseContactRatio(GearPair& g, const PairTrigonometry& t) {
    if (g.daEffective[1] < g.db[1] || std::abs(g.daEffective[2]) < std::abs(g.db[2])) return;
    const auto tipRoll = [&g](int gear) { return rollDiameter(g.daEffective[gear], g.db[gear]); };
    const double pbt = kPi * g.mn * t.cosAlfat / t.cosBeta;
    g.Epsilonalfa = ((tipRoll(1) + tipRoll(2)) / 2 - g.aw * std::sin(g.Alfawt)) / pbt;
}

} // namespace

double undercutLimit(const GearPair& g, int gear) {
    return undercutLimit(g, gear, std::sin(g.Alfat), std::cos(g.Beta));
}

void undercutCheck(GearPair& g, UserPort& ui) {
    undercutCheck(g, ui, pairTrigonometry(g));
}

PerGear<bool> tipInterferences(const GearPair& g) {
    return {tipInterference(g, 1), tipInterference(g, 2)};
}

PerGear<bool> transverseContact(GearPair& g, UserPort& ui) {
    const PairTrigonometry t = pairTrigonometry(g);
    undercutCheck(g, ui, t);
    // The effective tips leave da, hFfP and the undercut flags that tipInterference reads as they are.
    const PerGear<bool> interferes = tipInterferences(g);
    for (int gear : {1, 2})
        g.daEffective[gear] = g.da[gear];
    for (int gear : {1, 2})
        limitMateTip(g, ui, gear, interferes[otherGear(gear)]);
    transverseContactRatio(g, t);
    const double cosBetab = std::cos(g.Betab);
    g.Epsilonalfan = g.Epsilonalfa / (cosBetab * cosBetab);
    return interferes;
}

void overlapRatios(GearPair& g) {
    g.Epsilonbeta = std::sin(g.Beta) * g.doubleHelical * g.b / (kPi * g.mn);
    g.Epsilongama = g.Epsilonalfa + g.Epsilonbeta;
}

void contactRatios(GearPair& g, UserPort& ui) {
    transverseContact(g, ui);
    overlapRatios(g);
}

PerGear<bool> tipInterferences(Run& run) {
    if (run.parts.current(PairPart::TransverseContact)) return run.parts.values.tipInterference;
    return tipInterferences(run.g);
}

} // namespace gearcap
