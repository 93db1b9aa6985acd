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

template <int gear> StageResult stressCorrection(Run& run) {
    if (run.g.directYS[gear]) return kGoOn;
    return stressCorrectionFactor(run, gear);
}

template <int gear> StageResult notchStressCorrection(Run& run) {
    if (run.g.directYSg[gear]) return kGoOn;
    return notchStressCorrectionFactor(run, gear);
}

StageResult rimAndDeepToothFactors(Run& run) {
    rimThicknessFactors(run.g);
    run.g.YDT = deepToothFactor(run.g.IT[1], run.g.IT[2], run.g.Epsilonalfan);
    return kGoOn;
}

// The factors in the order of the run.
StageResult bendingFactorsInOrder(Run& run) {
    // Ybeta comes first, so that a run stopped by a form factor still holds the current one.
    run.g.Ybeta = helixAngleFactor(run.g.Beta, run.g.Epsilonbeta);
    return inOrder(run, formFactors, stressCorrection<1>, stressCorrection<2>, notchStressCorrection<1>,
                   notchStressCorrection<2>, rimAndDeepToothFactors);
}

} // namespace

StageResult bendingFactors(Run& run) {
    return run.parts.refresh(PairPart::BendingFactors, [&] { return bendingFactorsInOrder(run); });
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
