// Static overload flags and the maximum stresses shown in the result columns.
#include "run/calculation_run.h"

#include <algorithm>

#include "loading/damage.h"

namespace gearcap {

namespace {

// The stresses of spectrum level 1, the highest load, count instead of the one-level stresses.
bool levelStressesCount(const GearPair& g) {
    return preciseSpectrum(g) || g.serviceLifeOn;
}

// One level of load, a direct equivalent load or an approximate spectrum method.
bool oneLevelStressesCount(const GearPair& g) {
    return !spectrumLoading(g) || approximateMethod(g);
}

double levelOneStress(const GearPair& g, int gear, StressKind kind) {
    const int k = risingIndex(std::clamp(g.p, 1, kMaxLevels), 1);
    return kind == StressKind::Bending ? g.levelSigmaF[gear][k] : g.levelSigmaH[gear][k];
}

double stress(const GearPair& g, int gear, StressKind kind) {
    return kind == StressKind::Bending ? g.SigmaF[gear] : g.SigmaH[gear];
}

double staticLimit(const GearPair& g, int gear, StressKind kind) {
    return kind == StressKind::Bending ? g.SigmaFPstat[gear] : g.SigmaHPstat[gear];
}

} // namespace

void staticOverloadFlags(GearPair& g) {
    g.staticOverload.fill(false);
    for (int gear : {1, 2}) {
        for (StressKind kind : {StressKind::Bending, StressKind::Contact}) {
            bool& flag = g.staticOverload[loadCase(gear, kind)];
            if (oneLevelStressesCount(g)) flag = stress(g, gear, kind) > staticLimit(g, gear, kind);
            if (levelStressesCount(g))
                flag = flag || levelOneStress(g, gear, kind) > staticLimit(g, gear, kind);
        }
    }
}

void maximumStresses(GearPair& g) {
    const bool levels = levelStressesCount(g);
    for (int gear : {1, 2}) {
        g.SigmaFmax[gear] = levels ? levelOneStress(g, gear, StressKind::Bending) : g.SigmaF[gear];
        g.SigmaHmax[gear] = levels ? levelOneStress(g, gear, StressKind::Contact) : g.SigmaH[gear];
    }
}

} // namespace gearcap
