// The scan-and-bisect root search of the form factor's Teta equation.
#pragma once

#include <cmath>
#include <optional>

namespace gearcap {

struct BracketSearch {
    double start;     // left end of the first bracket
    double step;      // scan step, also the width of the first bracket
    double bound;     // scanning goes on while the right end is at most this
    double tolerance; // |F| below which a point counts as the root
};

// Halving a bracket of any scan step this often takes it far below the spacing of doubles.
constexpr int kMaxBisections = 200;
// The form factor's scans take a few hundred steps; a start this far from the bound has no root to
// offer, and a start so large that a step no longer moves it would never reach the bound.
constexpr int kMaxScanSteps = 100'000;

// The first root of F met by scanning to the right from `start` and bisecting the first bracket
// whose ends differ in sign (a value >= 0 counts as positive). None when the scan passes the bound,
// and none when a bracket shrinks to the resolution of a double without |F| falling below the
// tolerance: the change of sign is then a jump of F, not a root. None also for a start that is not a
// finite number and for a scan that would take more steps than any of the form factor's take.
// A template, so that F is inlined into the scan: the Teta search evaluates it some fifty times a run.
template <class Function> std::optional<double> firstRoot(const Function& F, const BracketSearch& search) {
    if (!std::isfinite(search.start)) return std::nullopt;
    const auto positive = [](double value) { return value >= 0; };
    // Each point is evaluated once: Fa and Fb are F at the bracket's ends.
    double a = search.start;
    double b = a + search.step;
    double Fa = F(a);
    double Fb = F(b);
    bool bisecting = false;
    int bisections = 0;
    int scanSteps = 0;
    while (true) {
        if (positive(Fa) != positive(Fb)) {
            b = (a + b) / 2;
            bisecting = true;
        } else if (bisecting) {
            // The root lies between the last two midpoints.
            const double width = b - a;
            a = b;
            Fa = Fb;
            b += width / 2;
        } else {
            a = b;
            Fa = Fb;
            b += search.step;
            if (b > search.bound || ++scanSteps > kMaxScanSteps) return std::nullopt;
            Fb = F(b);
            continue;
        }
        Fb = F(b);
        if (std::abs(Fb) < search.tolerance) return b;
        if (++bisections > kMaxBisections) return std::nullopt;
    }
}

} // namespace gearcap
