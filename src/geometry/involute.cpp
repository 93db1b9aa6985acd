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

    // Each step moves one end of the interval: the other end's value is kept, not computed again.
    auto f = [target](double alpha) { return involute(alpha) - target; };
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
