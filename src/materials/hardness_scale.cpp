// Hardness conversions between the Brinell, Vickers and Rockwell scales by fitted polynomials.
#include "materials/hardness_scale.h"

#include "materials/material_class.h"

namespace gearcap {

namespace {

// A scale other than "HV" or "HRC" returns the value unchanged. 300 HV gives about 285.2 in
// Brinell.
double toBrinell(double H, std::string_view from) {
    if (from == "HV") return 0.95035235263 * H + 0.06966079546;
    if (from == "HRC")
        return (((0.00012181678 * H - 0.01624575005) * H + 0.91689952105) * H - 16.86038473457) * H +
               307.761043736;
    return H;
}

// Fitted separately from toRockwell, so a round trip is only approximate: 50 HRC becomes about
// 513.9 HV, which converts back to about 49.7 HRC.
double toVickers(double H, std::string_view from) {
    if (from == "HWB") return 1.05225683991 * H - 0.08174000417;
    if (from == "HRC")
        return ((((2.401e-6 * H - 3.95121e-4) * H + 0.026580742) * H - 0.778436769) * H + 15.503948072) * H +
               81.389189479;
    return H;
}

// Soft values fall below zero here: 100 HV gives about -3.9, which convertGear then sets to 0.
double toRockwell(double H, std::string_view from) {
    if (from == "HV") return ((9.9e-8 * H - 2.55662e-4) * H + 0.254147387) * H - 26.843784715;
    if (from == "HWB")
        return (((-6.9e-10 * H + 1.37956e-6) * H - 0.00113320704) * H + 0.51375909042) * H - 52.10181441927;
    return H;
}

// A NaN fails the comparison as well and becomes 0.
double notNegative(double hardness) {
    return hardness > 0 ? hardness : 0;
}

void convertGear(GearPair& g, int gear, std::string_view to) {
    // The old scale is copied first because both hardness values must be converted from it before
    // the unit is overwritten.
    const std::string from = g.hardnessUnit[gear];
    g.hardness[gear] = notNegative(convertHardness(g.hardness[gear], from, to));
    g.coreHardness[gear] = notNegative(convertHardness(g.coreHardness[gear], from, to));
    g.hardnessUnit[gear] = to;
}

} // namespace

// Any target other than "HWB" and "HV" is treated as Rockwell.
double convertHardness(double hardness, std::string_view from, std::string_view to) {
    if (from == to) return hardness;
    if (to == "HWB") return toBrinell(hardness, from);
    if (to == "HV") return toVickers(hardness, from);
    return toRockwell(hardness, from);
}

bool changeHardnessScale(GearPair& g, int gear, std::string_view to) {
    if (to == "HRC" && brinellMaterial(g.materialType[gear]) && g.hardnessUnit[gear] == "HWB") return false;
    convertGear(g, gear, to);
    return true;
}

// When the scale already fits the material, the values stay as they are, apart from non-positive
// ones becoming 0.
void normalizeHardness(GearPair& g, int gear) {
    // A Rockwell value of a Brinell kind is converted too, rather than relabelled as Brinell.
    convertGear(g, gear, brinellMaterial(g.materialType[gear]) ? "HWB" : "HV");
}

double brinellHardness(const GearPair& g, int gear) {
    return convertHardness(g.hardness[gear], g.hardnessUnit[gear], "HWB");
}

} // namespace gearcap
