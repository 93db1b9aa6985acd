// Equivalent stresses by Miner and Haibach.
#include "loading/equivalent_stress.h"

#include <algorithm>
#include <cmath>

#include "materials/sn_class_parameters.h"

namespace gearcap {

namespace {

// The level damages and their sum.
EquivalentStress levelDamages(const SNCourse& course, const LevelLoading& levels, Hypothesis hypothesis) {
    EquivalentStress result;
    for (int k = 1; k <= levels.p; ++k) {
        result.damages[k] = damageOnCourse(course, levels.sigma[k], levels.Nr[k], hypothesis);
        result.D += result.damages[k];
    }
    return result;
}

// sigmaKnee (Nknee D / N)^(1/e): the stress on the line through the knee that gives damage D in N cycles.
double stressOnLine(double sigmaKnee, double Nknee, double D, double N, double e) {
    // This inverts the falling line Nf = Nknee (sigmaKnee / sigma)^e for N / Nf = D. With N =
    // Nknee, D = 1 returns sigmaKnee itself; D = 2 with e = 6 returns 2^(1/6), about 1.12 times as
    // much.
    return sigmaKnee * std::pow(Nknee * D / N, 1 / e);
}

// A highest level at the static limit governs alone.
void staticLimit(const SNCourse& course, const LevelLoading& levels, EquivalentStress& result) {
    // In rising order the highest stress stands at p. Only sigmaEq is replaced; Neq and D keep
    // their values.
    if (levels.sigma[levels.p] >= course.sigmaStat) result.sigmaEq = levels.sigma[levels.p];
}

} // namespace

EquivalentStress minerEquivalentStress(const SNCourse& course, const LevelLoading& levels) {
    EquivalentStress result = levelDamages(course, levels, Hypothesis::Miner);
    // m ends as the index of the lowest level at or above the knee stress, which relies on the
    // rising order: with p = 4 and two levels below, m = 3.
    int m = 1;
    for (int k = 1; k <= levels.p; ++k)
        if (levels.sigma[k] < course.sigmaRef) ++m;
    // sigmaEq stays 0 here, which evaluateCase accepts only together with D = 0.
    if (result.D == 0) {
        result.Neq = levels.Nr[1];
        return result;
    }
    // With every level below the knee m is p + 1, so the bound keeps the index on a level in use.
    const double N = levels.Ncum[std::min(m, levels.p)];
    if (course.pitting) {
        // The steep line holds only down to sigmaPit. A result below that lies outside its range
        // and is solved again on the lower line with qPit.
        result.sigmaEq = stressOnLine(course.sigmaPit, kPittingKnee, result.D, N, course.q);
        if (result.sigmaEq < course.sigmaPit)
            result.sigmaEq = stressOnLine(course.sigmaRef, course.Nlim, result.D, N, course.qPit);
    } else {
        result.sigmaEq = stressOnLine(course.sigmaRef, course.Nlim, result.D, N, course.q);
    }
    result.Neq = N;
    staticLimit(course, levels, result);
    return result;
}

EquivalentStress haibachEquivalentStress(const SNCourse& course, const LevelLoading& levels) {
    EquivalentStress result = levelDamages(course, levels, Hypothesis::Haibach);
    const double Ntot = levels.Ncum[1];
    if (result.D == 0) return result;
    const double D = result.D;
    if (course.pitting) {
        // The three lines are tried from the top down. Each result is kept only if it is not below
        // the stress where its line ends, so the order of the two tests matters.
        double s = stressOnLine(course.sigmaPit, kPittingKnee, D, Ntot, course.q);
        if (s < course.sigmaPit) s = stressOnLine(course.sigmaRef, course.Nlim, D, Ntot, course.qPit);
        if (s < course.sigmaRef) s = stressOnLine(course.sigmaRef, course.Nlim, D, Ntot, course.qHaibach);
        result.sigmaEq = s;
    } else {
        // Ntot / D <= Nlim is the same as a result at or above sigmaRef, so the exponent can be
        // chosen before solving. For Nlim = 3e6 and Ntot = 6e6, D = 2 gives 3e6 and takes q, while
        // D = 0.5 gives 1.2e7 and takes qHaibach.
        const double e = Ntot / D <= course.Nlim ? course.q : course.qHaibach;
        result.sigmaEq = stressOnLine(course.sigmaRef, course.Nlim, D, Ntot, e);
    }
    result.Neq = Ntot;
    staticLimit(course, levels, result);
    return result;
}

} // namespace gearcap
