// Single tooth stiffness and mesh stiffness by ISO 6336-1 method B.
#include <algorithm>
#include <cmath>

#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"

namespace gearcap {

namespace {

// Basic rack factor CB: both racks' dedendum (addendum plus tip clearance of the mate) and the
// pressure angle.
double basicRackFactor(const GearPair& g) {
    const double f = 1 - 0.02 * (20 - radToDeg(g.Alfan));
    auto rackTerm = [&g, f](int gear) { return (1 + 0.5 * (1.2 - (g.haPStar[gear] + g.caPStar[gear]))) * f; };
    return (rackTerm(2) + rackTerm(1)) / 2;
}

// Gear blank factor CR of one gear from its web width ratio bs/b and rim thickness sR/mn; a solid
// gear is stiff like a full disk, CR = 1.
double blankFactor(const GearPair& g, int gear) {
    const bool full = gear == 1 ? g.fullPinion : g.fullWheel;
    if (full) return 1;
    const double r = std::clamp(g.bs[gear] / g.faceWidth[gear], 0.2, 1.2);
    const double s = std::max(g.sR[gear] / g.mn, 1.0);
    return 1 + std::log(r) / (5 * std::exp(s / 5));
}

// Theoretical single stiffness c'th = 1 / q' (N/(mm·µm)); the annulus counts as a rack (zn2 → ∞).
double theoreticalSingleStiffness(const GearPair& g) {
    const double zn1 = g.zn[1];
    const double x1 = g.x[1];
    const double x2 = g.x[2];
    double q = 0.04723 + 0.15551 / zn1 - 0.00635 * x1 - 0.11654 * x1 / zn1 - 0.00193 * x2 +
               0.00529 * x1 * x1 + 0.00182 * x2 * x2;
    if (!internalGearing(g)) q += 0.25791 / g.zn[2] - 0.24188 * x2 / g.zn[2];
    return 1 / q;
}

// Single stiffness c' of the pair, with the load reduction below 100 N/mm of line load.
double singleStiffness(const GearPair& g) {
    const double EF = 2 * g.E[1] * g.E[2] / (g.E[1] + g.E[2]) / 206000;
    const double CR = std::min(blankFactor(g, 1), blankFactor(g, 2));
    double c = theoreticalSingleStiffness(g) * 0.8 * CR * basicRackFactor(g) * std::cos(g.Beta) * EF;
    const double lineLoad = g.Ftjm * g.KA / g.b;
    if (lineLoad < 100) c *= std::pow(lineLoad / 100, 0.25);
    return c;
}

} // namespace

bool stiffnessFormulaApplies(const GearPair& g) {
    const double xs = g.x[1] + g.x[2];
    return g.Beta <= degToRad(45) && g.x[1] >= g.x[2] && xs >= -0.5 && xs <= 2 && g.Epsilonalfa >= 1.2;
}

StageResult stiffnessOfTheContact(GearPair& g) {
    if (!(g.b > 0)) {
        return stopWith(
            "The common face width b is not positive (gears are out) - the mesh stiffness can not "
            "be calculated.",
            Caption::Error);
    }
    if (!g.directC) g.cPrime = singleStiffness(g);
    g.cgamaalfa = g.cPrime * (0.75 * g.Epsilonalfa + 0.25);
    if (g.Beta <= 1e-6 && g.Epsilonalfa < 1.2) g.cgamaalfa /= 1.05;
    g.cgamabeta = 0.85 * g.cgamaalfa;
    return kGoOn;
}

void meshStiffness(GearPair& g, UserPort& ui) {
    contactRatios(g, ui);
    runStages(g, ui, [](Run& run) { return stiffnessOfTheContact(run.g); });
}

} // namespace gearcap
