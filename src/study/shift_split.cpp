// Splits of the shift sum.
#include "study/shift_split.h"

#include <algorithm>
#include <cmath>

#include "geometry/contact_ratios.h"
#include "geometry/involute_geometry.h"
#include "study/root_search.h"
#include "study/sizing_plan.h"

namespace gearcap {

namespace {

// Distance of a point of the tip circle from the tangent point of the base circle on the line of
// action, transverse section.
double rollRadius(double da, double db) {
    return std::sqrt(std::max(da * da - db * db, 0.0)) / 2;
}

double slidingDifference(GearPair& g, UserPort& ui, double x1) {
    const double xs = g.xs;
    g.x[1] = x1;
    g.x[2] = xs - x1;
    fullGeometry(g, ui);
    g.xs = xs;
    const TipSliding tips = tipSliding(g, ui);
    return tips.pinion - tips.wheel;
}

} // namespace

std::optional<ShiftWindow> shiftWindow(const GearPair& g, double xs) {
    const double xmin1 = undercutLimit(g, 1);
    const double xmin2 = undercutLimit(g, 2);
    if (xs < xmin1 + xmin2) return std::nullopt;
    return ShiftWindow{std::max(xmin1, xs - kLargestShiftSum), std::min(kLargestShiftSum, xs - xmin2)};
}

TipSliding tipSliding(const GearPair& g, UserPort& ui) {
    const double lineOfAction = guardedTan(g.Alfawt, ui) * (g.db[1] + g.db[2]) / 2; // T1T2
    const double pinionTip = rollRadius(g.da[1], g.db[1]);                          // rho1 at E
    const double wheelTip = rollRadius(g.da[2], g.db[2]);                           // rho2 at A
    const double u = g.db[2] / g.db[1];                                             // omega1 / omega2
    return {1 - (lineOfAction - pinionTip) / (u * pinionTip), 1 - u * (lineOfAction - wheelTip) / wheelTip};
}

std::optional<double> equalSlidingShift(GearPair& g, UserPort& ui, ShiftWindow window) {
    const auto f = [&](double x1) { return slidingDifference(g, ui, x1); };
    const Bracket b{window.low, f(window.low), window.high, f(window.high)};
    if (!std::isfinite(b.fLow) || !std::isfinite(b.fHigh) || b.fLow * b.fHigh > 0) return std::nullopt;
    return bracketedRoot(f, b, 1e-15, 0);
}

} // namespace gearcap
