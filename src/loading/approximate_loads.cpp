// ISO 6336-6 annex A: equivalent loads by equation A.2 and figure A.3.
#include "loading/approximate_loads.h"

#include <algorithm>
#include <cmath>

#include "base/run_stop.h"
#include "loading/spectrum_levels.h"
#include "materials/sn_class_parameters.h"

namespace gearcap {

namespace {

// (Σ T(k)^q C(k) / N)^(1/q) over k = from..p, scaled by the largest load so that the powers stay
// within the range of a double.
double qMean(const RisingSpectrum& s, const Levels<double, RisingOrder>& C, int from, double N, double q) {
    const double Tmax = s.T[s.p];
    double sum = 0;
    for (int k = from; k <= s.p; ++k)
        sum += std::pow(s.T[k] / Tmax, q) * C[k];
    return Tmax * std::pow(sum / N, 1 / q);
}

RisingSpectrum risingSpectrum(const GearPair& g) {
    RisingSpectrum s;
    s.p = std::clamp(g.p, 1, kMaxLevels);
    s.T = g.levelLoad;
    s.Nr = g.Nr;
    s.Ncum = g.Ncum;
    return s;
}

struct ApproximateCase {
    int gear;
    bool bending;
};

// The results of one case: the equivalent load in the current form, its cycles and its factor.
StageResult storeCase(GearPair& g, const ApproximateCase& c, const EquivalentLoad& load, double& KA) {
    const double nominal = g.loadAsForce ? g.Ftjm : g.Tjm;
    const double Ka = load.Teq / nominal;
    const char* pattern = c.bending ? "KaF#ekv" : "KaH#ekv";
    if (auto stop = unlessFinite(load.Teq, c.bending ? "TFe#" : "THe#", c.gear)) return stop;
    if (auto stop = unlessFinite(Ka, pattern, c.gear)) return stop;
    if (g.loadAsForce)
        (c.bending ? g.FtFe : g.FtHe)[c.gear] = load.Teq;
    else
        (c.bending ? g.TFe : g.THe)[c.gear] = load.Teq;
    (c.bending ? g.NaFekv : g.NaHekv)[c.gear] = load.Neq;
    (c.bending ? g.KaFekv : g.KaHekv)[c.gear] = Ka;
    KA = std::max(KA, Ka);
    return kGoOn;
}

EquivalentLoad equivalentLoadOfCase(const GearPair& g, const ApproximateCase& c) {
    const RisingSpectrum s = risingSpectrum(g);
    const double Nknee = c.bending ? g.NFlim[c.gear] : g.NHlim[c.gear];
    const double q = c.bending ? g.qF[c.gear] : approximateContactExponent(g, c.gear);
    // Figure A.3 needs the knee beyond the highest level's cycles.
    const bool byA2 = g.spectrumMethod == SpectrumMethod::ApproximateMiner || s.p < 2 || Nknee <= s.Nr[s.p];
    return byA2 ? equivalentLoadA2(s, Nknee, q) : equivalentLoadA3(s, Nknee, q);
}

} // namespace

EquivalentLoad equivalentLoadA2(const RisingSpectrum& s, double Nknee, double q) {
    Levels<double, RisingOrder> C = s.Nr;
    Levels<double, RisingOrder> N = s.Ncum;
    int i0 = 1;
    if (s.Ncum[1] > Nknee) {
        // Only the part of the spectrum up to the knee counts; the lower levels drop out.
        while (i0 < s.p && s.Ncum[i0 + 1] >= Nknee)
            ++i0;
        N[i0] = Nknee;
        C[i0] = i0 == s.p ? Nknee : Nknee - s.Ncum[i0 + 1];
        for (int k = 1; k < i0; ++k)
            C[k] = N[k] = 0;
    } else if (s.p == 1) {
        return {s.T[1], N[1]};
    }
    return {qMean(s, C, i0, N[i0], q), N[i0]};
}

EquivalentLoad equivalentLoadA3(const RisingSpectrum& s, double Nknee, double q) {
    const int p = s.p;
    Levels<double, RisingOrder> S{};
    S[p] = s.Nr[p];
    int k = p;
    bool crossed = false;
    double Tx = 0;
    double C0 = 0;
    while (k > 1 && !crossed) {
        S[k - 1] = S[k] * std::pow(s.T[k] / s.T[k - 1], q) + s.Nr[k - 1];
        --k;
        if (S[k] >= Nknee) {
            crossed = true;
            const double logTx = std::log10(s.T[k]) - (std::log10(Nknee) - std::log10(S[k])) /
                                                          (std::log10(S[k]) - std::log10(S[k + 1])) *
                                                          (std::log10(s.T[k + 1]) - std::log10(s.T[k]));
            Tx = std::pow(10.0, logTx);
            const double rest = Nknee - S[k + 1] * std::pow(s.T[k + 1] / Tx, q);
            C0 = std::pow(Tx / s.T[k], q) * rest;
        }
    }
    const int i0 = k;
    Levels<double, RisingOrder> C = s.Nr;
    if (crossed) {
        for (int m = 1; m < i0; ++m)
            C[m] = 0;
        C[i0] = C0;
    }
    Levels<double, RisingOrder> N{};
    N[p] = C[p];
    for (int m = p - 1; m >= 1; --m)
        N[m] = N[m + 1] + C[m];
    if (S[i0] <= Nknee) return {qMean(s, C, 1, N[1], q), N[i0]};
    return {Tx, N[i0]};
}

// The contact course with some pitting permissible runs with qHpit from 10^7 cycles to the knee,
// where the equivalent load is taken; a knee not beyond 10^7 leaves qH.
double approximateContactExponent(const GearPair& g, int gear) {
    const bool pittingPart = g.pittingAllowed[gear] && g.NHlim[gear] > kPittingKnee && g.qHpit[gear] > 0;
    return (pittingPart ? g.qHpit[gear] : g.qH[gear]) / 2;
}

StageResult approximateEquivalentLoads(Run& run) {
    GearPair& g = run.g;
    double KA = 0;
    StageResult stop;
    forEachCaseOnItsCycles(g, [&](int gear, bool bending) {
        const ApproximateCase c{gear, bending};
        stop = storeCase(g, c, equivalentLoadOfCase(g, c), KA);
        return !stop;
    });
    if (!stop) g.KA = KA;
    return stop;
}

} // namespace gearcap
