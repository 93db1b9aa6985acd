// Involute geometry of the pair: working pressure angle, diameters, dedendums and tip thicknesses.
#include "geometry/involute_geometry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"

namespace gearcap {

namespace {

// tan(angle) computed once and given at each use as guardedTan gives it, the message at exactly
// pi/2 included: the geometry takes the same tangents many times.
class GuardedTangent {
  public:
    GuardedTangent(double angle, double tangent) : angle_(angle), tangent_(tangent) {}
    explicit GuardedTangent(double angle) : GuardedTangent(angle, std::tan(angle)) {}
    double operator()(UserPort& ui) const { return angle_ == kPi / 2 ? guardedTan(angle_, ui) : tangent_; }

  private:
    double angle_;
    double tangent_;
};

// The trigonometry of the input angles Alfan and Beta, and of Alfat once it is known, that the
// formulas below share: each value is the one the formula computed itself before.
struct PairAngles {
    explicit PairAngles(const GearPair& g)
        : tanAlfan(g.Alfan), tanBeta(g.Beta), cosBeta(std::cos(g.Beta)), sinAlfan(std::sin(g.Alfan)) {}

    GuardedTangent tanAlfan;
    GuardedTangent tanBeta;
    double cosBeta;
    double sinAlfan;
    bool transverseKnown = false;
    double Alfat = 0;
    double tanAlfat = 0;
    double cosAlfat = 0;
};

// a = (z1 + z2) mn / (2 cos Beta), negative for internal gearing.
double referenceCentreDistance(const GearPair& g, double cosBeta) {
    return (g.z[1] + g.z[2]) * g.mn / (2 * cosBeta);
}

void transversePressureAngle(GearPair& g, UserPort& ui, PairAngles& angles) {
    const double tanAlfan = angles.tanAlfan(ui);
    if (!angles.transverseKnown) {
        angles.Alfat = std::atan(tanAlfan / angles.cosBeta);
        angles.tanAlfat = std::tan(angles.Alfat);
        angles.cosAlfat = std::cos(angles.Alfat);
        angles.transverseKnown = true;
    }
    g.Alfat = angles.Alfat;
    g.invAlfat = involuteOfTangent(g.Alfat, angles.tanAlfat);
}

void workingAngle(GearPair& g, UserPort& ui, PairAngles& angles) {
    transversePressureAngle(g, ui, angles);
    const double zSum = g.z[1] + g.z[2];
    const double invAlfawt = angles.tanAlfan(ui) * 2 * g.xs / zSum + g.invAlfat;
    g.xlim = -zSum * g.invAlfat / (2 * angles.tanAlfan(ui));
    // An annulus of as many teeth as the pinion (zSum = 0) has no working angle either.
    if (shiftSumPossible(g, g.x[1] + g.x[2]) && std::isfinite(invAlfawt)) {
        g.invAlfawt = invAlfawt;
        g.Alfawt = solveInvolute(invAlfawt);
    } else {
        ui.message("There is no solution - the sum of shifting coefficients x1+x2 is less than critical  " +
                   fixed(g.xlim, 7, 5).substr(0, 10));
    }
    g.aw = referenceCentreDistance(g, angles.cosBeta) * angles.cosAlfat / std::cos(g.Alfawt);
    g.awGiven = false;
}

// Normal tooth thickness at the tip circle: da (st / d + inv(Alfat) - inv(alpha_a)) cos beta_a.
double tipThickness(const GearPair& g, UserPort& ui, const PairAngles& angles, int gear) {
    const double Alfaa = guardedArccos(g.db[gear] / g.da[gear], ui);
    const double Betaa = std::atan(angles.tanBeta(ui) * g.da[gear] / g.d[gear]);
    const double stOverD =
        (kPi / 2 + 2 * g.x[gear] * angles.tanAlfan(ui)) * g.mn / angles.cosBeta / g.d[gear];
    const GuardedTangent tanAlfat(g.Alfat, angles.tanAlfat);
    return (Alfaa + tanAlfat(ui) + stOverD - g.Alfat - guardedTan(Alfaa, ui)) * g.da[gear] * std::cos(Betaa);
}

void fullGeometry(GearPair& g, UserPort& ui, PairAngles& angles) {
    transversePressureAngle(g, ui, angles);
    g.Betab = guardedArcsin(std::sin(g.Beta) * std::cos(g.Alfan), ui);

    g.a = referenceCentreDistance(g, angles.cosBeta);
    for (int gear : {1, 2}) {
        g.d[gear] = g.mn * g.z[gear] / angles.cosBeta;
        g.db[gear] = g.d[gear] * angles.cosAlfat;
    }
    const double cosAlfawt = std::cos(g.Alfawt);
    for (int gear : {1, 2})
        g.dw[gear] = g.d[gear] * angles.cosAlfat / cosAlfawt;
    g.xs = g.x[1] + g.x[2];

    // Each gear's dedendum is cut by the mating gear's basic rack (ISO 53 profile pairing).
    for (int gear : {1, 2}) {
        const int mate = otherGear(gear);
        g.hf[gear] = g.mn * (g.haPStar[mate] + g.caPStar[mate] - g.x[gear]);
        g.df[gear] = g.d[gear] - 2 * g.hf[gear];
        g.hFfPStar[gear] = g.haPStar[mate] + g.caPStar[mate] - (1 - angles.sinAlfan) * g.RofPStar[gear];
    }
    // The annulus is cut by a pinion-type cutter whose root radius does not enter its dedendum.
    if (internalGearing(g)) g.hFfPStar[2] = g.haPStar[1] + g.caPStar[1];
    for (int gear : {1, 2})
        g.hFfP[gear] = g.hFfPStar[gear] * g.mn;

    if (internalGearing(g)) {
        cutterGeometry(g, ui);
        g.df[2] = 2 * g.a0 - g.da0;
    }

    // Constant tip clearance caP* mn at the working centre distance.
    for (int gear : {1, 2})
        if (!g.daGiven[gear]) g.da[gear] = 2 * (g.aw - g.caPStar[gear] * g.mn) - g.df[otherGear(gear)];

    for (int gear : {1, 2})
        g.san[gear] = tipThickness(g, ui, angles, gear);
}

} // namespace

void transversePressureAngle(GearPair& g, UserPort& ui) {
    PairAngles angles(g);
    transversePressureAngle(g, ui, angles);
}

double criticalShiftSum(const GearPair& g, UserPort& ui, double zSum) {
    return -zSum * g.invAlfat / (2 * guardedTan(g.Alfan, ui));
}

bool shiftSumPossible(const GearPair& g, double xs) {
    return internalGearing(g) ? xs < g.xlim : xs > g.xlim;
}

void workingAngle(GearPair& g, UserPort& ui) {
    PairAngles angles(g);
    workingAngle(g, ui, angles);
}

void fullGeometry(GearPair& g, UserPort& ui) {
    PairAngles angles(g);
    fullGeometry(g, ui, angles);
}

void workingAngleAndFullGeometry(GearPair& g, UserPort& ui) {
    PairAngles angles(g);
    workingAngle(g, ui, angles);
    fullGeometry(g, ui, angles);
}

void workingPitchDiameters(GearPair& g) {
    for (int gear : {1, 2})
        g.dw[gear] = g.d[gear] * std::cos(g.Alfat) / std::cos(g.Alfawt);
}

void cutterGeometry(GearPair& g, UserPort& ui) {
    transversePressureAngle(g, ui);
    g.d0 = g.mn * g.z0 / std::cos(g.Beta);
    g.db0 = g.d0 * std::cos(g.Alfat);
    g.da0 = (g.z0 / (2 * std::cos(g.Beta)) + g.x0 + g.hFfPStar[2]) * 2 * g.mn;

    const double zSum = g.z0 + g.z[2];
    const double invAlfaw0 = guardedTan(g.Alfan, ui) * 2 * (g.x0 + g.x[2]) / zSum + g.invAlfat;
    if (!(invAlfaw0 > 0)) return;
    g.Alfaw0 = solveInvolute(invAlfaw0);
    g.a0 = zSum * g.mn / (2 * std::cos(g.Beta)) * std::cos(g.Alfat) / std::cos(g.Alfaw0);
}

double cutterTeethForAnnulus(double z2, double z0) {
    const double teeth = std::abs(z2);
    if (teeth > z0 || teeth >= 50) return z0;
    // Later rows override earlier ones: the smallest bound that still holds wins.
    struct Row {
        double below;
        double cutter;
    };
    constexpr Row kRows[] = {{50, 30}, {45, 25}, {40, 23}, {35, 20}, {30, 18}, {25, 15}, {20, 13}, {18, 10}};
    double cutter = z0;
    for (const Row& row : kRows)
        if (teeth < row.below) cutter = row.cutter;
    if (teeth < 15) cutter = teeth - 2;
    return cutter;
}

void virtualNumbersOfTeeth(GearPair& g) {
    const double factor = std::pow(std::cos(g.Betab), 2) * std::cos(g.Beta);
    for (int gear : {1, 2})
        g.zn[gear] = g.z[gear] / factor;
}

double largestRootRadius(const GearPair& g, UserPort& ui, int gear) {
    const int mate = otherGear(gear);
    return (kPi / 4 - guardedTan(g.Alfan, ui) * (g.haPStar[mate] + g.caPStar[mate])) * std::cos(g.Alfan) /
           (1 - std::sin(g.Alfan));
}

void limitRootRadius(GearPair& g, UserPort& ui, int gear) {
    const double largest = largestRootRadius(g, ui, gear);
    if (g.RofPStar[gear] > largest + 0.001) {
        const std::string who = gear == 1 ? "Pinion" : "Wheel";
        ui.message(who + " root rounding radius (proportion size) must be from 0 to " + fixed(largest, 6, 4) +
                       "\r",
                   Caption::Warning);
    }
    // A rack too steep or too deep for any root radius gives a negative largest: no radius, not a
    // negative one, which no field takes.
    if (g.RofPStar[gear] > largest) g.RofPStar[gear] = std::max(largest, 0.0);
}

} // namespace gearcap
