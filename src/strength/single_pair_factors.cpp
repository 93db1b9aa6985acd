// Single pair tooth contact factors ZB and ZD.
#include "strength/single_pair_factors.h"

#include <cmath>

namespace gearcap {

namespace {

// Finds the auxiliary value M from the tip roll angles and the contact ratio, then turns it into
// ZB or ZD by helix angle and overlap. The pinion and wheel functions store both results in the
// GearPair, and leave both untouched when the factor is entered directly. Epsilonalfa, Epsilonbeta
// and the tip and base circles must be set before either is called.
constexpr double kSpurHelix = 1e-5; // rad

} // namespace

double auxiliaryFactor(const GearPair& g, int gear, double tanAlfawt, const PerGear<bool>& tipInterferes) {
    const int mate = otherGear(gear);
    // The tips that bound Epsilonalfa: an interfering tip where its contact ends, at da1eff, da2eff.
    const auto tip = [&](int i) { return tipInterferes[i] ? g.daEffective[i] : g.da[i]; };
    const auto rollAngle = [&](int i) { return std::sqrt(std::pow(tip(i) / g.db[i], 2) - 1); };
    const double P = (rollAngle(gear) - 2 * kPi / g.z[gear]) *
                     (rollAngle(mate) - (g.Epsilonalfa - 1) * 2 * kPi / g.z[mate]);
    // A tip below the base circle gives no number: that counts as not positive.
    return P > 0 ? tanAlfawt / std::sqrt(P) : 1.0;
}

double singlePairFactor(const GearPair& g, double M, double previous) {
    double Z = previous;
    if (g.Epsilonalfa > 1) {
        const double tipRelief = std::sqrt(g.fZCa);
        if (g.Beta < kSpurHelix) Z = M > 1 ? M : 1.0;
        if (g.Epsilonbeta >= 1) Z = tipRelief;
        if (g.Epsilonbeta < 1 && g.Beta > kSpurHelix) {
            // Moves linearly from M (at least 1) at Epsilonbeta 0 to tipRelief at 1: M = 1.2,
            // tipRelief = 1 and Epsilonbeta = 0.5 give 1.1.
            Z = M <= 1 ? 1 + g.Epsilonbeta * (tipRelief - 1) : M + g.Epsilonbeta * (tipRelief - M);
        }
    }
    return Z < 1 ? 1.0 : Z;
}

void pinionSinglePairFactor(GearPair& g, double tanAlfawt, const PerGear<bool>& tipInterferes) {
    if (g.directZB) return;
    g.M[1] = auxiliaryFactor(g, 1, tanAlfawt, tipInterferes);
    g.ZB = singlePairFactor(g, g.M[1], g.ZB);
}

void wheelSinglePairFactor(GearPair& g, double tanAlfawt, const PerGear<bool>& tipInterferes) {
    if (g.directZD) return;
    if (internalGearing(g)) {
        g.M[2] = 1.0;
        g.ZD = 1.0;
        return;
    }
    g.M[2] = auxiliaryFactor(g, 2, tanAlfawt, tipInterferes);
    g.ZD = singlePairFactor(g, g.M[2], g.ZD);
}

} // namespace gearcap
