// The damage balance of a case and the safety factor and life searches on it.
#include "loading/service_life_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/gear_cycles.h"
#include "loading/precise_loads.h"
#include "loading/spectrum_loads.h"

namespace gearcap {

namespace {

constexpr double kBalanceTolerance = 1e-6;
// The bracket halves with every refining pass: far beyond the resolution of a double.
constexpr int kMaxRefiningPasses = 200;

// The start, step and limit of a scan. The life search steps by whole numbers, so that the sums of
// its steps are exact in a double and equal to the products k·step.
struct ScanRange {
    double step;
    double limit;
};
constexpr ScanRange kSafetyFactorRange{0.1, kNoSafetyFactor};
constexpr ScanRange kMinerLifeRange{10, 25'000};
constexpr ScanRange kHaibachLifeRange{10'000, 2.5e9};

constexpr bool wholeSteps(const ScanRange& range) {
    return range.step == static_cast<double>(static_cast<long long>(range.step)) &&
           range.limit / range.step < 9e15;
}
static_assert(wholeSteps(kMinerLifeRange) && wholeSteps(kHaibachLifeRange));

// Signs are taken with zero counted as positive.
bool negative(double balance) {
    return balance < 0;
}

struct Bracket {
    double a;
    double b;
};

// The straightforward scan: from (0, step) on by whole steps until the balances at the ends of
// the step differ in sign; nothing when the next step would pass the limit.
template <class Balance>
std::optional<Bracket> scanForSignChange(const Balance& balanceAt, const ScanRange& range) {
    double a = 0;
    double b = range.step;
    // The balance at a is the one at the previous step's b.
    for (bool aNegative = negative(balanceAt(a)); negative(balanceAt(b)) == aNegative; b += range.step) {
        if (b + range.step > range.limit) return std::nullopt;
        a = b;
    }
    return Bracket{a, b};
}

// The step at which the scan stops, found by halving: the scan's ends are k·step, and a balance
// that falls with the multiplier changes its sign once, at the first k whose end is negative (the
// scan starts at a balance of 1).
template <class Balance>
std::optional<Bracket> halveForSignChange(const Balance& balanceAt, const ScanRange& range) {
    const auto end = [&](long long k) { return static_cast<double>(k) * range.step; };
    // The scan's last step: the first whose next step passes the limit.
    long long last = std::max(1LL, static_cast<long long>(range.limit / range.step));
    while (last > 1 && end(last - 1) + range.step > range.limit)
        --last;
    while (end(last) + range.step <= range.limit)
        ++last;
    if (!negative(balanceAt(end(last)))) return std::nullopt;
    long long first = 1;
    for (long long high = last; first < high;) {
        const long long middle = first + (high - first) / 2;
        if (negative(balanceAt(end(middle))))
            high = middle;
        else
            first = middle + 1;
    }
    return Bracket{end(first - 1), end(first)};
}

// From the scan's sign change on: halve towards a while the signs differ, else step on by half the
// bracket, until |balance| < 10⁻⁶ at b.
template <class Balance> double refine(const Balance& balanceAt, Bracket bracket) {
    auto [a, b] = bracket;
    for (int pass = 0; pass < kMaxRefiningPasses; ++pass) {
        if (negative(balanceAt(a)) != negative(balanceAt(b))) {
            b = (a + b) / 2;
        } else {
            const double width = b - a;
            a = b;
            b += width / 2;
        }
        if (std::fabs(balanceAt(b)) < kBalanceTolerance) break;
    }
    return b;
}

// Each term m·n/N rises with m in floating point too when n ≥ 0 and N > 0, and so does their sum:
// the balance then falls with m, which lets the halving find the scan's step.
bool balanceFallsWithMultiplier(const CaseFailure& failure) {
    for (int k = 1; k <= failure.p; ++k)
        if (!(failure.n[k] >= 0 && std::isfinite(failure.n[k]) && failure.N[k] > 0)) return false;
    return true;
}

double& safetyFactorOf(GearPair& g, LoadCase c) {
    return (caseKind(c) == StressKind::Bending ? g.SFreq : g.SHreq)[caseGear(c)];
}

double& lifeOf(GearPair& g, LoadCase c) {
    return (caseKind(c) == StressKind::Bending ? g.LF : g.LH)[caseGear(c)];
}

// The cycles of the spectrum in the case's gear: ΣNr(k), for the wheel · z1/|z2|.
double spectrumCycles(const GearPair& g, LoadCase c) {
    double sum = 0;
    for (int k = 1; k <= levelCount(g); ++k)
        sum += g.Nr[k];
    return caseGear(c) == 1 ? sum : wheelCycles(g, sum);
}

// The static check: when the highest level stays within the static cycles, the safety factor is at
// most the static limit over that level's stress.
double staticallyLimited(const GearPair& g, LoadCase c, double S) {
    const int gear = caseGear(c);
    const int p = levelCount(g);
    const bool bending = caseKind(c) == StressKind::Bending;
    const double Nstat = (bending ? g.NFstat : g.NHstat)[gear];
    const double ratio =
        (bending ? g.SigmaFPstat : g.SigmaHPstat)[gear] / (bending ? g.levelSigmaF : g.levelSigmaH)[gear][p];
    return g.Ncum[p] <= Nstat && ratio < S ? ratio : S;
}

} // namespace

CaseSpectrum caseSpectrum(const GearPair& g, LoadCase c) {
    const int gear = caseGear(c);
    CaseSpectrum spectrum;
    spectrum.p = levelCount(g);
    spectrum.course = snCourse(g, gear, caseKind(c));
    spectrum.miner = g.spectrumMethod == 3;
    for (int k = 1; k <= spectrum.p; ++k) {
        spectrum.sigma[k] = levelStress(g, gear, caseKind(c), spectrumLevel(spectrum.p, k));
        spectrum.n[k] = gear == 1 ? g.Nr[k] : wheelCycles(g, g.Nr[k]);
    }
    return spectrum;
}

CaseFailure cyclesToFailure(const CaseSpectrum& spectrum, double S) {
    CaseFailure failure;
    failure.p = spectrum.p;
    for (int k = 1; k <= spectrum.p; ++k) {
        failure.n[k] = spectrum.n[k];
        failure.N[k] = cyclesToFailure(spectrum.course, S * spectrum.sigma[k], !spectrum.miner);
    }
    return failure;
}

double balance(const CaseFailure& failure, double m) {
    double D = 0;
    for (int k = 1; k <= failure.p; ++k)
        D += m * failure.n[k] / failure.N[k];
    return 1 - D;
}

double damageBalance(const GearPair& g, LoadCase c, double S, double m) {
    return balance(cyclesToFailure(caseSpectrum(g, c), S), m);
}

void safetyFactorSearch(GearPair& g, LoadCase c, SearchForm form) {
    const CaseSpectrum spectrum = caseSpectrum(g, c);
    const auto balanceAt = [&](double S) {
        return form == SearchForm::Scan ? damageBalance(g, c, S, 1)
                                        : balance(cyclesToFailure(spectrum, S), 1);
    };
    const std::optional<Bracket> bracket = scanForSignChange(balanceAt, kSafetyFactorRange);
    double& stored = safetyFactorOf(g, c);
    if (!bracket) {
        stored = kNoSafetyFactor;
        return;
    }
    const double S = refine(balanceAt, *bracket);
    if (S < kNoSafetyFactor) stored = S;
    const double limited = staticallyLimited(g, c, S);
    if (limited != S) stored = limited;
}

void lifeSearch(GearPair& g, LoadCase c, SearchForm form) {
    const ScanRange range = g.spectrumMethod == 3 ? kMinerLifeRange : kHaibachLifeRange;
    const double S = safetyFactorOf(g, c);
    const CaseFailure failure = cyclesToFailure(caseSpectrum(g, c), S);
    const auto balanceAt = [&](double m) {
        return form == SearchForm::Scan ? damageBalance(g, c, S, m) : balance(failure, m);
    };
    const std::optional<Bracket> bracket = form == SearchForm::Fast && balanceFallsWithMultiplier(failure)
                                               ? halveForSignChange(balanceAt, range)
                                               : scanForSignChange(balanceAt, range);
    const double m = bracket ? refine(balanceAt, *bracket) : range.limit;
    lifeOf(g, c) = m < range.limit ? m * spectrumCycles(g, c) : kInfiniteLife;
}

} // namespace gearcap
