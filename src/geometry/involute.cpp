// The involute function and its inverse by a scan for a sign change followed by bisection.
#include "geometry/involute.h"

#include <cmath>

namespace gearcap {

double involute(double alpha) {
    return std::tan(alpha) - alpha;
}

double solveInvolute(double target) {
    constexpr double kScanIntervalsPerRad = 10; // steps of 0.1 rad, counted so that 1.5 is met exactly
    constexpr double kUpperEnd = 1.5;
    constexpr double kTolerance = 1e-11;
    // The scan takes 15 steps and each later step halves the interval: far fewer than this.
    constexpr int kMaxSteps = 500;

    auto f = [target](double alpha) { return involute(alpha) - target; };
    int scanInterval = 1;
    double low = 0;
    double high = scanInterval / kScanIntervalsPerRad;
    bool bracketed = false;
    for (int step = 0; step < kMaxSteps; ++step) {
        if (std::abs(f(high)) < kTolerance) return high >= kUpperEnd ? 0 : high;
        const bool signsDiffer = (f(low) < 0) != (f(high) < 0);
        if (signsDiffer) {
            high = (high + low) / 2;
            bracketed = true;
        } else if (!bracketed) {
            low = high;
            high = ++scanInterval / kScanIntervalsPerRad;
            if (high > kUpperEnd) return 0;
        } else {
            // The root lies beyond high: move on by half the last interval.
            const double previousLow = low;
            low = high;
            high += (high - previousLow) / 2;
        }
    }
    return 0;
}

} // namespace gearcap
