// Relative notch sensitivity, surface and size factors (ISO 6336-3, clauses 12 to 14).
#include "strength/bending_relative_factors.h"

#include <algorithm>
#include <cmath>

#include "materials/material_class.h"

namespace gearcap {

namespace {

// YdeltarelTst of the steels that yield: the ratio of the static notch factors with the yield limit.
double yieldingNotchFactor(double YS, double c, double Rref, double Re) {
    const double w = std::pow(Rref / Re, 0.25);
    return (1 + c * (YS - 1) * w) / (1 + c * w);
}

} // namespace

double notchLayerThickness(const GearPair& g, int gear) {
    using enum MaterialCode;
    const MaterialCode m = materialCode(g.materialType[gear]);
    const double Re = g.Re[gear];
    double rhoPrime = 0; // another material: no notch support is credited (YdeltarelTref = 1)
    if (m == GG)
        rhoPrime = 0.3153 - 1.93333e-5 * g.Rm[gear];
    else if (m == GGGf)
        rhoPrime = 0.3095;
    else if (m == St)
        rhoPrime = 0.1997 - 3.88e-4 * Re;
    else if (codeIn(m, {NT, NVc, NV}))
        rhoPrime = 0.1005;
    else if (codeIn(m, {V, GTS, GGGp, GGGb}))
        rhoPrime = Re <= 650 ? 0.0716 - 8.7e-5 * Re : 0.0264 - 2.5e-5 * Re;
    else if (codeIn(m, {Eh, IF}))
        rhoPrime = 0.003;
    // The linear fits fall below zero for yield limits beyond the standard's table; the layer then
    // has no thickness.
    return std::max(rhoPrime, 0.0);
}

double relativeStressGradient(const GearPair& g, int gear) {
    return 0.2 * (1 + 2 * g.qs[gear]);
}

double notchSensitivityReference(double rhoPrime, double chiStar) {
    return (1 + std::sqrt(rhoPrime * chiStar)) / (1 + std::sqrt(1.2 * rhoPrime));
}

double notchSensitivityStatic(const GearPair& g, int gear) {
    using enum MaterialCode;
    const MaterialCode m = materialCode(g.materialType[gear]);
    const double YS = g.YS[gear];
    const double Re = g.Re[gear];
    if (m == St && Re <= 650) return yieldingNotchFactor(YS, 0.93, 200, Re);
    if (codeIn(m, {St, V, GGGp, GGGb})) return yieldingNotchFactor(YS, 0.82, 300, Re);
    if (codeIn(m, {Eh, IF})) return 0.44 * YS + 0.12;
    if (codeIn(m, {NT, NV, NVc})) return 0.2 * YS + 0.6;
    if (m == GTS) return 0.075 * YS + 0.85;
    return 1;
}

double relativeSurfaceFactor(const GearPair& g, int gear) {
    using enum MaterialCode;
    const MaterialCode m = materialCode(g.materialType[gear]);
    const double RzF = g.RzF[gear];
    const bool hard = codeIn(m, {V, GGGp, GGGb, Eh, IF});
    const bool soft = codeIn(m, {GG, GGGf, NT, NV, NVc, GTS});
    if (RzF < 1) {
        if (hard) return 1.12;
        if (m == St) return 1.07;
        if (soft) return 1.025;
        return 1;
    }
    if (hard) return 1.674 - 0.529 * std::pow(RzF + 1, 0.1);
    if (m == St) return 5.306 - 4.203 * std::pow(RzF + 1, 0.01);
    if (soft) return 4.299 - 3.259 * std::pow(RzF + 1, 0.005);
    return 1;
}

double sizeFactor(const GearPair& g, int gear) {
    using enum MaterialCode;
    const MaterialCode m = materialCode(g.materialType[gear]);
    const double mn = g.mn;
    if (mn <= 5) return 1;
    if (codeIn(m, {St, GGGp, GGGb, V, GTS})) return mn < 30 ? 1.03 - 0.006 * mn : 0.85;
    if (codeIn(m, {GG, GGGf})) return mn < 25 ? 1.075 - 0.015 * mn : 0.7;
    // Surface-hardened steels; another material takes this middle course of the standard as well.
    return mn < 25 ? 1.05 - 0.01 * mn : 0.8;
}

} // namespace gearcap
