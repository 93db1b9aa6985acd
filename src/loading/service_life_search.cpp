// The damage balance of a case and the safety factor and life searches on it.
#include "loading/service_life_search.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/gear_cycles.h"
#include "loading/precise_loads.h"
#include "loading/sign_change_search.h"
#include "loading/spectrum_loads.h"

namespace gearcap {

namespace {

// The step and limit of a scan. The life search steps by whole numbers, so that the sums of its
// steps are exact in a double and equal to the products k·step.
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

// The points the safety factor scan reaches, b := b + 0.1 from 0.1 on as it adds them, up to the
// first whose next step passes 25.
const std::vector<double>& safetyFactorScanPoints() {
    static const std::vector<double> points = [] {
        std::vector<double> reached{kSafetyFactorRange.step};
        while (reached.back() + kSafetyFactorRange.step <= kSafetyFactorRange.limit)
            reached.push_back(reached.back() + kSafetyFactorRange.step);
        return reached;
    }();
    return points;
}

// The number of whole steps the life scan reaches: k·step for k = 1 ... up to the first whose next
// step passes the limit.
long long lifeScanSteps(const ScanRange& range) {
    const auto end = [&](long long k) { return static_cast<double>(k) * range.step; };
    long long last = std::max(1LL, static_cast<long long>(range.limit / range.step));
    while (last > 1 && end(last - 1) + range.step > range.limit)
        --last;
    while (end(last) + range.step <= range.limit)
        ++last;
    return last;
}

// Each damage n/N rises with the stress multiplier on a course whose lines fall (positive knees,
// knee stresses and exponents) for levels with cycles n ≥ 0: the balance 1 − D(S) then falls and
// changes its sign once, where the halving finds it.
bool balanceFallsWithMultiplier(const CaseSpectrum& spectrum) {
    const SNCourse& c = spectrum.course;
    const bool courseFalls = c.sigmaRef > 0 && c.Nlim > 0 && c.q >= 0 &&
                             (spectrum.hypothesis == Hypothesis::Miner || c.qHaibach >= 0) &&
                             (!c.pitting || (c.sigmaPit > 0 && c.qPit >= 0));
    if (!courseFalls) return false;
    for (int k = 1; k <= spectrum.p; ++k)
        if (!(spectrum.n[k] >= 0 && std::isfinite(spectrum.n[k]) && spectrum.sigma[k] >= 0)) return false;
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
    spectrum.hypothesis = hypothesis(g);
    for (int k = 1; k <= spectrum.p; ++k) {
        spectrum.sigma[k] = levelStress(g, gear, caseKind(c), spectrumLevel(spectrum.p, k));
        spectrum.n[k] = gear == 1 ? g.Nr[k] : wheelCycles(g, g.Nr[k]);
    }
    return spectrum;
}

double spectrumDamage(const CaseSpectrum& spectrum, double S) {
    double D = 0;
    for (int k = 1; k <= spectrum.p; ++k)
        D += damageOnCourse(spectrum.course, S * spectrum.sigma[k], spectrum.n[k], spectrum.hypothesis);
    return D;
}

double damageBalance(const GearPair& g, LoadCase c, double S, double m) {
    return 1 - m * spectrumDamage(caseSpectrum(g, c), S);
}

void safetyFactorSearch(GearPair& g, LoadCase c, SearchForm form) {
    const CaseSpectrum spectrum = caseSpectrum(g, c);
    const auto balanceAt = [&](double S) {
        return form == SearchForm::Scan ? damageBalance(g, c, S, 1) : 1 - spectrumDamage(spectrum, S);
    };
    const std::vector<double>& points = safetyFactorScanPoints();
    const std::optional<Bracket> bracket =
        form == SearchForm::Fast && balanceFallsWithMultiplier(spectrum)
            ? halveForSignChange(
                  balanceAt, [&](std::size_t i) { return points[i]; }, points.size())
            : scanForSignChange(balanceAt, kSafetyFactorRange.step, kSafetyFactorRange.limit);
    double& stored = safetyFactorOf(g, c);
    if (!bracket) {
        stored = kNoSafetyFactor;
        return;
    }
    const double S = refine(balanceAt, *bracket, form == SearchForm::Fast);
    if (S < kNoSafetyFactor) stored = S;
    const double limited = staticallyLimited(g, c, S);
    if (limited != S) stored = limited;
}

void lifeSearch(GearPair& g, LoadCase c, SearchForm form) {
    const ScanRange range = haibach(g) ? kHaibachLifeRange : kMinerLifeRange;
    const double S = safetyFactorOf(g, c);
    const CaseSpectrum spectrum = caseSpectrum(g, c);
    const double D = spectrumDamage(spectrum, S);
    const auto balanceAt = [&](double m) {
        return form == SearchForm::Scan ? damageBalance(g, c, S, m) : 1 - m * D;
    };
    // 1 − m·D falls with m for a damage D >= 0.
    const std::optional<Bracket> bracket =
        form == SearchForm::Fast && D >= 0 && std::isfinite(D)
            ? halveForSignChange(
                  balanceAt, [&](std::size_t k) { return static_cast<double>(k + 1) * range.step; },
                  static_cast<std::size_t>(lifeScanSteps(range)))
            : scanForSignChange(balanceAt, range.step, range.limit);
    const double m = bracket ? refine(balanceAt, *bracket, form == SearchForm::Fast) : range.limit;
    lifeOf(g, c) = m < range.limit ? m * spectrumCycles(g, c) : kInfiniteLife;
}

} // namespace gearcap
