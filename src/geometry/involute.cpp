// The involute function and its inverse by a scan for a sign change followed by bisection.
#include "geometry/involute.h"

#include <cmath>
#include <limits>

namespace gearcap {

namespace {

constexpr double kTolerance = 1e-11; // on the involute
// Above the rounding error of inv(alpha) - target for alpha in [0, 1.5] and a target below 1.5,
// some 1e-14 (a few units in the last place of tan 1.5 = 14.1).
constexpr double kRoundingBound = 1e-13;

// Where inv(alpha) - target is known to be beyond the tolerance without computing it: the bisection
// takes the same steps with a stand-in of the same sign there, and computes only near the root.
struct KnownSides {
    double below = -std::numeric_limits<double>::infinity(); // under it the value is below -tolerance
    double above = std::numeric_limits<double>::infinity();  // over it the value is above +tolerance
};

// The root by Newton's method from above, from the inverted series of inv(a) = a^3/3 + 2a^5/15 + ...:
// a = t - 2t^3/15 + 3t^5/175 with t the cube root of 3 target lies above the root as t does, within
// 1e-4 of it for roots below 0.6 rad (t: 0.03), so that three steps reach it instead of five. The
// convex involute keeps the steps on that side, for targets of roots from 0.1 rad to about 1 rad
// (the start stays below 1.2 rad).
double newtonRoot(double target) {
    constexpr int kMaxSteps = 50;
    const double t = std::cbrt(3 * target);
    const double t2 = t * t;
    double alpha = t * (1 - t2 * (2.0 / 15 - t2 * (3.0 / 175)));
    for (int step = 0; step < kMaxSteps; ++step) {
        const double tangent = std::tan(alpha);
        const double change = (tangent - alpha - target) / (tangent * tangent);
        alpha -= change;
        if (std::abs(change) < 1e-14) break;
    }
    return alpha;
}

double tanSquared(double alpha) {
    const double tangent = std::tan(alpha);
    return tangent * tangent;
}

// The sides of the root certain from the Newton estimate r: the computed values at r -+ h have the
// signs beyond their rounding, so the root lies within h of r; beyond it by d more, the involute's
// slope tan^2 (at least s) puts the value twice the tolerance and the rounding away from 0. No sides
// are known when a check fails.
KnownSides knownSides(double target) {
    constexpr double kSmallest = 3.4e-4; // just above inv(0.1 rad) = 3.3467e-4
    constexpr double kLargest = 1.0;     // the root is 0.97 rad, the cube root of 3 is 1.44
    constexpr double kReach = 1e-6;      // the farthest below r - h at which the slope is taken
    if (!(target >= kSmallest && target <= kLargest)) return {};
    const double r = newtonRoot(target);
    const double h = 4 * kRoundingBound / tanSquared(r);
    if (!(involute(r - h) - target < -kRoundingBound && involute(r + h) - target > kRoundingBound)) return {};
    const double d = 2 * (kTolerance + kRoundingBound) / tanSquared(r - h - kReach);
    if (!(d <= kReach)) return {};
    return {r - h - d, r + h + d};
}

} // namespace

double involute(double alpha) {
    return involuteOfTangent(alpha, std::tan(alpha));
}

double solveInvolute(double target) {
    constexpr double kScanIntervalsPerRad = 10; // steps of 0.1 rad, counted so that 1.5 is met exactly
    constexpr double kUpperEnd = 1.5;
    // The scan takes 15 steps and each later step halves the interval: far fewer than this.
    constexpr int kMaxSteps = 500;

    // Each step moves one end of the interval: the other end's value is kept, not computed again.
    const KnownSides known = knownSides(target);
    auto f = [target, known](double alpha) {
        if (alpha < known.below) return -1.0;
        if (alpha > known.above) return 1.0;
        return involute(alpha) - target;
    };
    int scanInterval = 1;
    double low = 0;
    double high = scanInterval / kScanIntervalsPerRad;
    double fLow = f(low);
    double fHigh = f(high);
    bool bracketed = false;
    for (int step = 0; step < kMaxSteps; ++step) {
        if (std::abs(fHigh) < kTolerance) return high >= kUpperEnd ? 0 : high;
        const bool signsDiffer = (fLow < 0) != (fHigh < 0);
        if (signsDiffer) {
            high = (high + low) / 2;
            bracketed = true;
        } else if (!bracketed) {
            low = high;
            fLow = fHigh;
            high = ++scanInterval / kScanIntervalsPerRad;
            if (high > kUpperEnd) return 0;
        } else {
            // The root lies beyond high: move on by half the last interval.
            const double previousLow = low;
            low = high;
            fLow = fHigh;
            high += (high - previousLow) / 2;
        }
        fHigh = f(high);
    }
    return 0;
}

} // namespace gearcap
