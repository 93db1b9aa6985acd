// KHbeta by ISO 6336-1 method C.
#include "factors/method_c.h"

#include <algorithm>
#include <cmath>

#include "base/run_stop.h"
#include "factors/accuracy.h"
#include "factors/applied_load_factors.h"
#include "factors/dynamic_factor.h"
#include "factors/running_in.h"
#include "geometry/dimensions.h"

namespace gearcap {

namespace {

double square(double x) {
    return x * x;
}

// K' of ISO 6336-1 table 14 for one arrangement letter: with and without the stiffening shrink fit.
struct ArrangementConstant {
    char letter;
    double stiffened;
    double plain;
};

constexpr ArrangementConstant kArrangementConstants[] = {
    {'a', 0.48, 0.8}, {'b', -0.48, -0.8}, {'c', 1.33, 1.33}, {'d', -0.36, -0.6}, {'e', -0.6, -1.0},
};

// |K'| l1 s1 / d1^2 (d1 / dsh1)^4: the share of the shaft bending in the pinion deformation.
double shaftBendingShare(const GearPair& g) {
    return std::fabs(g.Kprime) * g.l1 * g.s1 / square(g.d[1]) * std::pow(g.d[1] / g.dsh1, 4);
}

std::string contactInfluenceOf(const GearPair& g) {
    const std::string& p = g.contactPosition;
    if (p == "b" || p == "e") return "additive";
    if (p == "c") return shaftBendingShare(g) > 1.0 ? "compensatory" : "additive";
    if (p == "d") return 1.0 - 0.3 > shaftBendingShare(g) ? "compensatory" : "additive";
    return "compensatory";
}

double combinedHelixDeviation(const GearPair& g) {
    return std::hypot(g.fHbetaT[1], g.fHbetaT[2]);
}

// B1, B2 of ISO 6336-1 table 15 by the helix modification code; code 3 keeps the previous values.
void helixModificationFactors(GearPair& g) {
    switch (g.helixModification) {
    case 1:
        g.B1 = 1, g.B2 = 1;
        break;
    case 2:
        g.fma = combinedHelixDeviation(g);
        g.B1 = 1.2 * g.fma >= g.cbeta ? 1.0 : 0.5;
        g.B2 = 0.5;
        break;
    case 4:
        g.B1 = 0.1, g.B2 = 1;
        break;
    case 5:
        g.B1 = 0.1, g.B2 = 0.5;
        break;
    case 6:
        g.B1 = 0.7, g.B2 = 0.7;
        break;
    default:
        break;
    }
}

// K' l1 s1 / d1^2 (d1 / dsh1)^4: the shaft's part in the pinion deformation.
double pinionShaftTerm(const GearPair& g) {
    return g.Kprime * g.l1 * g.s1 / square(g.d[1]) * std::pow(g.d[1] / g.dsh1, 4);
}

// The component of the mesh misalignment due to the deformation of pinion and shaft, µm, from
// the shaft term E.
double pinionDeformation(const GearPair& g, double E, double Fm) {
    if (g.doubleHelical == 0.5)
        return (std::fabs(E + 1.5 - 0.3) + 0.3) * 0.046 * (Fm / g.b) * square(0.5 * g.b / g.d[1]);
    return (std::fabs(E + 1.0 - 0.3) + 0.3) * 0.023 * (Fm / g.b) * square(g.b / g.d[1]);
}

// Fbetax of variant "a", its minimum, and the variants "b" and "c".
double initialMisalignment(const GearPair& g, double Fm) {
    double Fbetax = g.contactInfluence == "additive" ? 1.33 * g.B1 * g.fsh + g.B2 * g.fma
                                                     : std::fabs(1.33 * g.B1 * g.fsh - g.fHbeta5);
    const double minimum = std::max(0.005 * Fm / g.b, 0.5 * g.fHbetaT[1]);
    Fbetax = std::max(Fbetax, minimum);
    if (g.methodCVariant == "b") return minimum;
    if (g.methodCVariant == "c" && (g.fsh2 > 0 || g.fca > 0 || g.fbe > 0)) {
        const double manufacturing = std::fabs(g.fma) >= std::fabs(g.fHbeta5) ? g.fma : g.fHbeta5;
        return 1.33 * g.B1 * g.fsh + g.fsh2 + manufacturing + g.fca + g.fbe;
    }
    return Fbetax;
}

// The run computes Kv for the pair only for one level of load or an approximate spectrum method.
bool pairKvNeeded(const GearPair& g) {
    return (oneLevelLoading(g) || approximateMethod(g)) && !g.directKv;
}

} // namespace

// fsh and fma that the method computed (entered as 0) are values of the calculation: counted, they
// would make the variant depend on whether a computation ran before the approach was chosen.
void chooseVariantOfDeformations(GearPair& g) {
    const struct {
        double value;
        int entered;
    } deformations[] = {{g.fsh, kFshEntered},
                        {g.fma, kFmaEntered},
                        {g.fsh2, kFsh2Entered},
                        {g.fca, kFcaEntered},
                        {g.fbe, kFbeEntered}};
    bool entered = false;
    for (const auto& deformation : deformations)
        entered = entered || (g.methodCEntered[deformation.entered] && deformation.value > 0);
    g.methodCVariant = entered ? "c" : "a";
}

bool shaftStiffened(const GearPair& g) {
    return g.d[1] / g.dsh1 >= 1.15 && g.shrinkFit;
}

void methodCDeviations(GearPair& g) {
    updateHelixSlopeDeviations(g);
    g.fHbeta5 = helixSlopeByGrade(g, 5, 1);
}

void arrangementFactors(GearPair& g) {
    const bool stiffened = shaftStiffened(g);
    for (const ArrangementConstant& c : kArrangementConstants)
        if (g.arrangement.size() == 1 && g.arrangement[0] == c.letter)
            g.Kprime = stiffened ? c.stiffened : c.plain;
    g.contactInfluence = contactInfluenceOf(g);
    helixModificationFactors(g);
}

void methodCDeviations(Run& run) {
    GearPair& g = run.g;
    run.parts.refresh(PairPart::HelixDeviations, [&] {
        methodCDeviations(g);
        run.parts.values.combinedHelixDeviation = combinedHelixDeviation(g);
    });
}

void arrangementFactors(Run& run) {
    GearPair& g = run.g;
    run.parts.refresh(PairPart::Arrangement, [&] {
        arrangementFactors(g);
        run.parts.values.pinionShaftTerm = pinionShaftTerm(g);
    });
}

double KHbetaOfForce(Run& run, int level, double Fm) {
    GearPair& g = run.g;
    if (!g.methodCEntered[kFshEntered]) {
        const bool arranged = run.parts.current(PairPart::Arrangement);
        g.fsh = pinionDeformation(g, arranged ? run.parts.values.pinionShaftTerm : pinionShaftTerm(g), Fm);
    }
    if (!g.methodCEntered[kFmaEntered]) {
        const bool known = run.parts.current(PairPart::HelixDeviations);
        g.fma = known ? run.parts.values.combinedHelixDeviation : combinedHelixDeviation(g);
    }
    g.Fbetax = initialMisalignment(g, Fm);
    runningInHelix(run, level);
    g.Fbetay = g.Fbetax - g.ybetaPair;
    // The line load on one helix of a double helical gear.
    const double lineLoad = Fm / (g.doubleHelical * g.b);
    return KHbetaOfMisalignment(g.Fbetay, g.cgamabeta, lineLoad);
}

double KHbetaOfMisalignment(double Fbetay, double cgamabeta, double lineLoad) {
    const double M = Fbetay * cgamabeta / (2 * lineLoad);
    const double KHbeta = M >= 1 ? std::sqrt(2 * Fbetay * cgamabeta / lineLoad) : M + 1;
    return std::max(KHbeta, 1.0);
}

StageResult KHbetaMethodC(Run& run) {
    GearPair& g = run.g;
    // The dialog computes before any run has set the common face width.
    faceWidths(run);
    checkIso1328Range(run, Iso1328Kind::HelixSlope);
    methodCDeviations(run);
    arrangementFactors(run);
    if (pairKvNeeded(g)) {
        if (auto stop = kvByMethodC(g) ? KvMethodC(run) : KvMethodB(run)) return stop;
    }
    g.Fm = g.Ftjm * g.KA * appliedKv(g);
    if (auto stop = meshStiffness(run)) return stop;
    const double KHbeta = KHbetaOfForce(run, kPinionSpeedLevel, g.Fm);
    if (auto stop = unlessFinite(KHbeta, "KHbeta")) return stop;
    g.KHbeta = KHbeta;
    return kGoOn;
}

} // namespace gearcap
