// Permissible bending stress with its S-N course (ISO 6336-3, ISO 6336-5).
#include <cmath>

#include "base/gear_symbol.h"
#include "base/run_stop.h"
#include "materials/material_class.h"
#include "materials/sn_class_parameters.h"
#include "strength/bending_relative_factors.h"
#include "strength/life_cycles.h"
#include "strength/permissible_stresses.h"

namespace gearcap {

namespace {

// The static notch factor of the yielding steels needs the yield limit, which a table pick leaves
// at 0 until the user enters it.
StageResult yieldLimitGiven(const GearPair& g) {
    for (int gear : {1, 2}) {
        if (!needsYieldLimit(g.materialType[gear]) || g.Re[gear] > 0) continue;
        return stopWith(gear == 1 ? "Pinion material yield limit is missing"
                                  : "Wheel material yield limit is missing",
                        Caption::Error, DialogId::Materials, gearSymbol("Re#", gear));
    }
    return kGoOn;
}

// YNstat, ρ′, χ* and the reference and static relative factors; the directly entered ones stay.
void relativeFactors(GearPair& g, int gear) {
    g.YNstat[gear] = staticBendingLifeFactor(g, gear);
    g.chiStar[gear] = relativeStressGradient(g, gear);
    g.rhoPrime[gear] = notchLayerThickness(g, gear);
    if (!g.directYdeltarelTref[gear])
        g.YdeltarelTref[gear] = notchSensitivityReference(g.rhoPrime[gear], g.chiStar[gear]);
    if (!g.directYdeltarelTst[gear]) g.YdeltarelTst[gear] = notchSensitivityStatic(g, gear);
    if (!g.directYRrelTref[gear]) g.YRrelTref[gear] = relativeSurfaceFactor(g, gear);
    if (!g.directYXref[gear]) g.YXref[gear] = sizeFactor(g, gear);
}

// The factors at the required life, for the report; the static surface and size factors are 1.
void factorsAtLife(GearPair& g, int gear) {
    const LifePosition life = lifePosition(bendingCycles(g, gear), g.NFst[gear], g.NFlim[gear]);
    g.YdeltarelT[gear] = factorAtLife(g.YdeltarelTst[gear], g.YdeltarelTref[gear], life);
    g.YRrelT[gear] = factorAtLife(1, g.YRrelTref[gear], life);
    g.YX[gear] = factorAtLife(1, g.YXref[gear], life);
}

void stressLimits(GearPair& g, int gear) {
    const double base = g.SigmaFlim[gear] * g.YST[gear];
    g.SigmaFPstat[gear] = base * g.YNstat[gear] * g.YdeltarelTst[gear];
    g.SigmaFPref[gear] = base * g.YdeltarelTref[gear] * g.YRrelTref[gear] * g.YXref[gear];
}

StageResult staticAboveReference(const GearPair& g) {
    for (int gear : {1, 2}) {
        if (g.SigmaFPstat[gear] > g.SigmaFPref[gear]) continue;
        return stopWith(gear == 1
                            ? "Reference stress limit SigmaFP1ref can not be greater than the static stress "
                              "limit SigmaFP1stat"
                            : "Reference stress limit SigmaFP2ref can not be greater than the static stress "
                              "limit SigmaFP2stat");
    }
    return kGoOn;
}

// SigmaFP and YN at the gear's cycles: static limit, finite-life line with qF, and beyond the knee
// horizontal or, with Haibach, falling to 0.85·SigmaFPref at 10^10 cycles.
StageResult permissibleAtLife(GearPair& g, int gear) {
    const double N = bendingCycles(g, gear);
    const double stat = g.SigmaFPstat[gear];
    const double ref = g.SigmaFPref[gear];
    if (N <= g.NFst[gear]) {
        g.SigmaFP[gear] = stat;
        g.YN[gear] = stat / ref;
    } else if (N < g.NFlim[gear]) {
        g.YN[gear] = std::pow(g.NFlim[gear] / N, 1 / g.qF[gear]);
        g.SigmaFP[gear] = g.YN[gear] * ref;
    } else if (g.spectrumMethod != SpectrumMethod::Haibach) {
        g.SigmaFP[gear] = ref;
        g.YN[gear] = 1;
    } else {
        g.qF_[gear] = haibachExponent(g.NFlim[gear]);
        g.YN[gear] = std::pow(g.NFlim[gear] / N, 1 / g.qF_[gear]);
        g.SigmaFP[gear] = g.YN[gear] * ref;
    }
    // A spectrum whose highest level reaches the static limit is held at it.
    if (spectrumLoading(g) && g.levelSigmaF[gear][g.p] >= stat) g.SigmaFP[gear] = stat;
    if (auto stop = unlessFinite(g.YN[gear], "YN#", gear)) return stop;
    return unlessFiniteAndPositive(g.SigmaFP[gear], "SigmaFP#", gear);
}

} // namespace

StageResult permissibleBendingStresses(Run& run) {
    GearPair& g = run.g;
    requiredCyclesFromHours(g);
    if (auto stop = yieldLimitGiven(g)) return stop;
    for (int gear : {1, 2}) {
        relativeFactors(g, gear);
        factorsAtLife(g, gear);
        stressLimits(g, gear);
    }
    if (auto stop = staticAboveReference(g)) return stop;
    for (int gear : {1, 2})
        g.NFstat[gear] = g.NFlim[gear] * std::pow(g.SigmaFPref[gear] / g.SigmaFPstat[gear], g.qF[gear]);
    for (int gear : {1, 2})
        if (auto stop = permissibleAtLife(g, gear)) return stop;
    return kGoOn;
}

} // namespace gearcap
