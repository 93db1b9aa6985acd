// Face load factors KHbeta (given, contact pattern, kinematic arrangement) and KFbeta.
#include "factors/face_load_factor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/dimensions.h"

namespace gearcap {

namespace {

// KHbeta = 1 + A psi + B psi^2 of one kinematic arrangement, for soft (H <= 350) and hard gears.
struct ArrangementCoefficients {
    // The initialisers below are positional: both soft values first, then both hard ones, each as
    // A, B.
    double Asoft, Bsoft, Ahard, Bhard;
};

constexpr std::array<ArrangementCoefficients, 7> kArrangements = {{
    {0.385, 0.125, 0.95, 0.25},
    {0.2064, 0.1607, 0.2475, 0.8125},
    {0.1325, 0.0312, 0.2438, 0.1406},
    {0.0385, 0.0535, 0.1613, 0.1093},
    {0.0191, 0.0468, 0.0779, 0.1076},
    {0.0037, 0.0424, 0.0271, 0.0893},
    {-0.0136, 0.0366, 0, 0.0625},
}};

} // namespace

void KHbetaFromBcal(GearPair& g) {
    // Before the first calculation the common face width is not computed yet.
    faceWidths(g);
    // Zero has to be taken out first, as the last branch divides by bcal. With b = 40, bcal = 20
    // gives 4 and bcal = 60 gives 1.5; both formulas give 2 at bcal = b.
    if (g.bcal == 0)
        g.KHbeta = 1;
    else if (g.bcal > g.b)
        g.KHbeta = g.bcal / (g.bcal - g.b / 2);
    else
        g.KHbeta = 2 * g.b / g.bcal;
}

void KHbetaFromArrangement(GearPair& g) {
    if (g.kinematicArrangement < 1 || g.kinematicArrangement > 7) return;
    const ArrangementCoefficients& c = kArrangements[g.kinematicArrangement - 1];
    // psi is the narrower face width over the pinion reference diameter z1 mn / cos(Beta).
    // Arrangement 4 with soft gears and psi = 0.8 gives KHbeta of about 1.065.
    const double psi = std::cos(g.Beta) * std::min(g.faceWidth[1], g.faceWidth[2]) / (g.z[1] * g.mn);
    // The softer gear decides: hardness 300 against 600 uses the soft coefficients.
    const bool soft = std::min(g.hardness[1], g.hardness[2]) <= 350;
    const double A = soft ? c.Asoft : c.Ahard;
    const double B = soft ? c.Bsoft : c.Bhard;
    g.KHbeta = 1 + A * psi + B * psi * psi;
}

void copyGivenKHbeta(GearPair& g) {
    g.KHbetaLevel.fill(g.KHbeta);
    g.KHbetaekv = g.KHbeta;
}

void KHbetaNoLongerGiven(GearPair& g) {
    g.KHbetaGiven = false;
    // Only the levels and the equivalent load are reset; g.KHbeta keeps its former value until it
    // is computed.
    g.KHbetaLevel.fill(1);
    g.KHbetaekv = 1;
    g.noLevelFactors = g.directKv || g.directKHalfa;
}

void computeNF(GearPair& g) {
    const double h1 = (g.da[1] - g.df[1]) / 2;
    // The magnitude keeps the tooth height positive where da[2] is smaller than df[2].
    const double h2 = std::fabs(g.da[2] - g.df[2]) / 2;
    const double r1 = g.doubleHelical * g.bwF[1] / h1;
    const double r2 = g.doubleHelical * g.bwF[2] / h2;
    // The smaller ratio counts, but at least 3, so NF never falls below 9/13, about 0.69; a ratio
    // of 10 gives about 0.90.
    const double r = std::max(std::min(r1, r2), 3.0);
    g.NF = 1 / (1 + 1 / r + 1 / (r * r));
}

void KFbetaFromKHbeta(GearPair& g) {
    if (g.directKFbeta) return;
    computeNF(g);
    // This is KHbeta^NF and needs a positive KHbeta: 1.5 with NF = 0.692 gives about 1.32.
    g.KFbeta = std::exp(g.NF * std::log(g.KHbeta));
}

namespace {

double KFbetaOfLevel(const GearPair& g, int level) {
    return std::exp(g.NF * std::log(g.KHbetaLevel[level]));
}

} // namespace

void KFbetaOfLevels(GearPair& g) {
    faceWidths(g);
    if (g.directKFbeta) return;
    computeNF(g);
    // The clamp keeps the loop within the level array and forms at least level 1, even for p = 0.
    const int p = std::clamp(g.p, 1, kMaxLevels);
    for (int level = 1; level <= p; ++level)
        g.KFbetaLevel[level] = KFbetaOfLevel(g, level);
}

void KFbetaOfLevels(Run& run) {
    GearPair& g = run.g;
    run.parts.refresh(PairPart::LevelsKFbeta, [&] { KFbetaOfLevels(g); });
}

void KFbetaOfLevels(Run& run, int level) {
    GearPair& g = run.g;
    // Without a current set a single level is not enough, so all levels are formed and marked
    // current.
    if (!run.parts.current(PairPart::LevelsKFbeta)) return KFbetaOfLevels(run);
    faceWidths(run);
    if (g.directKFbeta) return;
    // g.NF is used as it stands, and a level above p is ignored.
    if (level <= std::clamp(g.p, 1, kMaxLevels)) g.KFbetaLevel[level] = KFbetaOfLevel(g, level);
}

} // namespace gearcap
