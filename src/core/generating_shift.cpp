// The generating profile shift coefficient from the span measurement (ISO 21771 base tangent length).
#include "core/generating_shift.h"

#include <cmath>

#include "core/angles.h"
#include "geometry/involute_geometry.h"

namespace gearcap {

double generatingShiftCoefficient(const GearPair& g, int gear) {
    if (!(g.Wk[gear] > 0.1 && g.zW[gear] > 1)) return g.x[gear];
    const double invAlfat = involute(g.Alfat);
    const double projectedMn = std::cos(g.Alfan) * g.mn;
    const double denominator = 2 * g.mn * std::sin(g.Alfan);
    // The annulus (z2 negative) has the span over its spaces.
    if (gear == 2 && internalGearing(g))
        return (((g.zW[2] + 0.5) * kPi - invAlfat * g.z[2]) * projectedMn - g.Wk[2]) / denominator;
    return (g.Wk[gear] - (invAlfat * g.z[gear] + (g.zW[gear] - 0.5) * kPi) * projectedMn) / denominator;
}

} // namespace gearcap
