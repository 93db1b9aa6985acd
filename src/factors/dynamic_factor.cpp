// Dynamic factor Kv by ISO 6336-1 method B (clause 6.5) and method C (clause 6.4).
#include "factors/dynamic_factor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/angles.h"
#include "base/run_stop.h"
#include "factors/accuracy.h"
#include "factors/running_in.h"
#include "geometry/dimensions.h"
#include "geometry/pitch_line_velocity.h"

namespace gearcap {

namespace {

double square(double x) {
    return x * x;
}

// Method C line load: Ftjm KA / b, at least 100 N/mm.
double lineLoadC(const GearPair& g) {
    // The floor bounds the K1 / w term of method C at light load: 20000 N with KA = 1.25 on 400 mm
    // gives 62.5 N/mm, and 100 is used.
    return std::max(g.Ftjm * g.KA / g.b, 100.0);
}

// Method C, ISO 6336-1 table 9: K1 for the grades 3 to 11, helical and spur.
constexpr std::array<double, 9> kK1Helical = {1.9, 3.5, 6.7, 13.3, 23.9, 34.8, 47.0, 68.2, 91.4};
constexpr std::array<double, 9> kK1Spur = {2.1, 3.9, 7.5, 14.9, 26.8, 39.1, 52.8, 76.6, 102.6};

// Cv1..Cv7 of ISO 6336-1 table 8 from the total contact ratio.
void contactRatioCoefficients(GearPair& g) {
    // Above 2 the denominators stay positive, as the largest subtracted constant is 1.74. The two
    // sets meet only roughly at 2: Cv2 goes from 0.34 to about 0.335, Cv4 from 0.90 to about 0.84.
    const double eg = g.Epsilongama;
    g.Cv1 = 0.32;
    g.Cv5 = 0.47;
    if (eg <= 2) {
        g.Cv2 = 0.34;
        g.Cv3 = 0.23;
        g.Cv4 = 0.90;
        g.Cv6 = 0.47;
    } else {
        g.Cv2 = 0.57 / (eg - 0.3);
        g.Cv3 = 0.096 / (eg - 1.56);
        g.Cv4 = (0.57 - 0.05 * eg) / (eg - 1.44);
        g.Cv6 = 0.12 / (eg - 1.74);
    }
    // The sine joins the two constants without a step: it is -1 at 1.5, giving 0.75, and +1 at
    // 2.5, giving 1.0.
    g.Cv7 = eg <= 1.5 ? 0.75 : eg <= 2.5 ? 0.125 * std::sin(kPi * (eg - 2)) + 0.875 : 1.0;
}

} // namespace

void reducedMass(GearPair& g) {
    if (g.isoMred) {
        const double dm1 = (g.da[1] + g.df[1]) / 2;
        const double dm2 = (g.da[2] + g.df[2]) / 2;
        // q is the bore of the rim over the mean tooth diameter, 0 for a full gear. It enters as 1
        // - q^4, so q = 0.9 leaves about 34 % of the full disc. At q = 1 the reciprocal is
        // infinite and mred becomes 0, which KvMethodB answers with a stop.
        const double q1 = g.fullPinion ? 0 : (g.df[1] - 2 * g.sR[1]) / dm1;
        const double q2 = g.fullWheel ? 0 : (g.df[2] - 2 * g.sR[2]) / dm2;
        // 1e-9 converts a density per cubic metre to one per cubic millimetre, as mred is in
        // kg/mm.
        const double r1 = g.ro_steel[1] * 1e-9;
        const double r2 = g.ro_steel[2] * 1e-9;
        const double u = g.z[2] / g.z[1];
        g.mred = kPi / 8 * square(dm1 / g.db[1]) * square(dm1) /
                 (1 / ((1 - std::pow(q1, 4)) * r1) + 1 / ((1 - std::pow(q2, 4)) * r2 * square(u)));
        return;
    }
    // Entered moments of inertia must not be overwritten, so inertia runs only without them. Each
    // J is then divided by its own gear's width, not by the common b.
    if (!g.directJ) inertia(g);
    const double j1 = g.J[1] / g.faceWidth[1];
    const double j2 = g.J[2] / g.faceWidth[2];
    g.mred = j1 * j2 / (j1 * square(g.db[2] / 2) + j2 * square(g.db[1] / 2));
}

void KvCoefficientsB(Run& run, int level, double w) {
    GearPair& g = run.g;
    // Cv1..Cv7 depend on the contact ratio alone and serve all levels; Bp, Bf and Bk below depend
    // on w and are formed on each call.
    run.parts.refresh(PairPart::KvCoefficients, [&] { contactRatioCoefficients(g); });
    const auto [yf, yp] = profileAndPitchRunningIn(run, level);
    g.Bp = g.cPrime * (g.fpbPair - yp) / w;
    g.Bf = g.cPrime * (g.ffalfa - yf) / w;
    // Tip relief only counts for grades up to 5 (ISO 6336-1, 6.5.9).
    const double Ca = std::min(g.ca[1] + g.cf[2], g.ca[2] + g.cf[1]);
    // Relief that just matches the deflection, cPrime * Ca = w, gives Bk = 0; more or less relief
    // raises it again. One gear above grade 5 is enough for Bk = 1.
    g.Bk = g.IT[1] > 5 || g.IT[2] > 5 ? 1.0 : std::fabs(1 - g.cPrime * Ca / w);
}

double mainResonanceLimit(double w) {
    // The branches meet at w = 100; w = 25 gives 0.675.
    return w >= 100 ? 0.85 : 0.5 + 0.35 * std::sqrt(w / 100);
}

double KvOfResonanceRatio(const GearPair& g, double N) {
    const double K = g.Cv1 * g.Bp + g.Cv2 * g.Bf;
    const double Kres = K + g.Cv4 * g.Bk + 1;
    const double Ksup = g.Cv5 * g.Bp + g.Cv6 * g.Bf + g.Cv7;
    if (N <= g.NS) return N * (K + g.Cv3 * g.Bk) + 1;
    if (N <= 1.15) return Kres;
    // The range is 0.35 wide, so the fraction falls from 1 at N = 1.15 to 0 at 1.5; N = 1.325
    // gives the mean of Kres and Ksup.
    if (N < 1.5) return Ksup + (Kres - Ksup) * (1.5 - N) / 0.35;
    return Ksup;
}

double KvUpperLimitB(double Kv, double N, double NS) {
    return (N < NS || N >= 1.5) && Kv > 2 ? 2.0 : Kv;
}

double resonanceSpeed(const GearPair& g) {
    return 30000 / (kPi * g.z[1]) * std::sqrt(g.cgamaalfa / g.mred);
}

StageResult resonanceRatioB(Run& run, int level, double Ft, double n, Deviations deviations, double& N) {
    GearPair& g = run.g;
    // A stop here leaves N unset, so callers must test the result before using it.
    if (auto stop = meshStiffness(run)) return stop;
    const double w = Ft / g.b;
    if (deviations == Deviations::Update) updateDeviations(run);
    KvCoefficientsB(run, level, w);
    g.nE1 = resonanceSpeed(g);
    N = n / g.nE1;
    g.NS = mainResonanceLimit(w);
    return kGoOn;
}

StageResult KvMethodB(Run& run) {
    GearPair& g = run.g;
    reducedMass(run);
    // Written as a negation so that a NaN is caught too; mred <= 0 would let it through.
    if (!(g.mred > 0) || !std::isfinite(g.mred)) return cannotBeCalculated("mred");
    double N = 0;
    if (auto stop = resonanceRatioB(run, 1, g.Ftjm * g.KA, g.n1, Deviations::Update, N)) return stop;
    if (g.directKv) return kGoOn;
    // std::max returns its first argument when that is NaN, so a failed Kv reaches unlessFinite
    // instead of turning into 1. Keep this argument order.
    const double Kv = KvUpperLimitB(std::max(KvOfResonanceRatio(g, N), 1.0), N, g.NS);
    if (auto stop = unlessFinite(Kv, "Kv")) return stop;
    g.Kv = Kv;
    return kGoOn;
}

void KvFactorsC(GearPair& g, bool helical) {
    // The worse grade decides, and the clamp keeps the index within the nine entries: grades 6 and
    // 7 give index 4, K1 = 23.9 helical or 26.8 spur.
    const int G = std::clamp(std::max(g.IT[1], g.IT[2]), 3, 11);
    g.K1 = (helical ? kK1Helical : kK1Spur)[G - 3];
    g.K2 = helical ? 0.0087 : 0.0193;
    g.K3 = g.vzu <= 0.2 ? 2.0 : 2.071 - 0.357 * g.vzu;
}

double KvOfVelocityC(GearPair& g, double v, double w) {
    g.v = v;
    const double u = g.z[2] / g.z[1];
    g.vzu = v * g.z[1] / 100 * std::sqrt(square(u) / (1 + square(u)));
    KvFactorsC(g, g.Epsilonbeta > 0);
    const double Kb = (g.K1 / w + g.K2) * g.vzu * g.K3 + 1;
    if (g.Epsilonbeta <= 0 || g.Epsilonbeta >= 1) return Kb;
    // Between spur and helical gears the value is interpolated by Epsilonbeta.
    KvFactorsC(g, false);
    const double Ka = (g.K1 / w + g.K2) * g.vzu * g.K3 + 1;
    return Ka - g.Epsilonbeta * (Ka - Kb);
}

StageResult KvMethodC(Run& run) {
    GearPair& g = run.g;
    // Method C has no upper limit.
    const double Kv = std::max(KvOfVelocityC(g, pitchLineVelocity(g.d[1], g.n1), lineLoadC(g)), 1.0);
    // v, vzu and K1..K3 are already renewed at this point; a directly entered Kv only keeps g.Kv
    // from being replaced.
    if (g.directKv) return kGoOn;
    if (auto stop = unlessFinite(Kv, "Kv")) return stop;
    g.Kv = Kv;
    return kGoOn;
}

} // namespace gearcap
