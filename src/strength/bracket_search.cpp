// The scan-and-bisect root search.
#include "strength/bracket_search.h"

#include <cmath>

namespace gearcap {

namespace {

// Halving a bracket of any scan step this often takes it far below the spacing of doubles.
constexpr int kMaxBisections = 200;

int signOf(double value) {
    return value >= 0 ? 1 : -1;
}

} // namespace

std::optional<double> firstRoot(const std::function<double(double)>& F, const BracketSearch& search) {
    // Each point is evaluated once: Fa and Fb are F at the bracket's ends.
    double a = search.start;
    double b = a + search.step;
    double Fa = F(a);
    double Fb = F(b);
    bool bisecting = false;
    int bisections = 0;
    while (true) {
        if (signOf(Fa) != signOf(Fb)) {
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
            if (b > search.bound) return std::nullopt;
            Fb = F(b);
            continue;
        }
        Fb = F(b);
        if (std::abs(Fb) < search.tolerance) return b;
        if (++bisections > kMaxBisections) return std::nullopt;
    }
}

} // namespace gearcap
