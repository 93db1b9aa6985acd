// Root section of an annulus cut by a sharp-cornered pinion-type cutter.
#include "strength/sharp_cutter_fillet.h"

#include <algorithm>
#include <cmath>

#include "geometry/guarded_trigonometry.h"
#include "geometry/involute.h"
#include "strength/bracket_search.h"

namespace gearcap {

namespace {

constexpr double k60Degrees = kPi / 3;

// The generating mesh of the cutter and the annulus: ratio u = z2 / z0 (negative), the angle c1 of
// the cutter's tip corner, the working pitch diameters and the angle psi of the 60° tangent of the
// annulus in the transverse section.
struct CutterMesh {
    double u;
    double c1;
    double dw2;
    double dw0;
    double psi;
};

CutterMesh cutterMesh(const GearPair& g, UserPort& ui) {
    const double u = g.z[2] / g.z0;
    const double alfaa0 = guardedArccos(g.db0 / g.da0, ui);
    const double c1 = (kPi / 2 - 2 * g.x0 * std::tan(g.Alfan)) / g.z0 - involute(g.Alfat) + involute(alfaa0);
    const double dw2 = g.d[2] * std::cos(g.Alfat) / std::cos(g.Alfaw0);
    const double psi = std::atan(std::tan(k60Degrees) / std::cos(g.Beta));
    return {u, c1, dw2, dw2 / u, psi};
}

// Load direction angle at the outer point of single contact of the annulus, from its diameter den.
double loadDirectionAngle(const GearPair& g, UserPort& ui, double den) {
    const double alfaen = guardedArccos(g.db[2] / den, ui);
    const double gamae =
        (kPi / 2 + 2 * g.x[2] * std::tan(g.Alfan)) / g.z[2] + involute(g.Alfat) - involute(alfaen);
    return alfaen - gamae;
}

// The roll angle of the cutter at which the 60° tangent touches the traced fillet; none when there
// is no root up to 0.3 rad.
std::optional<double> rollAngle(const GearPair& g, const CutterMesh& m) {
    const double ra0 = g.da0 / 2;
    const auto F = [&](double phi) {
        const double cornerAngle = m.u * phi - m.c1;
        return std::atan((std::cos(cornerAngle) * ra0 - m.dw0 / 2) / (std::sin(cornerAngle) * ra0)) - phi -
               m.psi;
    };
    const double start = m.dw0 >= g.da0 ? 0.9 * m.c1 / m.u : -0.2;
    return firstRoot(F, {start, 0.001, 0.3, 1e-7});
}

// The section at the point of the fillet traced by the tip corner at the roll angle phi.
void tracedSection(const GearPair& g, UserPort& ui, const CutterMesh& m, double phi, RootSection& section) {
    const double ra0 = g.da0 / 2;
    const double cornerAngle = m.u * phi - m.c1;
    double r = std::sqrt(std::max(0.0, ra0 * ra0 + m.dw0 * m.dw0 / 4 - ra0 * m.dw0 * std::cos(cornerAngle)));
    if (m.dw0 < g.da0) r = -r;
    section.sFn = 2 * std::cos(g.Beta) * (m.dw2 / 2 * std::sin(phi) + r * std::cos(k60Degrees));
    const double Y = m.dw2 / 2 * std::cos(phi) + r * std::sin(k60Degrees);
    const double rb2 = g.db[2] / 2;
    const double ra2 = g.daEffective[2] / 2;
    // Outer point of single contact of the annulus (negative diameters).
    const double rollLength = std::sqrt(ra2 * ra2 - rb2 * rb2) -
                              kPi * g.d[2] * std::cos(g.Alfat) * (g.Epsilonalfa - 1) / std::abs(g.z[2]);
    const double den = -2 * std::sqrt(rollLength * rollLength + rb2 * rb2);
    section.hFe = rb2 / std::cos(loadDirectionAngle(g, ui, den)) - Y;
    const double curvature = (1 + m.u) / (m.dw2 / 2 * std::sin(k60Degrees + phi)) - 1 / r;
    section.roF = std::abs(r + 1 / curvature) / std::cos(g.Beta);
}

// sFn and hFe approximated at the root circle when the fillet gives no roll angle.
void rootCircleSection(const GearPair& g, UserPort& ui, RootSection& section) {
    const double alfaf = guardedArccos(g.db[2] / g.df[2], ui);
    const double psif =
        (kPi - 4 * g.x[2] * std::tan(g.Alfan)) / (2 * std::abs(g.z[2])) + involute(g.Alfat) - involute(alfaf);
    const double betaf = std::atan(std::tan(g.Beta) * g.df[2] / g.d[2]);
    section.sFn = std::cos(betaf) * (kPi * g.df[2] / g.z[2] - std::abs(g.df[2]) * psif);
    const double rb2 = g.db[2] / 2;
    const double ra2 = g.da[2] / 2;
    const double rollLength = -std::sqrt(ra2 * ra2 - rb2 * rb2) -
                              (g.Epsilonalfa - 1) * kPi * g.mn * std::cos(g.Alfat) / std::cos(g.Beta);
    const double den = -2 * std::sqrt(rollLength * rollLength + rb2 * rb2);
    section.hFe = rb2 / std::cos(loadDirectionAngle(g, ui, den)) - g.df[2] / 2;
}

} // namespace

void sharpCutterFillet(const GearPair& g, UserPort& ui, RootSection& section) {
    const CutterMesh m = cutterMesh(g, ui);
    if (const auto phi = rollAngle(g, m)) {
        tracedSection(g, ui, m, *phi, section);
    } else {
        rootCircleSection(g, ui, section);
    }
}

} // namespace gearcap
