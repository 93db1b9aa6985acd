// Equivalent load factors by iteration and by interpolation.
#include "loading/equivalent_factors.h"

#include <algorithm>
#include <cmath>

#include "factors/accuracy.h"
#include "factors/level_factors.h"
#include "loading/spectrum_loads.h"

namespace gearcap {

namespace {

double square(double x) {
    return x * x;
}

// The factors of spectrum level 1 that the iteration works on.
struct LevelOneValues {
    double Ft, KHbeta, KFbeta, Kv, KHalfa, KFalfa;
};

// Copies the six level-1 fields before a pass overwrites them, since the passes use spectrum level
// 1 as their working storage.
LevelOneValues levelOne(const GearPair& g) {
    return {g.FtLevel[1], g.KHbetaLevel[1], g.KFbetaLevel[1],
            g.KvLevel[1], g.KHalfaLevel[1], g.KFalfaLevel[1]};
}

// Writes back the same six fields that levelOne reads, so the two lists must stay in step.
void restoreLevelOne(GearPair& g, const LevelOneValues& v) {
    g.FtLevel[1] = v.Ft;
    g.KHbetaLevel[1] = v.KHbeta;
    g.KFbetaLevel[1] = v.KFbeta;
    g.KvLevel[1] = v.Kv;
    g.KHalfaLevel[1] = v.KHalfa;
    g.KFalfaLevel[1] = v.KFalfa;
}

// The largest level-1 transverse load factor `factor` (KFalfa or KHalfa) at the two gears' forces.
StageResult largestTransverseFactor(Run& run, const PerGear<double>& Ft,
                                    const Levels<double, SpectrumOrder>& factor, double& largest) {
    largest = 0;
    for (int gear : {1, 2}) {
        run.g.FtLevel[1] = Ft[gear];
        if (auto stop = TransverseFactorsOfLevel(run, 1, Deviations::Current)) return stop;
        // The parameter refers to the level array inside run.g, so factor[1] shows what the call
        // just stored; a copy would keep its old value.
        largest = std::max(largest, factor[1]);
    }
    return kGoOn;
}

// One pass of the level-1 routines at the working forces.
StageResult onePass(Run& run, const CaseForces& F, EquivalentFactorSet& set) {
    GearPair& g = run.g;
    // Each maximum starts from 0, so the set reflects this pass alone and a factor can also fall
    // from one pass to the next.
    set = {0, 0, 0, 0, 0};
    // Kv serves bending and contact alike, so the largest value over all four forces counts. ISO
    // 6336 takes it first, then the face load factors, then the transverse ones.
    for (double Ft : {F.FtF[1], F.FtF[2], F.FtH[1], F.FtH[2]}) {
        g.FtLevel[1] = Ft;
        if (auto stop = kvByMethodC(g) ? KvOfLevelC(run, 1) : KvOfLevelB(run, 1, Deviations::Current))
            return stop;
        set.Kv = std::max(set.Kv, g.KvLevel[1]);
    }
    // KFbeta is read at the contact forces too; no bending force is set for it.
    for (double Ft : {F.FtH[1], F.FtH[2]}) {
        g.FtLevel[1] = Ft;
        if (auto stop = KHbetaOfLevel(run, 1)) return stop;
        set.KHbeta = std::max(set.KHbeta, g.KHbetaLevel[1]);
        set.KFbeta = std::max(set.KFbeta, g.KFbetaLevel[1]);
    }
    if (auto stop = largestTransverseFactor(run, F.FtF, g.KFalfaLevel, set.KFalfa)) return stop;
    return largestTransverseFactor(run, F.FtH, g.KHalfaLevel, set.KHalfa);
}

double sumOf(const CaseForces& F) {
    return F.FtF[1] + F.FtF[2] + F.FtH[1] + F.FtH[2];
}

// A factor at stress `sigmaEq` on the straight line between the levels that enclose it, read in
// rising order; beyond the levels the nearest level's factor.
double interpolated(const GearPair& g, const Levels<double, RisingOrder>& sigma, double sigmaEq,
                    const Levels<double, SpectrumOrder>& factor) {
    const int p = levelCount(g);
    auto f = [&](int k) { return factor[spectrumLevel(p, k)]; };
    if (sigmaEq >= sigma[p]) return f(p);
    if (sigmaEq <= sigma[1]) return f(1);
    // The returns above leave sigma[1] < sigmaEq < sigma[p], which also settles a single level.
    // The strict comparison stops at sigma[k-1] < sigmaEq <= sigma[k], so the divisor is positive.
    // With levels at 200 and 300, factors 1.4 and 1.2 and a stress of 250, the result is 1.4 - 0.2
    // * 50 / 100 = 1.3.
    int k = 2;
    while (k < p && sigma[k] < sigmaEq)
        ++k;
    return std::fabs(f(k - 1) + (f(k) - f(k - 1)) * (sigmaEq - sigma[k - 1]) / (sigma[k] - sigma[k - 1]));
}

} // namespace

// Solves the stress equations of ISO 6336 for the tangential force and divides out the load
// factor. Bending is linear in the force, contact goes with its square root: twice the stress
// means twice FtF but four times FtH.
CaseForces workingForces(const GearPair& g, const CaseStresses& stresses, double KF, double KH) {
    CaseForces F;
    const PerGear<double> ZBorZD{g.ZB, g.ZD};
    for (int gear : {1, 2}) {
        F.FtF[gear] = g.bwF[gear] * g.mn * stresses.sigmaF[gear] /
                      (g.YF[gear] * g.YSg[gear] * g.Ybeta * g.YB[gear] * g.YDT) / KF;
        F.FtH[gear] = g.b * g.d[1] * g.u *
                      square(stresses.sigmaH[gear] / (ZBorZD[gear] * g.ZE * g.ZH * g.Zepsilon * g.Zbeta)) /
                      (g.u + 1) / KH;
    }
    return F;
}

// Fixed-point iteration: forces give factors, and these give new forces from the unchanged
// stresses. If the passes run out, settled stays false and set holds the factors of the last pass.
StageResult equivalentFactorsByIteration(Run& run, const CaseStresses& stresses, EquivalentFactorSet& set,
                                         bool& settled) {
    GearPair& g = run.g;
    const LevelOneValues saved = levelOne(g);
    // The passes change forces only: the working deviations stay those of the pair.
    updateDeviations(run);
    set = EquivalentFactorSet{};
    CaseForces F = workingForces(g, stresses, set.KF(), set.KH());
    settled = false;
    StageResult stop;
    for (int pass = 1; pass <= kMaxEquivalentFactorPasses && !settled && !stop; ++pass) {
        stop = onePass(run, F, set);
        const CaseForces next = workingForces(g, stresses, set.KF(), set.KH());
        // Settled once the sum of the four forces moves by less than 1; the negated comparison
        // also ends the loop on a NaN.
        settled = !(std::fabs(sumOf(next) - sumOf(F)) >= 1);
        F = next;
    }
    // Reached after a stop as well, so the spectrum's own level-1 values return on every outcome.
    restoreLevelOne(g, saved);
    return stop;
}

// Needs no passes and leaves g unchanged: it reads the stored level factors at the equivalent
// stresses and keeps the larger value of the two gears.
EquivalentFactorSet equivalentFactorsByInterpolation(const GearPair& g, const CaseStresses& stresses) {
    EquivalentFactorSet set{0, 0, 0, 0, 0};
    for (int gear : {1, 2}) {
        const double sF = stresses.sigmaF[gear];
        const double sH = stresses.sigmaH[gear];
        const Levels<double, RisingOrder>& levelF = g.levelSigmaF[gear];
        const Levels<double, RisingOrder>& levelH = g.levelSigmaH[gear];
        // Kv is read on both the bending and the contact stresses, the other factors only on their
        // own kind.
        set.Kv = std::max(
            {set.Kv, interpolated(g, levelF, sF, g.KvLevel), interpolated(g, levelH, sH, g.KvLevel)});
        set.KFalfa = std::max(set.KFalfa, interpolated(g, levelF, sF, g.KFalfaLevel));
        set.KFbeta = std::max(set.KFbeta, interpolated(g, levelF, sF, g.KFbetaLevel));
        set.KHalfa = std::max(set.KHalfa, interpolated(g, levelH, sH, g.KHalfaLevel));
        set.KHbeta = std::max(set.KHbeta, interpolated(g, levelH, sH, g.KHbetaLevel));
    }
    return set;
}

} // namespace gearcap
