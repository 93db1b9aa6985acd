// Load factors of the spectrum levels (ISO 6336-1 with each level's force Ft(i) and speed): the
// pair's routines of Kv, KHbeta by method C and KHalfa, KFalfa run with the level's values.
#include "factors/level_factors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/angles.h"
#include "base/gear_symbol.h"
#include "base/run_stop.h"
#include "base/validity_slots.h"
#include "factors/accuracy.h"
#include "factors/dynamic_factor.h"
#include "factors/method_c.h"
#include "factors/transverse_factors.h"
#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"
#include "geometry/pitch_line_velocity.h"
#include "strength/contact_factors.h"

namespace gearcap {

namespace {

// Stores a level factor when it is finite; otherwise the run stops naming it.
StageResult storeLevel(Levels<double, SpectrumOrder>& factor, int level, double value,
                       std::string_view symbol) {
    // The check comes before the store, so a NaN or infinite value never reaches the array: the
    // level keeps its former entry and the returned stop names the factor and level.
    if (!std::isfinite(value)) return cannotBeCalculated(levelSymbol(symbol, level));
    factor[level] = value;
    return kGoOn;
}

bool noLoad(const GearPair& g, int level) {
    return !levelCarriesLoad(g, level);
}

} // namespace

bool levelCarriesLoad(const GearPair& g, int level) {
    // Below this force a level carries no load and keeps the neutral factors 1.
    constexpr double kNoLoad = 0.001; // N
    // A force of exactly 0.001 N still counts as load; zero and negative forces do not.
    return g.FtLevel[level] >= kNoLoad;
}

StageResult KvOfLevelB(Run& run, int level, Deviations deviations) {
    GearPair& g = run.g;
    if (noLoad(g, level)) {
        g.KvLevel[level] = 1;
        // The slot is raised here because callers check validity only for levels that carry load,
        // so the line load test of method B would not see this level.
        raiseValiditySlot(g, kSlotSmallLoad);
        return kGoOn;
    }
    reducedMass(run);
    double N = 0;
    if (auto stop = resonanceRatioB(run, level, g.FtLevel[level], g.levelSpeed[level], deviations, N))
        return stop;
    // A given Kv is taken from the level's own entry and skips the floor of 1, but it still passes
    // through the upper limit below, which is why N is needed in both cases.
    const double Kv = g.directKv ? g.KvLevel[level] : std::max(KvOfResonanceRatio(g, N), 1.0);
    return storeLevel(g.KvLevel, level, KvUpperLimitB(Kv, N, g.NS), "Kv");
}

StageResult KvOfLevelC(Run& run, int level) {
    GearPair& g = run.g;
    if (noLoad(g, level)) {
        g.KvLevel[level] = 1;
        return kGoOn;
    }
    // Unlike method B, a given Kv stays untouched here, with no upper limit applied.
    if (g.directKv) return kGoOn;
    const double v = pitchLineVelocity(g.d[1], g.levelSpeed[level]);
    // The line load counts as at least 100 N/mm: 1500 N on a 20 mm face gives 75, so 100 is used.
    const double w = std::max(g.FtLevel[level] / g.b, 100.0);
    return storeLevel(g.KvLevel, level, std::max(KvOfVelocityC(g, v, w), 1.0), "Kv");
}

StageResult KHbetaOfLevel(Run& run, int level) {
    GearPair& g = run.g;
    if (noLoad(g, level)) {
        g.KHbetaLevel[level] = g.KFbetaLevel[level] = 1;
        return kGoOn;
    }
    faceWidths(run);
    methodCDeviations(run);
    if (!g.KHbetaGiven) {
        arrangementFactors(run);
        // KHbetaOfForce reads cgamabeta, so the stiffness must be current before it. That call
        // also overwrites Fbetax, ybeta and Fbetay of the pair with this level's values.
        if (auto stop = meshStiffness(run)) return stop;
        if (auto stop =
                storeLevel(g.KHbetaLevel, level, KHbetaOfForce(run, level, g.FtLevel[level]), "KHbeta"))
            return stop;
    }
    // This step also runs when KHbeta is given, so KFbeta is not left out in that case.
    KFbetaOfLevels(run, level);
    return kGoOn;
}

StageResult TransverseFactorsOfLevel(Run& run, int level, Deviations deviations) {
    GearPair& g = run.g;
    if (noLoad(g, level)) {
        g.KHalfaLevel[level] = g.KFalfaLevel[level] = 1;
        return kGoOn;
    }
    contactRatios(run);
    if (auto stop = meshStiffness(run)) return stop;
    if (auto stop = currentContactFactors(run)) return stop;
    // Without Update the caller must have brought the deviations up to date, since the running-in
    // allowances are formed from them.
    if (deviations == Deviations::Update) updateDeviations(run);
    // Kv and KHbeta of this level must be final by now: 1000 N with 1.1 and 1.2 gives 1320 N.
    const double FtH = g.FtLevel[level] * g.KvLevel[level] * g.KHbetaLevel[level];
    const TransverseFactorValues values = transverseFactorsOfForce(run, level, FtH);
    if (!g.directKHalfa) {
        if (auto stop = storeLevel(g.KHalfaLevel, level, values.KHalfa, "KHalfa")) return stop;
    }
    if (!g.directKFalfa) return storeLevel(g.KFalfaLevel, level, values.KFalfa, "KFalfa");
    return kGoOn;
}

void levelLoadFactorProducts(GearPair& g) {
    for (int i = 1; i <= levelCount(g); ++i) {
        // An unloaded level, with its factors at 1, gives a product of 1.
        g.KHLevel[i] = g.KvLevel[i] * g.KHbetaLevel[i] * g.KHalfaLevel[i];
        g.KFLevel[i] = g.KvLevel[i] * g.KFbetaLevel[i] * g.KFalfaLevel[i];
    }
}

} // namespace gearcap
