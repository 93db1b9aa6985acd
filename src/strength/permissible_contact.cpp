// Permissible contact stress with its S-N course (ISO 6336-2, ISO 6336-5).
#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "base/run_stop.h"
#include "geometry/pitch_line_velocity.h"
#include "geometry/working_angle.h"
#include "materials/sn_class_parameters.h"
#include "strength/contact_influence_factors.h"
#include "strength/life_cycles.h"
#include "strength/permissible_stresses.h"
#include "strength/work_hardening.h"

namespace gearcap {

namespace {

// Pitch line velocities at the reference and working pitch circles (m/s), the reduced curvature and
// the relative roughness of the flanks.
void contactConditions(Run& run) {
    GearPair& g = run.g;
    g.v = pitchLineVelocity(g.d[1], g.n1);
    g.vw = pitchLineVelocity(g.dw[1], g.n1);
    g.rhored = reducedCurvatureRadius(g, workingAngleTangent(run));
    const double Rz = (g.RzH[1] + g.RzH[2]) / 2;
    g.Rz10 = Rz * std::cbrt(10 / g.rhored);
}

// ZNstat by class, CZL, CZV, CZR and the reference factors ZL, ZV, ZR; directly entered ones stay.
void referenceFactors(GearPair& g, int gear) {
    if (std::optional<double> ZNstat = staticContactLifeFactor(g, gear)) g.ZNstat[gear] = *ZNstat;
    g.CZL[gear] = lubricantConstant(g.SigmaHlim[gear]);
    g.CZV[gear] = g.CZL[gear] + 0.02;
    g.CZR[gear] = roughnessConstant(g.SigmaHlim[gear]);
    if (!g.directZLref[gear]) g.ZLref[gear] = lubricantFactor(g.CZL[gear], g);
    if (!g.directZVref[gear]) g.ZVref[gear] = velocityFactor(g.CZV[gear], g.vw);
    if (!g.directZRref[gear]) g.ZRref[gear] = roughnessFactor(g.CZR[gear], g.Rz10);
}

// The factors at the required life, for the report; their static values are 1 (ZW2: ZW2stat).
void factorsAtLife(GearPair& g, int gear, const LifePosition& life) {
    g.ZL[gear] = factorAtLife(1, g.ZLref[gear], life);
    g.ZV[gear] = factorAtLife(1, g.ZVref[gear], life);
    g.ZR[gear] = factorAtLife(1, g.ZRref[gear], life);
    g.ZW[gear] = gear == 2 ? factorAtLife(g.ZW2stat, g.ZW2ref, life) : 1;
}

void stressLimits(GearPair& g, int gear) {
    const double ZWstat = gear == 2 ? g.ZW2stat : 1;
    const double ZWref = gear == 2 ? g.ZW2ref : 1;
    g.SigmaHPstat[gear] = g.SigmaHlim[gear] * g.ZNstat[gear] * ZWstat;
    g.SigmaHPref[gear] = g.SigmaHlim[gear] * g.ZLref[gear] * g.ZVref[gear] * g.ZRref[gear] * ZWref;
}

StageResult staticAboveReference(const GearPair& g) {
    for (int gear : {1, 2}) {
        if (g.SigmaHPstat[gear] > g.SigmaHPref[gear]) continue;
        return stopWith(gear == 1
                            ? "Reference stress limit SigmaHP1ref can not be greater than the static stress "
                              "limit SigmaHP1stat"
                            : "Reference stress limit SigmaHP2ref can not be greater than the static stress "
                              "limit SigmaHP2stat");
    }
    return kGoOn;
}

// The contact course with some pitting permissible below the knee (ISO 6336-2, limited pitting
// permissible): the line of qH down to the bend at 10^7 cycles, then the line of qHpit to the knee.
// The damages and the service life take the same lines.
double pittingLine(const GearPair& g, int gear, double N) {
    if (N <= kPittingKnee) return g.SigmaHPpit[gear] * std::pow(kPittingKnee / N, 1 / g.qH[gear]);
    return g.SigmaHPref[gear] * std::pow(g.NHlim[gear] / N, 1 / g.qHpit[gear]);
}

// The load cycles at which that course reaches the static limit: its static end.
double pittingStaticEnd(const GearPair& g, int gear) {
    const double stat = g.SigmaHPstat[gear];
    if (stat >= g.SigmaHPpit[gear]) return kPittingKnee * std::pow(g.SigmaHPpit[gear] / stat, g.qH[gear]);
    return g.NHlim[gear] * std::pow(g.SigmaHPref[gear] / stat, g.qHpit[gear]);
}

// SigmaHP at the gear's cycles: static limit, the finite-life line through the static point and the
// knee (with pitting permissible the bent course, up to the static limit), beyond the knee
// horizontal or, with Haibach, falling to 0.85·SigmaHPref at 10^10 cycles.
double permissibleAt(GearPair& g, int gear, const LifePosition& life) {
    const double stat = g.SigmaHPstat[gear];
    const double ref = g.SigmaHPref[gear];
    const double N = life.N;
    const double Nlim = life.Nlim;
    if (N < Nlim && g.pittingAllowed[gear]) return std::min(stat, pittingLine(g, gear, N));
    if (N <= life.Nst) return stat;
    if (N < Nlim) {
        const double k = life.logSpan / std::log(ref / stat);
        return ref * std::pow(N / Nlim, 1 / k);
    }
    if (g.spectrumMethod != SpectrumMethod::Haibach) return ref;
    g.qH_[gear] = haibachExponent(Nlim);
    return ref * std::pow(Nlim / N, 1 / g.qH_[gear]);
}

StageResult permissibleAtLife(GearPair& g, int gear, const LifePosition& life) {
    const double stat = g.SigmaHPstat[gear];
    const double ref = g.SigmaHPref[gear];
    if (g.pittingAllowed[gear]) {
        g.SigmaHPpit[gear] = pittingBendStress(ref, g.NHlim[gear], g.qHpit[gear]);
        g.NHstat[gear] = pittingStaticEnd(g, gear);
    } else {
        g.NHstat[gear] = g.NHlim[gear] * std::pow(ref / stat, g.qH[gear]);
    }
    g.SigmaHP[gear] = permissibleAt(g, gear, life);
    g.ZN[gear] = g.SigmaHP[gear] / ref;
    // A spectrum whose highest level reaches the static limit is held at it.
    if (spectrumLoading(g) && g.levelSigmaH[gear][g.p] >= stat) g.SigmaHP[gear] = stat;
    if (auto stop = unlessFinite(g.ZN[gear], "ZN#", gear)) return stop;
    return unlessFiniteAndPositive(g.SigmaHP[gear], "SigmaHP#", gear);
}

} // namespace

StageResult permissibleContactStresses(Run& run) {
    GearPair& g = run.g;
    requiredCyclesFromHours(g);
    contactConditions(run);
    for (int gear : {1, 2})
        referenceFactors(g, gear);
    workHardeningFactors(g);
    // The cycles and the knee points stay as they are until the permissible stresses are formed.
    const PerGear<LifePosition> life{lifePosition(contactCycles(g, 1), g.NHst[1], g.NHlim[1]),
                                     lifePosition(contactCycles(g, 2), g.NHst[2], g.NHlim[2])};
    for (int gear : {1, 2}) {
        factorsAtLife(g, gear, life[gear]);
        stressLimits(g, gear);
    }
    if (auto stop = staticAboveReference(g)) return stop;
    for (int gear : {1, 2})
        if (auto stop = permissibleAtLife(g, gear, life[gear])) return stop;
    return kGoOn;
}

} // namespace gearcap
