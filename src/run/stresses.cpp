// Contact and root stresses of the pair with their safety factors and one-level damages
// (ISO 6336-2 and 6336-3, method B).
#include <cmath>
#include <limits>
#include <string>

#include "base/run_stop.h"
#include "factors/applied_load_factors.h"
#include "factors/load_factors.h"
#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"
#include "loading/damage.h"
#include "run/calculation_run.h"
#include "strength/bending_factors.h"
#include "strength/contact_factors.h"
#include "strength/permissible_stresses.h"

namespace gearcap {

namespace {

// What both stress stages read from the earlier stages, recomputed so that each stands on its own
// (the contact ratios unless the parts hold them current).
bool refreshForcesAndContact(GearPair& g, PairParts& parts) {
    faceWidths(g, parts);
    nominalForces(g, parts);
    contactRatios(g, parts);
    return g.calculationValid;
}

// Stores `value` as the field of `gear` when it is finite; otherwise stops the run naming it.
bool store(GearPair& g, UserPort& ui, PerGear<double>& field, int gear, double value,
           std::string_view pattern) {
    if (!finiteOrStop(g, ui, value, pattern, gear)) return false;
    field[gear] = value;
    return true;
}

// A stress or safety factor: stored when it is finite and above 0; otherwise the run stops.
bool storePositive(GearPair& g, UserPort& ui, PerGear<double>& field, int gear, double value,
                   std::string_view pattern) {
    if (!finiteOrStop(g, ui, value, pattern, gear) || !positiveResultOrStop(g, ui, value, pattern, gear))
        return false;
    field[gear] = value;
    return true;
}

// A stress: stored when it is finite and above 0, or 0 for a spectrum whose levels do no damage
// to the gear; otherwise the run stops.
bool storeStress(GearPair& g, UserPort& ui, PerGear<double>& field, int gear, double value,
                 std::string_view pattern) {
    if (value == 0 && damageSpectrum(g)) {
        field[gear] = 0;
        return true;
    }
    return storePositive(g, ui, field, gear, value, pattern);
}

// One level of load (or a direct equivalent load): the level arrays hold the stress as level 1 and
// the required life as its cycles, and the damage of that level (ISO 6336-6, one level).
bool oneLevelDamages(GearPair& g, UserPort& ui, StressKind kind) {
    g.p = 1;
    const bool bending = kind == StressKind::Bending;
    for (int gear : {1, 2}) {
        const double sigma = bending ? g.SigmaF[gear] : g.SigmaH[gear];
        (bending ? g.levelSigmaF : g.levelSigmaH)[gear][1] = sigma;
        (bending ? g.levelNF : g.levelNH)[gear][1] = g.NL[gear];
        PerGear<double>& D = bending ? g.DF : g.DH;
        if (!store(g, ui, D, gear, damage(g, gear, kind, sigma, g.NL[gear]), bending ? "DF#" : "DH#"))
            return false;
        (bending ? g.levelDF : g.levelDH)[gear][1] = D[gear];
    }
    return true;
}

// Safety factor = permissible stress / stress; the stress 0 of a spectrum whose levels do no damage
// has an infinite safety factor.
bool safetyFactors(GearPair& g, UserPort& ui, PerGear<double>& S, const PerGear<double>& permissible,
                   const PerGear<double>& sigma, std::string_view pattern) {
    for (int gear : {1, 2}) {
        if (sigma[gear] == 0 && damageSpectrum(g))
            S[gear] = std::numeric_limits<double>::infinity();
        else if (!storePositive(g, ui, S, gear, permissible[gear] / sigma[gear], pattern))
            return false;
    }
    return true;
}

} // namespace

void contactStresses(GearPair& g, UserPort& ui) {
    PairParts parts(ui);
    contactStresses(g, parts);
}

void contactStresses(GearPair& g, PairParts& parts) {
    UserPort& ui = parts;
    if (!refreshForcesAndContact(g, parts)) return;
    contactFactors(g, parts);
    if (!g.calculationValid) return;
    g.KH = g.KA * appliedKHbeta(g) * appliedKHalfa(g) * appliedKv(g);
    const PerGear<double> ZBorZD{g.ZB, g.ZD};
    for (int gear : {1, 2}) {
        const double Ft = preciseSpectrum(g) ? g.FtHeq[gear] : g.FtH;
        // (u + 1)/u with u = z2/z1 negative for the annulus gives the (|u| - 1)/|u| of internal gearing.
        const double SigmaH0 =
            std::sqrt((g.u + 1) * Ft / (g.u * g.b * g.d[1])) * g.ZE * g.ZH * g.Zepsilon * g.Zbeta;
        if (!storeStress(g, ui, g.SigmaH0, gear, SigmaH0, "SigmaH0#")) return;
        if (!storeStress(g, ui, g.SigmaH, gear, std::sqrt(g.KH) * ZBorZD[gear] * SigmaH0, "SigmaH#")) return;
    }
    permissibleContactStresses(g, ui);
    if (!g.calculationValid) return;
    if (!spectrumLoading(g) && !oneLevelDamages(g, ui, StressKind::Contact)) return;
    staticOverloadFlags(g);
    safetyFactors(g, ui, g.SH, g.SigmaHP, g.SigmaH, "SH#");
}

void bendingStresses(GearPair& g, UserPort& ui) {
    PairParts parts(ui);
    bendingStresses(g, parts);
}

void bendingStresses(GearPair& g, PairParts& parts) {
    UserPort& ui = parts;
    if (!refreshForcesAndContact(g, parts)) return;
    // The form factors of ISO 6336-3 take the generating shifts of the gears as they are now: the
    // spectrum stage reaches this before the run's own step sets them.
    generatingShiftCoefficients(g, ui);
    if (!g.calculationValid) return;
    if (!g.directKFbeta) KFbetaFromKHbeta(g);
    g.KF = g.KA * appliedKv(g) * appliedKFbeta(g) * appliedKFalfa(g);
    bendingFactors(g, parts);
    if (!g.calculationValid) return;
    for (int gear : {1, 2}) {
        const double Ft = preciseSpectrum(g) ? g.FtFeq[gear] : g.FtF;
        const double SigmaF0 =
            Ft / (g.bwF[gear] * g.mn) * g.YF[gear] * g.YSg[gear] * g.Ybeta * g.YB[gear] * g.YDT;
        if (!storeStress(g, ui, g.SigmaF0, gear, SigmaF0, "SigmaF0#")) return;
        if (!storeStress(g, ui, g.SigmaF, gear, SigmaF0 * g.KF, "SigmaF#")) return;
    }
    permissibleBendingStresses(g, ui);
    if (!g.calculationValid) return;
    if (!spectrumLoading(g) && !oneLevelDamages(g, ui, StressKind::Bending)) return;
    staticOverloadFlags(g);
    safetyFactors(g, ui, g.SF, g.SigmaFP, g.SigmaF, "SF#");
}

} // namespace gearcap
