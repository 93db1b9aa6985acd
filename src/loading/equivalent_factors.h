// The load factors at given stresses of the four cases (ISO 6336-1 on level 1 of the spectrum):
// by iteration of the level routines when the levels' factors are computed, by linear
// interpolation between the levels when they are given.
#pragma once

#include "base/gear_pair.h"
#include "base/run.h"
#include "base/user_port.h"

namespace gearcap {

struct EquivalentFactorSet {
    double Kv = 1;
    double KHbeta = 1;
    double KFbeta = 1;
    double KHalfa = 1;
    double KFalfa = 1;
    double KH() const { return Kv * KHbeta * KHalfa; }
    double KF() const { return Kv * KFbeta * KFalfa; }
};

// The stresses of the four cases the factors are sought at, MPa.
struct CaseStresses {
    PerGear<double> sigmaF{0, 0};
    PerGear<double> sigmaH{0, 0};
};

// The forces of the four cases that give `stresses` with the factors KF and KH (N).
struct CaseForces {
    PerGear<double> FtF{0, 0};
    PerGear<double> FtH{0, 0};
};
CaseForces workingForces(const GearPair& g, const CaseStresses& stresses, double KF, double KH);

// The most passes of the iteration; the last pass's factors stand when it has not settled.
constexpr int kMaxEquivalentFactorPasses = 50;

// Iteration: the level-1 routines run at the working forces until their sum changes by less than
// 1 N. Level 1's values are put back afterwards, also when a routine stops the run. `settled` tells
// whether that happened within the bound of passes.
StageResult equivalentFactorsByIteration(Run& run, const CaseStresses& stresses, EquivalentFactorSet& set,
                                         bool& settled);
// Interpolation between the factors of the levels whose stresses enclose the case's stress.
EquivalentFactorSet equivalentFactorsByInterpolation(const GearPair& g, const CaseStresses& stresses);

} // namespace gearcap
