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

double factorAtLife(double Ys, double Yr, double N, double Nst, double Nlim) {
    if (N >= Nlim) return Yr;
    if (N <= Nst) return Ys;
    if (Yr == Ys) return Yr;
    const double k = std::log(Nlim / Nst) / std::log(Yr / Ys);
    return Yr * std::pow(N / Nlim, 1 / k);
}

} // namespace gearcap
