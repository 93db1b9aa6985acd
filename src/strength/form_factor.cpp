// Tooth form factor YF by ISO 6336-3 method B.
#include "strength/form_factor.h"

#include <cmath>
#include <string>
#include <utility>
#include <variant>

#include "base/number_text.h"
#include "geometry/gear_tools.h"
#include "geometry/guarded_trigonometry.h"
#include "geometry/involute.h"
#include "strength/generated_root_section.h"
#include "strength/teta_search.h"

namespace gearcap {

namespace {

// x0 + haP1* + caP1* - RofP2*: the cutter's addendum less its tip radius, in modules.
double cutterPowerBase(const GearPair& g) {
    return g.x0 + g.haPStar[1] + g.caPStar[1] - g.RofPStar[2];
}

// The basic rack that generates a gear and the constants of its critical section: the 30° tangent
// of an external tooth (T = pi/3), the 60° tangent of an annulus tooth (T = pi/6).
struct GeneratingRack {
    double hfP; // dedendum coefficient: the mating gear's addendum plus the clearance at its tip
    double rho; // root radius coefficient; for the annulus that of the rack equivalent to the cutter
    double T;
    double k;      // factor of the fillet term in sFn
    double kPrime; // factor of the fillet term in hFe
};

// The rack of an annulus cut by a cutter whose equivalent rack has no root radius stops the run.
std::optional<GeneratingRack> generatingRack(const GearPair& g, int gear) {
    const int mate = otherGear(gear);
    const double hfP = g.haPStar[mate] + g.caPStar[mate];
    if (gear == 1 || !internalGearing(g))
        return GeneratingRack{hfP, g.RofPStar[gear], kPi / 3, std::sqrt(3.0), 1.0};
    const auto rho = equivalentRackRootRadius(g);
    if (!rho) return std::nullopt;
    return GeneratingRack{hfP, *rho, kPi / 6, 1.0, std::sqrt(3.0)};
}

Stop noEquivalentRack(const GearPair& g) {
    return stopWith("The root radius of the rack equivalent to the Fellow cutter can not be calculated:\r"
                    "x0 + ha1* + c1* - rof2* = " +
                        fixed(cutterPowerBase(g), 1, 3) +
                        " is negative.\r\r"
                        "Therefore the factor YF2 can not be calculated. Change the Fellow cutter "
                        "shift x0 or the basic rack.",
                    Caption::Error, DialogId::Geometry, "x0");
}

// The stop at the first quantity that is not a finite number; nothing when all are.
StageResult finiteSection(int gear, std::initializer_list<std::pair<const char*, double>> quantities) {
    for (const auto& [name, value] : quantities) {
        if (std::isfinite(value)) continue;
        const std::string index = std::to_string(gear);
        return stopWith("Impossible gearing parameters: " + (name + index) +
                            " of the critical root section is not a finite number.\r\r"
                            "Therefore the factor YF" +
                            index + " can not be calculated. Change gears geometry.",
                        Caption::Error, DialogId::Geometry);
    }
    return kGoOn;
}

// The normal pressure angle with its sine, cosine and tangent, each taken once: the form factor's
// formulas need them a dozen times.
struct NormalAngle {
    double alfan;
    double sin;
    double cos;
    double tan;
};

NormalAngle normalAngle(const GearPair& g) {
    return {g.Alfan, std::sin(g.Alfan), std::cos(g.Alfan), std::tan(g.Alfan)};
}

// The auxiliary quantities of the critical section of one gear (ISO 6336-3, formulas 26 to 29).
struct AuxiliaryAngle {
    double G;
    double Teta;
};

// E, G, H and the Teta search, each gear's kept in its fields. Without Teta the substitutes
// roF = RofP*·mn and hFe = 2·mn are set; the run goes on only with a form factor the user entered in
// the dialog of the stop, since a factor left from another geometry would be shown as if it were
// computed.
std::optional<AuxiliaryAngle> auxiliaryAngle(Run& run, int gear, const GeneratingRack& rack,
                                             const NormalAngle& n) {
    GearPair& g = run.g;
    const double mn = g.mn;
    // E takes the tool's own root radius, also for the annulus.
    const double E = kPi / 4 * mn - n.tan * rack.hfP * mn + g.spr[gear] / n.cos -
                     (1 - n.sin) * mn * g.RofPStar[gear] / n.cos;
    const double G = rack.rho - rack.hfP + g.xE[gear];
    const double H = 2 / g.zn[gear] * (kPi / 2 - E / mn) - rack.T;
    g.G[gear] = G;
    g.H[gear] = H;
    if (const auto teta = tetaSearch(run, gear, G, H, g.zn[gear])) {
        g.Teta[gear] = *teta;
        return AuxiliaryAngle{G, *teta};
    }
    g.roF[gear] = g.RofPStar[gear] * mn;
    g.hFe[gear] = 2 * mn;
    return std::nullopt;
}

// The outer point of single tooth contact on the virtual gear, where the load acts.
struct OuterPoint {
    double den;     // its diameter
    double Alfaen;  // its pressure angle
    double Gamae;   // angle of the half tooth thickness there
    double AlfaFen; // load direction angle
};

std::variant<OuterPoint, Stop> outerPointOfSingleContact(const GearPair& g, UserPort& ui, int gear,
                                                         const NormalAngle& n) {
    const double mn = g.mn;
    const double alfan = n.alfan;
    const double zn = g.zn[gear];
    const double z = g.z[gear];
    const double dn = mn * zn;
    const double dbn = dn * n.cos;
    const double dan = dn + g.daEffective[gear] - g.d[gear];
    const double rollLength = std::sqrt(dan * dan / 4 - dbn * dbn / 4) -
                              kPi * g.d[gear] * std::cos(g.Beta) * n.cos * (g.Epsilonalfan - 1) / std::abs(z);
    // Negative for the annulus, as its diameters are.
    const double den = 2 * std::copysign(1.0, z) * std::sqrt(rollLength * rollLength + dbn * dbn / 4);
    if (auto stop = finiteSection(gear, {{"den", den}})) return *stop;
    const double alfaen = guardedArccos(dbn / den, ui);
    const double gamae =
        (kPi / 2 + 2 * g.xE[gear] * n.tan) / zn + involuteOfTangent(alfan, n.tan) - involute(alfaen);
    return OuterPoint{den, alfaen, gamae, alfaen - gamae};
}

// sFn, roF and hFe of the section where the tangent at T touches the root fillet, at Teta.
RootSection criticalSection(const GearPair& g, int gear, const GeneratingRack& rack, const AuxiliaryAngle& a,
                            const OuterPoint& p) {
    const double mn = g.mn;
    const double zn = g.zn[gear];
    const double teta = a.Teta;
    const double G = a.G;
    const double cosTeta = std::cos(teta);
    const double fillet = G / cosTeta - rack.rho;
    RootSection section;
    section.sFn = mn * (zn * std::sin(rack.T - teta) + rack.k * fillet);
    section.roF = mn * rack.rho + 2 * G * G * mn / (cosTeta * (std::abs(zn) * std::pow(cosTeta, 2) - 2 * G));
    section.hFe = mn / 2 *
                  ((std::cos(p.Gamae) - std::sin(p.Gamae) * std::tan(p.AlfaFen)) * p.den / mn -
                   zn * std::cos(rack.T - teta) - rack.kPrime * fillet);
    return section;
}

// The annulus's section on the fillet its cutter generates, the path of the tip rounding's centre
// offset by its radius (the tip corner's path for a sharp cutter): continuous in RofP2*, where the
// rack equivalent to the cutter leaves sFn up to a fifth too small. hFe reaches from that chord to
// the load point of method B. None when the cutter can not be formed or its fillet has no 60°
// tangent; the equivalent rack's section then stands.
std::optional<RootSection> generatedAnnulusSection(const GearPair& g, const OuterPoint& p) {
    const ToolOrFault cutter = cutterOfAnnulus(g);
    if (cutter.fault != ToolFault::None) return std::nullopt;
    const auto generated = generatedSection(cutter.tool);
    if (!generated) return std::nullopt;
    const double loadLine =
        std::fabs(p.den) / 2 * (std::cos(p.Gamae) - std::sin(p.Gamae) * std::tan(p.AlfaFen));
    return RootSection{generated->sFn, generated->roF, generated->chordRadius - loadLine};
}

} // namespace

double formFactorContactRatioFactor(double Epsilonbeta, double Epsilonalfan) {
    double fepsilon = 1.0;
    if (Epsilonbeta < 1e-6) fepsilon = Epsilonalfan < 2 ? 1.0 : 0.7;
    if (Epsilonbeta > 0 && Epsilonbeta < 1) {
        fepsilon = Epsilonalfan < 2 ? std::sqrt(1 - Epsilonbeta + Epsilonbeta / Epsilonalfan)
                                    : std::sqrt((1 - Epsilonbeta) / 2 + Epsilonbeta / Epsilonalfan);
    }
    if (Epsilonbeta >= 1) fepsilon = 1 / std::sqrt(Epsilonalfan);
    return fepsilon;
}

std::optional<double> equivalentRackRootRadius(const GearPair& g) {
    const double base = cutterPowerBase(g);
    if (base < 0) return std::nullopt;
    return g.RofPStar[2] + std::pow(base, 1.95) / (3.156 * std::pow(1.036, g.z0));
}

namespace {

// The form factor of `gear` with the normal pressure angle's trigonometry `n`.
StageResult formFactorAt(Run& run, int gear, const NormalAngle& n) {
    GearPair& g = run.g;
    const auto rack = generatingRack(g, gear);
    if (!rack) return noEquivalentRack(g);
    const auto angle = auxiliaryAngle(run, gear, *rack, n);
    if (!angle) return noTetaRoot(gear);
    const auto point = outerPointOfSingleContact(g, run.log, gear, n);
    if (const Stop* stop = std::get_if<Stop>(&point)) return *stop;
    const OuterPoint& p = std::get<OuterPoint>(point);
    RootSection section = criticalSection(g, gear, *rack, *angle, p);
    if (gear == 2 && internalGearing(g)) {
        if (const auto generated = generatedAnnulusSection(g, p)) section = *generated;
    }
    if (auto stop = finiteSection(gear, {{"sFn", section.sFn}, {"roF", section.roF}, {"hFe", section.hFe}}))
        return stop;
    g.sFn[gear] = section.sFn;
    g.roF[gear] = section.roF;
    g.hFe[gear] = section.hFe;
    g.den[gear] = p.den;
    g.Alfaen[gear] = p.Alfaen;
    g.Gamae[gear] = p.Gamae;
    g.AlfaFen[gear] = p.AlfaFen;
    if (g.directYF[gear]) return kGoOn;
    const double YF = 6 * (section.hFe / g.mn) * std::cos(p.AlfaFen) /
                      (std::pow(section.sFn / g.mn, 2) * n.cos) * g.fepsilon;
    if (auto stop = finiteSection(gear, {{"YF", YF}})) return stop;
    g.YF[gear] = YF;
    return kGoOn;
}

} // namespace

StageResult formFactor(Run& run, int gear) {
    return formFactorAt(run, gear, normalAngle(run.g));
}

StageResult formFactors(Run& run) {
    run.g.fepsilon = formFactorContactRatioFactor(run.g.Epsilonbeta, run.g.Epsilonalfan);
    // The pair's normal pressure angle: its trigonometry serves both gears.
    const NormalAngle n = normalAngle(run.g);
    return andThen(run, formFactorAt(run, 1, n), [n](Run& r) { return formFactorAt(r, 2, n); });
}

} // namespace gearcap
