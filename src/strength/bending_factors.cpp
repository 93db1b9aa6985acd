// The sequence of the bending factors, the helix angle factor and the deep tooth factor.
#include "strength/bending_factors.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"
#include "strength/form_factor.h"
#include "strength/rim_thickness_factor.h"
#include "strength/stress_correction.h"

namespace gearcap {

namespace {

// The factors in the order of the run, each step ending it when it has stopped the run.
void bendingFactorsInOrder(GearPair& g, PairParts& parts) {
    UserPort& ui = parts;
    // Ybeta comes first, so that a run stopped by a form factor still holds the current one.
    g.Ybeta = helixAngleFactor(g.Beta, g.Epsilonbeta);
    formFactors(g, parts);
    if (!g.calculationValid) return;
    for (int gear : {1, 2}) {
        if (g.directYS[gear]) continue;
        stressCorrectionFactor(g, ui, gear);
        if (!g.calculationValid) return;
    }
    for (int gear : {1, 2}) {
        if (g.directYSg[gear]) continue;
        notchStressCorrectionFactor(g, ui, gear);
        if (!g.calculationValid) return;
    }
    rimThicknessFactors(g);
    g.YDT = deepToothFactor(g.IT[1], g.IT[2], g.Epsilonalfan);
}

} // namespace

void bendingFactors(GearPair& g, UserPort& ui) {
    PairParts parts(ui);
    bendingFactors(g, parts);
}

void bendingFactors(GearPair& g, PairParts& parts) {
    parts.refresh(PairPart::BendingFactors, [&] { bendingFactorsInOrder(g, parts); });
}

double helixAngleFactor(double Beta, double Epsilonbeta) {
    // 1 - Epsilonbeta * Beta / 120° with both limited (ISO 6336-3, 7.6); the cube uses the full Beta.
    const double epsilon = std::min(Epsilonbeta, 1.0);
    const double beta = std::min(Beta, kPi / 6);
    return (1 - epsilon * beta * 3 / (2 * kPi)) / std::pow(std::cos(Beta), 3);
}

double deepToothFactor(int IT1, int IT2, double Epsilonalfan) {
    if (IT1 > 4 || IT2 > 4) return 1.0;
    if (Epsilonalfan > 2.5) return 0.7;
    if (Epsilonalfan > 2.05) return 2.366 - 0.666 * Epsilonalfan;
    return 1.0;
}

} // namespace gearcap
