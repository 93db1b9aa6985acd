// Load cycles and the factors at the required life.
#include "strength/life_cycles.h"
#include "geometry/gear_cycles.h"

#include <cmath>

namespace gearcap {

void requiredCyclesFromHours(GearPair& g) {
    if (spectrumLoading(g) || g.lifeInCycles) return;
    g.NL[1] = g.NLh[1] * 60 * g.n1;
    g.NL[2] = wheelCycles(g, g.NL[1]);
}

double bendingCycles(const GearPair& g, int gear) {
    return spectrumLoading(g) ? g.NFekv[gear] : g.NL[gear];
}

double contactCycles(const GearPair& g, int gear) {
    return spectrumLoading(g) ? g.NHekv[gear] : g.NL[gear];
}

LifePosition lifePosition(double N, double Nst, double Nlim) {
    // As factorAtLife tells them apart, so that a cycle number that is not a number stays one.
    const bool between = !(N >= Nlim) && !(N <= Nst);
    return {N, Nst, Nlim, between ? std::log(Nlim / Nst) : 0.0};
}

double factorAtLife(double Ys, double Yr, const LifePosition& life) {
    if (life.N >= life.Nlim) return Yr;
    if (life.N <= life.Nst) return Ys;
    if (Yr == Ys) return Yr;
    const double k = life.logSpan / std::log(Yr / Ys);
    return Yr * std::pow(life.N / life.Nlim, 1 / k);
}

} // namespace gearcap
