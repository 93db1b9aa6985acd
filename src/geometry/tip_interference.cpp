// Tip interference on the transverse line of action.
#include "geometry/tip_interference.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gearcap {

namespace {

// How far past the mate's form circle a tip must reach to count: keeps a tip designed to end
// exactly on the form circle clear of rounding.
constexpr double kReachTolerance = 1e-6; // mm

// The annulus's involute ends where its cutter's does, at the cutter's roll length L0 from its
// tangent point, which lies |a0| sin Alfaw0 further on along the cutting line of action. The
// rounding's centre lies on an involute of the cutter's base circle whose roll length is L0 - rho.
double annulusFormRollDiameter(const GearPair& g) {
    // Beyond the critical shift sum x0 + x2 the cutter has no working angle (its stored data are
    // those of an earlier geometry) and cuts no form circle that a tip could reach.
    const double invAlfaw0 = std::tan(g.Alfan) * 2 * (g.x0 + g.x[2]) / (g.z0 + g.z[2]) + g.invAlfat;
    if (!(invAlfaw0 > 0)) return -std::numeric_limits<double>::infinity();
    const double rho = g.RofPStar[2] * g.mn;
    const double rb0 = g.db0 / 2;
    const double centre = g.da0 / 2 - rho;
    const double L0 = std::sqrt(std::max(centre * centre - rb0 * rb0, 0.0)) + rho;
    return -2 * (std::fabs(g.a0) * std::sin(g.Alfaw0) + L0);
}

} // namespace

double rootFormRollDiameter(const GearPair& g, int gear) {
    if (gear == 2 && internalGearing(g)) return annulusFormRollDiameter(g);
    // On an undercut gear the rack's flank end lies past T; the fillet cuts the involute to Alfau.
    if (g.undercut[gear]) return std::tan(g.Alfau[gear]) * g.db[gear];
    // The cutting pitch point lies |db| tan Alfat / 2 from T, the depth's point 1 / sin Alfat nearer.
    const double depth = g.hFfP[gear] - g.x[gear] * g.mn;
    return std::fabs(g.db[gear]) * std::tan(g.Alfat) - 2 * depth / std::sin(g.Alfat);
}

double rootFormDiameter(const GearPair& g, int gear) {
    return std::copysign(std::hypot(rootFormRollDiameter(g, gear), g.db[gear]), g.db[gear]);
}

bool tipInterference(const GearPair& g, int gear) {
    const int mate = otherGear(gear);
    if (g.undercut[mate]) return false;
    const double lineOfAction = std::tan(g.Alfawt) * (g.db[1] + g.db[2]);
    return lineOfAction - rollDiameter(g.da[gear], g.db[gear]) <
           rootFormRollDiameter(g, mate) - kReachTolerance;
}

} // namespace gearcap
