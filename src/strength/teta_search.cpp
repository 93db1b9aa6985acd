// The Teta search of the tooth form factor.
#include "strength/teta_search.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "strength/bracket_search.h"

namespace gearcap {

namespace {

constexpr BracketSearch kTetaScan{-0.08, 0.1, 1.5, 1e-6};
// A negative root is kept only when the scan just above it finds nothing further right.
constexpr double kRescanOffset = 0.001;

// Where a root of F found by Newton's method is held to be: within kRootError, when F is above
// kSureValue there on its left and below -kSureValue on its right. F's rounding stays far below
// kSureValue while |slope tan Teta| is below kMaxSlope * tan(1.5) = 70.
constexpr double kRootError = 1e-10;
constexpr double kSureValue = 1e-13;
constexpr double kMaxSlope = 5;
constexpr int kNewtonSteps = 12;
// Newton's method stops after a step this short: the next would be far below kRootError.
constexpr double kLastStep = 1e-6;

// The interval outside which F's sign and |F| > tolerance are known without evaluating it: F is
// known to fall (slope <= 0 gives F' = slope / cos^2 Teta - 1 <= -1, so |F(Teta)| >= |Teta - root|)
// through a root known to kRootError. None when that cannot be shown.
template <class Function>
std::optional<std::pair<double, double>> unknownSpan(const Function& F, double slope, double H) {
    if (!(slope <= 0 && slope >= -kMaxSlope && std::isfinite(H))) return std::nullopt;
    // The root of the equation with tan Teta = Teta, kept within the scanned range.
    double teta = std::clamp(-H / (1 - slope), kTetaScan.start, kTetaScan.bound);
    for (int step = 0; step < kNewtonSteps; ++step) {
        const double t = std::tan(teta);
        const double next = teta - (slope * t - H - teta) / (slope * (1 + t * t) - 1);
        if (!(std::abs(next) < 1.55)) return std::nullopt;
        const bool settled = std::abs(next - teta) < kLastStep;
        teta = next;
        if (settled) break;
    }
    if (!(F(teta - kRootError) > kSureValue && F(teta + kRootError) < -kSureValue)) return std::nullopt;
    // Beyond the tolerance and a margin for F's rounding, |F| exceeds the tolerance.
    const double half = kRootError + kTetaScan.tolerance + 1e-9;
    return std::pair{teta - half, teta + half};
}

// firstRoot (strength/bracket_search.h) written as its two phases, the scan and then the bisection
// of the first bracket whose ends differ in sign: the same points in the same order to the same
// result, with no phase flag to test at every step of a search run fifty times a Calculation.
template <class Function> std::optional<double> scannedRoot(const Function& F, const BracketSearch& search) {
    if (!std::isfinite(search.start)) return std::nullopt;
    double a = search.start;
    double b = a + search.step;
    double Fa = F(a);
    double Fb = F(b);
    for (int scanSteps = 1; (Fa >= 0) == (Fb >= 0); ++scanSteps) {
        a = b;
        Fa = Fb;
        b += search.step;
        if (b > search.bound || scanSteps > kMaxScanSteps) return std::nullopt;
        Fb = F(b);
    }
    b = (a + b) / 2;
    for (int bisections = 1;; ++bisections) {
        Fb = F(b);
        if (std::abs(Fb) < search.tolerance) return b;
        if (bisections > kMaxBisections) return std::nullopt;
        if ((Fa >= 0) != (Fb >= 0)) {
            b = (a + b) / 2;
        } else {
            // The root lies between the last two midpoints.
            const double width = b - a;
            a = b;
            Fa = Fb;
            b += width / 2;
        }
    }
}

// The first non-negative root of F that the scan meets, else the last negative one. Every rescan
// starts at least kRescanOffset to the right of the last root, so the negative roots of -0.08 ... 0
// are passed in a bounded number of rescans.
template <class Function> std::optional<double> rescannedRoot(const Function& F) {
    std::optional<double> teta;
    BracketSearch scan = kTetaScan;
    for (auto root = scannedRoot(F, scan); root; root = scannedRoot(F, scan)) {
        teta = root;
        if (*root >= 0) break;
        scan.start = *root + kRescanOffset;
    }
    return teta;
}

} // namespace

std::optional<double> tetaRoot(double G, double H, double zn) {
    // (2 G / zn) is the same at every Teta: evaluated once, with the same rounding as in the formula.
    const double slope = 2 * G / zn;
    const auto F = [slope, H](double teta) { return slope * std::tan(teta) - H - teta; };
    // The scan and its bisection evaluate F only near the root when its place is known: elsewhere
    // they get a value of the same sign beyond the tolerance, and so take the same steps to the same
    // point in a fifth of the evaluations.
    if (const auto unknown = unknownSpan(F, slope, H)) {
        const double low = unknown->first;
        const double high = unknown->second;
        return rescannedRoot([&F, low, high](double teta) {
            if (teta < low) return HUGE_VAL;
            if (teta > high) return -HUGE_VAL;
            return F(teta);
        });
    }
    return rescannedRoot(F);
}

std::optional<double> tetaSearch(Run& run, int gear, double G, double H, double zn) {
    std::optional<PairPartValues::SolvedTeta>& solved = run.parts.values.solvedTeta[gear];
    if (solved && solved->G == G && solved->H == H && solved->zn == zn) return solved->teta;
    const auto teta = tetaRoot(G, H, zn);
    if (teta) solved = PairPartValues::SolvedTeta{G, H, zn, *teta};
    return teta;
}

Stop noTetaRoot(int gear) {
    Stop stop =
        stopWith("It is impossible to calculate the auxiliary angle Teta (see formula 29, part 3).\r\r"
                 "Therefore the factor YF" +
                     std::to_string(gear) + ". can not be calculated. Enter this factor directly.",
                 Caption::None, DialogId::OtherFactors);
    stop.enteredSwitch = &GearPair::directYF;
    stop.gear = gear;
    return stop;
}

} // namespace gearcap
