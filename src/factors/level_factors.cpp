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
#include "factors/load_factor_validity.h"
#include "factors/method_c.h"
#include "factors/transverse_factors.h"
#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"
#include "strength/contact_factors.h"

namespace gearcap {

namespace {

// Below this force a level carries no load and keeps the neutral factors 1.
constexpr double kNoLoad = 0.001; // N

bool noLoad(const GearPair& g, int level) {
    // The negated comparison also counts a NaN force as no load; a force of exactly 0.001 N is
    // still loaded.
    return !(g.FtLevel[level] >= kNoLoad);
}

// Stores a level factor when it is finite; otherwise the run stops naming it.
inline void storeLevel(GearPair& g, UserPort& ui, Levels<double, SpectrumOrder>& factor, int level,
                       double value, std::string_view symbol) {
    // A value that is not finite never reaches the array, so the level keeps its former factor.
    if (std::isfinite(value))
        factor[level] = value;
    else
        cannotBeCalculated(g, ui, levelSymbol(symbol, level));
}

} // namespace

// The parts made here last for one call, so nothing is held current from one level to the next.
void KvOfLevelB(GearPair& g, UserPort& ui, int level, Deviations deviations) {
    PairParts parts(ui);
    KvOfLevelB(g, parts, level, deviations);
}

void KvOfLevelB(GearPair& g, PairParts& parts, int level, Deviations deviations) {
    UserPort& ui = parts;
    if (noLoad(g, level)) {
        // The neutral factor also replaces a Kv entered directly, and the return skips the range
        // checks, so the small load slot is raised here.
        g.KvLevel[level] = 1;
        raiseValiditySlot(g, kSlotSmallLoad);
        return;
    }
    reducedMass(g, parts);
    meshStiffness(g, parts);
    const double w = g.FtLevel[level] / g.b;
    if (deviations == Deviations::Update) updateDeviations(g, parts);
    KvCoefficientsB(g, parts, level, w);
    // nE1 and, below, NS are fields of the pair that each loaded level overwrites.
    // CheckLevelValidity reads both, so it must follow them within the same level.
    g.nE1 = 30000 / (kPi * g.z[1]) * std::sqrt(g.cgamaalfa / g.mred);
    const double N = g.levelSpeed[level] / g.nE1;
    g.NS = mainResonanceLimit(w);
    // With directKv the level's present value is taken without the floor of 1, but it still passes
    // through the upper limit.
    const double Kv = g.directKv ? g.KvLevel[level] : std::max(KvOfResonanceRatio(g, N), 1.0);
    storeLevel(g, ui, g.KvLevel, level, KvUpperLimitB(Kv, N, g.NS), "Kv");
    if (g.calculationRunning) CheckLevelValidity(g, level);
}

void KvOfLevelC(GearPair& g, UserPort& ui, int level) {
    if (noLoad(g, level)) {
        g.KvLevel[level] = 1;
        return;
    }
    if (!g.directKv) {
        const double v = g.d[1] * kPi * g.levelSpeed[level] / 60000;
        // The line load counts as at least 100 N/mm: 5000 N on a 100 mm face width gives 50 and is
        // raised to 100.
        const double w = std::max(g.FtLevel[level] / g.b, 100.0);
        storeLevel(g, ui, g.KvLevel, level, std::max(KvOfVelocityC(g, v, w), 1.0), "Kv");
    }
    if (g.calculationRunning) CheckLevelValidity(g, level);
}

void KHbetaOfLevel(GearPair& g, UserPort& ui, int level) {
    PairParts parts(ui);
    KHbetaOfLevel(g, parts, level);
}

void KHbetaOfLevel(GearPair& g, PairParts& parts, int level) {
    UserPort& ui = parts;
    if (noLoad(g, level)) {
        g.KHbetaLevel[level] = g.KFbetaLevel[level] = 1;
        return;
    }
    faceWidths(g, parts);
    methodCDeviations(g, parts);
    // A given KHbeta stays in the level as it is; KFbeta is still formed afterwards.
    if (!g.KHbetaGiven) {
        arrangementFactors(g, parts);
        storeLevel(g, ui, g.KHbetaLevel, level, KHbetaOfForce(g, parts, level, g.FtLevel[level]), "KHbeta");
    }
    KFbetaOfLevels(g, parts, level);
}

void TransverseFactorsOfLevel(GearPair& g, UserPort& ui, int level, Deviations deviations) {
    PairParts parts(ui);
    TransverseFactorsOfLevel(g, parts, level, deviations);
}

void TransverseFactorsOfLevel(GearPair& g, PairParts& parts, int level, Deviations deviations) {
    UserPort& ui = parts;
    if (noLoad(g, level)) {
        g.KHalfaLevel[level] = g.KFalfaLevel[level] = 1;
        return;
    }
    contactRatios(g, parts);
    meshStiffness(g, parts);
    contactFactors(g, parts);
    if (deviations == Deviations::Update) updateDeviations(g, parts);
    // Kv and KHbeta of this level must already be stored, or the force rests on old factors. With
    // 1000 N, 1.1 and 1.2 it is 1320 N.
    const double FtH = g.FtLevel[level] * g.KvLevel[level] * g.KHbetaLevel[level];
    const TransverseFactorValues values = transverseFactorsOfForce(g, parts, level, FtH);
    if (!g.directKHalfa) storeLevel(g, ui, g.KHalfaLevel, level, values.KHalfa, "KHalfa");
    if (!g.directKFalfa) storeLevel(g, ui, g.KFalfaLevel, level, values.KFalfa, "KFalfa");
    if (g.calculationRunning) CheckLevelTransverseValidity(g, level);
}

void levelLoadFactorProducts(GearPair& g) {
    // Levels count from 1. Run this after the level routines, as it only multiplies what they
    // stored: 1.1, 1.2 and 1.3 give 1.716, and an unloaded level with neutral factors gives 1.
    for (int i = 1; i <= levelCount(g); ++i) {
        g.KHLevel[i] = g.KvLevel[i] * g.KHbetaLevel[i] * g.KHalfaLevel[i];
        g.KFLevel[i] = g.KvLevel[i] * g.KFbetaLevel[i] * g.KFalfaLevel[i];
    }
}

} // namespace gearcap
