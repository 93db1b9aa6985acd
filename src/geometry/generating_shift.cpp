// Generating profile shift coefficients from the span measurements.
#include "geometry/generating_shift.h"

#include <cmath>

#include "base/angles.h"
#include "geometry/involute.h"

namespace gearcap {

double generatingShiftCoefficient(const GearPair& g, int gear) {
    // The negated test also sends a NaN Wk or zW to the nominal x.
    if (!(g.Wk[gear] > 0.1 && g.zW[gear] > 1)) return g.x[gear];
    const double invAlfat = involute(g.Alfat);
    const double twoShiftUnits = 2 * g.mn * std::sin(g.Alfan);
    const double baseUnit = std::cos(g.Alfan) * g.mn;
    // With z2 negative, -invAlfat * z2 adds to the span, and Wk is subtracted because a larger
    // shift shortens the span measured over spaces.
    if (gear == 2 && internalGearing(g))
        return (((g.zW[2] + 0.5) * kPi - invAlfat * g.z[2]) * baseUnit - g.Wk[2]) / twoShiftUnits;
    return (g.Wk[gear] - (invAlfat * g.z[gear] + (g.zW[gear] - 0.5) * kPi) * baseUnit) / twoShiftUnits;
}

} // namespace gearcap
