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

// Where inv(alpha) - target is known without computing it: beyond the tolerance below `below` and
// above `above`, within it closer to `centre` than `within`. The bisection takes the same steps with
// a stand-in of the same sign and size there, and computes only in the thin shells between.
struct KnownSides {
    double below = -std::numeric_limits<double>::infinity(); // under it the value is below -tolerance
    double above = std::numeric_limits<double>::infinity();  // over it the value is above +tolerance
    double centre = 0;
    double within = -1; // |alpha - centre| <= within: |value| below the tolerance
};

// The root by Newton's method from above, and the tangent at the last point the step was taken
// from, within 1e-9 of the root; a NaN tangent when the steps did not settle.
struct NewtonRoot {
    double alpha;
    double tangent;
};

// From the inverted series of inv(a) = a^3/3 + 2a^5/15 + ...: a = t - 2t^3/15 + 3t^5/175 with t the
// cube root of 3 target lies above the root as t does, within 1e-4 of it for roots below 0.6 rad
// (t: 0.03), so that three steps reach it instead of five. The convex involute keeps the steps on
// that side, for targets of roots from 0.1 rad to 1.13 rad (the start stays below 1.15 rad).
NewtonRoot newtonRoot(double target) {
    constexpr int kMaxSteps = 50;
    const double t = std::cbrt(3 * target);
    const double t2 = t * t;
    double alpha = t * (1 - t2 * (2.0 / 15 - t2 * (3.0 / 175)));
    for (int step = 0; step < kMaxSteps; ++step) {
        const double tangent = std::tan(alpha);
        const double change = (tangent - alpha - target) / (tangent * tangent);
        alpha -= change;
        if (std::abs(change) < 1e-14) return {alpha, tangent};
    }
    return {alpha, std::numeric_limits<double>::quiet_NaN()};
}

// The sides of the root certain from the Newton estimate r: the computed values at r -+ h have the
// signs beyond their rounding, so the root lies within h of r. The involute's slope tan^2 differs
// from its value T at the last Newton point by at most kSlopeSpread within kReach of r (its
// derivative 2 tan (1 + tan^2) stays below 24 up to 1.14 rad), so that with the slope between s and S
// there: beyond r -+ (h + (tolerance + rounding) / s) the computed value is beyond the tolerance,
// and within (tolerance - rounding) / S - h of r it is inside it. No sides are known when a check
// fails.
KnownSides knownSides(double target) {
    constexpr double kSmallest = 3.4e-4;  // just above inv(0.1 rad) = 3.3467e-4
    constexpr double kLargest = 1.0;      // the root is 1.13 rad, the Newton start 1.15
    constexpr double kReach = 1e-6;       // the farthest from r at which the slope is bounded
    constexpr double kSlopeSpread = 5e-5; // 24 * kReach, with room for the rounding
    if (!(target >= kSmallest && target <= kLargest)) return {};
    const NewtonRoot root = newtonRoot(target);
    const double r = root.alpha;
    const double T = root.tangent * root.tangent;
    const double s = T - kSlopeSpread; // above 0: tan^2 0.1 = 0.01
    const double S = T + kSlopeSpread;
    if (!(s > 0)) return {};
    const double h = 4 * kRoundingBound / s;
    if (!(involute(r - h) - target < -kRoundingBound && involute(r + h) - target > kRoundingBound)) return {};
    const double d = (kTolerance + kRoundingBound) / s;
    if (!(h + d <= kReach)) return {};
    return {r - h - d, r + h + d, r, (kTolerance - kRoundingBound) / S - h};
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
        if (std::abs(alpha - known.centre) <= known.within) return 0.0;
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
