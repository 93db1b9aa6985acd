// Transverse load factors KHalfa and KFalfa (ISO 6336-1 method B).
#include "factors/transverse_factors.h"

#include <algorithm>
#include <cmath>

#include "base/run_stop.h"
#include "factors/accuracy.h"
#include "factors/running_in.h"
#include "geometry/dimensions.h"

namespace gearcap {

namespace {

// The pitch governs unless the profile form deviation is larger (signed comparison, pitch on a tie).
GoverningDeviation governingDeviation(const GearPair& g) {
    const double P = std::max(g.fpb[1], g.fpb[2]);
    const double Q = std::max(g.ffalfaT[1], g.ffalfaT[2]);
    return P >= Q ? GoverningDeviation::Pitch : GoverningDeviation::Profile;
}

// The pair's factors stay 1 or as entered for a spectrum or an equivalent load, and when both are given.
bool pairFactorsComputed(const GearPair& g) {
    if (!oneLevelLoading(g)) return false;
    return !(g.directKHalfa && g.directKFalfa);
}

} // namespace

TransverseFactorValues transverseFactorsOfForce(Run& run, int level, double FtH) {
    GearPair& g = run.g;
    checkIso1328Range(run, Iso1328Kind::PitchAndProfile);
    prepareRunningIn(run, governingDeviation(g), level);
    const double X = g.cgamaalfa * (g.fpbPair - g.yalfaPair) / (FtH / g.b);
    const double eg = g.Epsilongama;
    const double F = eg <= 2 ? eg / 2 * (0.9 + 0.4 * X) : 0.9 + 0.4 * std::sqrt(2 * (eg - 1) / eg) * X;
    const double KHalfa = std::min(F, eg / (g.Epsilonalfa * g.Zepsilon * g.Zepsilon));
    const double KFalfa = std::min(F, eg / (0.25 * g.Epsilonalfa + 0.75));
    return {std::max(KHalfa, 1.0), std::max(KFalfa, 1.0)};
}

StageResult transverseFactors(Run& run) {
    GearPair& g = run.g;
    if (auto stop = meshStiffness(run)) return stop;
    updateDeviations(run);
    const TransverseFactorValues values = transverseFactorsOfForce(run, 1, g.Ftjm * g.KA * g.Kv * g.KHbeta);
    if (!g.directKFalfa) g.KFalfa = 1;
    if (!g.directKHalfa) g.KHalfa = 1;
    if (!pairFactorsComputed(g)) return kGoOn;
    if (!g.directKHalfa) {
        if (auto stop = unlessFinite(values.KHalfa, "KHalfa")) return stop;
        g.KHalfa = values.KHalfa;
    }
    if (!g.directKFalfa) {
        if (auto stop = unlessFinite(values.KFalfa, "KFalfa")) return stop;
        g.KFalfa = values.KFalfa;
    }
    return kGoOn;
}

} // namespace gearcap
