// A root of a function of one variable inside a bracket, by the Illinois variant of regula falsi:
// the bracket always holds the root, and the stale end's value is halved so that it shrinks from
// both sides.
#pragma once

#include <algorithm>
#include <cmath>

namespace gearcap {

struct Bracket {
    double low = 0;
    double fLow = 0;
    double high = 0;
    double fHigh = 0;
};

// The most steps of a search; each halves the bracket at worst as bisection does.
constexpr int kRootSteps = 200;

// The point of the bracket (whose ends differ in sign) where f changes sign, to `xTolerance` or until
// |f| <= `fTolerance`; after kRootSteps, the point seen with the smallest |f|.
template <class F> double bracketedRoot(F&& f, Bracket b, double xTolerance, double fTolerance) {
    double best = std::abs(b.fLow) <= std::abs(b.fHigh) ? b.low : b.high;
    double fBest = std::min(std::abs(b.fLow), std::abs(b.fHigh));
    int kept = 0; // +1: the high end stayed at the last step, -1: the low end
    for (int step = 0; step < kRootSteps && fBest > fTolerance && b.high - b.low > xTolerance; ++step) {
        double x = b.low - b.fLow * (b.high - b.low) / (b.fHigh - b.fLow);
        // Strictly inside, by bisection where the secant lands on an end.
        if (!(x > b.low && x < b.high)) x = (b.low + b.high) / 2;
        const double fx = f(x);
        if (std::abs(fx) < fBest) {
            best = x;
            fBest = std::abs(fx);
        }
        if ((fx < 0) == (b.fLow < 0)) {
            b.low = x;
            b.fLow = fx;
            if (kept == 1) b.fHigh /= 2;
            kept = 1;
        } else {
            b.high = x;
            b.fHigh = fx;
            if (kept == -1) b.fLow /= 2;
            kept = -1;
        }
    }
    return best;
}

} // namespace gearcap
