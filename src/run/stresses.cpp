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
// (the contact ratios unless the run holds them current).
StageResult refreshForcesAndContact(Run& run) {
    faceWidths(run);
    if (auto stop = nominalForces(run)) return stop;
    contactRatios(run);
    return kGoOn;
}

// Stores `value` as the field of `gear` when it is finite; otherwise the run stops naming it.
StageResult store(PerGear<double>& field, int gear, double value, std::string_view pattern) {
    if (auto stop = unlessFinite(value, pattern, gear)) return stop;
    field[gear] = value;
    return kGoOn;
}

// A stress or safety factor: stored when it is finite and above 0; otherwise the run stops.
StageResult storePositive(PerGear<double>& field, int gear, double value, std::string_view pattern) {
    if (auto stop = unlessFiniteAndPositive(value, pattern, gear)) return stop;
    field[gear] = value;
    return kGoOn;
}

// A stress: stored when it is finite and above 0, or 0 for a spectrum whose levels do no damage
// to the gear; otherwise the run stops.
StageResult storeStress(const GearPair& g, PerGear<double>& field, int gear, double value,
                        std::string_view pattern) {
    if (value == 0 && damageSpectrum(g)) {
        field[gear] = 0;
        return kGoOn;
    }
    return storePositive(field, gear, value, pattern);
}

// One level of load (or a direct equivalent load): the level arrays hold the stress as level 1 and
// the required life as its cycles, and the damage of that level (ISO 6336-6, one level).
StageResult oneLevelDamages(GearPair& g, StressKind kind) {
    g.p = 1;
    const bool bending = kind == StressKind::Bending;
    for (int gear : {1, 2}) {
        const double sigma = bending ? g.SigmaF[gear] : g.SigmaH[gear];
        (bending ? g.levelSigmaF : g.levelSigmaH)[gear][1] = sigma;
        (bending ? g.levelNF : g.levelNH)[gear][1] = g.NL[gear];
        PerGear<double>& D = bending ? g.DF : g.DH;
        if (auto stop = store(D, gear, damage(g, gear, kind, sigma, g.NL[gear]), bending ? "DF#" : "DH#"))
            return stop;
        (bending ? g.levelDF : g.levelDH)[gear][1] = D[gear];
    }
    return kGoOn;
}

// Safety factor = permissible stress / stress; the stress 0 of a spectrum whose levels do no damage
// has an infinite safety factor.
StageResult safetyFactors(const GearPair& g, PerGear<double>& S, const PerGear<double>& permissible,
                          const PerGear<double>& sigma, std::string_view pattern) {
    for (int gear : {1, 2}) {
        if (sigma[gear] == 0 && damageSpectrum(g))
            S[gear] = std::numeric_limits<double>::infinity();
        else if (auto stop = storePositive(S, gear, permissible[gear] / sigma[gear], pattern))
            return stop;
    }
    return kGoOn;
}

// After the stresses: the permissible stresses, the one-level damages, the overload flags and the
// safety factors of `kind`.
StageResult safetyOf(Run& run, StressKind kind) {
    GearPair& g = run.g;
    const bool bending = kind == StressKind::Bending;
    if (auto stop = bending ? permissibleBendingStresses(run) : permissibleContactStresses(run)) return stop;
    if (!spectrumLoading(g)) {
        if (auto stop = oneLevelDamages(g, kind)) return stop;
    }
    staticOverloadFlags(g);
    return bending ? safetyFactors(g, g.SF, g.SigmaFP, g.SigmaF, "SF#")
                   : safetyFactors(g, g.SH, g.SigmaHP, g.SigmaH, "SH#");
}

// The root stresses of the bending factors, then what follows them.
StageResult rootStresses(Run& run) {
    GearPair& g = run.g;
    for (int gear : {1, 2}) {
        const double Ft = preciseSpectrum(g) ? g.FtFeq[gear] : g.FtF;
        const double SigmaF0 =
            Ft / (g.bwF[gear] * g.mn) * g.YF[gear] * g.YSg[gear] * g.Ybeta * g.YB[gear] * g.YDT;
        if (auto stop = storeStress(g, g.SigmaF0, gear, SigmaF0, "SigmaF0#")) return stop;
        if (auto stop = storeStress(g, g.SigmaF, gear, SigmaF0 * g.KF, "SigmaF#")) return stop;
    }
    return safetyOf(run, StressKind::Bending);
}

} // namespace

StageResult contactStresses(Run& run) {
    GearPair& g = run.g;
    if (auto stop = refreshForcesAndContact(run)) return stop;
    if (auto stop = currentContactFactors(run)) return stop;
    g.KH = g.KA * appliedKHbeta(g) * appliedKHalfa(g) * appliedKv(g);
    const PerGear<double> ZBorZD{g.ZB, g.ZD};
    for (int gear : {1, 2}) {
        const double Ft = preciseSpectrum(g) ? g.FtHeq[gear] : g.FtH;
        // (u + 1)/u with u = z2/z1 negative for the annulus gives the (|u| - 1)/|u| of internal gearing.
        const double SigmaH0 =
            std::sqrt((g.u + 1) * Ft / (g.u * g.b * g.d[1])) * g.ZE * g.ZH * g.Zepsilon * g.Zbeta;
        if (auto stop = storeStress(g, g.SigmaH0, gear, SigmaH0, "SigmaH0#")) return stop;
        if (auto stop = storeStress(g, g.SigmaH, gear, std::sqrt(g.KH) * ZBorZD[gear] * SigmaH0, "SigmaH#"))
            return stop;
    }
    return safetyOf(run, StressKind::Contact);
}

StageResult bendingStresses(Run& run) {
    GearPair& g = run.g;
    if (auto stop = refreshForcesAndContact(run)) return stop;
    // The form factors of ISO 6336-3 take the generating shifts of the gears as they are now: the
    // spectrum stage reaches this before the run's own step sets them.
    if (auto stop = generatingShiftCoefficients(run)) return stop;
    if (!g.directKFbeta) KFbetaFromKHbeta(g);
    g.KF = g.KA * appliedKv(g) * appliedKFbeta(g) * appliedKFalfa(g);
    return andThen(run, bendingFactors(run), rootStresses);
}

} // namespace gearcap
