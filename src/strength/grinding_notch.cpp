// Radius of a grinding notch in the tooth root.
#include "strength/grinding_notch.h"

#include <array>
#include <cmath>
#include <optional>

#include "base/number_text.h"
#include "geometry/contact_ratios.h"
#include "strength/form_factor.h"

namespace gearcap {

namespace {

// Works out the grinding notch radius of one gear from the disk edge radius typed into the window.
// The gear has to be chosen first, because accepting a radius stores it and at once computes for
// g.notchGear. The result stays in g.Rog, from which the label text is read. g.notchEntered tells
// a radius entered for this window from one left over in rhoa0g.
bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

Accept acceptEdgeRadius(GearPair& g, UserPort& ui, std::string_view text) {
    if (!notchFieldEnabled(g))
        return Accept::refusedDisabled("it is disabled while the notch depth tg" +
                                       std::to_string(g.notchGear) + " is 0");
    if (blank(text)) return Accept::ok();
    const std::optional<double> radius = parseReal(text);
    if (!radius || *radius < 0) {
        ui.message("Invalid input");
        return Accept::refused();
    }
    const double earlier = g.rhoa0g;
    g.rhoa0g = *radius;
    if (!notchRadius(g, ui, g.notchGear)) {
        g.rhoa0g = earlier;
        return Accept::refused();
    }
    g.notchEntered = true;
    return Accept::ok();
}

double edgeRadiusValue(const GearPair& g) {
    return g.rhoa0g;
}

std::string edgeRadiusText(const GearPair& g) {
    return g.notchEntered ? fixed(g.rhoa0g, 4, 1) : std::string();
}

// "notchGear=1" opens the window for the pinion as its Help button beside tg1 does.
Accept acceptNotchGear(GearPair& g, UserPort&, std::string_view text) {
    // Other text is refused before it can reach notchGear, which indexes Rog and tg.
    if (text != "1" && text != "2") return Accept::refused();
    startNotchWindow(g, text == "1" ? 1 : 2);
    return Accept::ok();
}

double notchGearValue(const GearPair& g) {
    return g.notchGear;
}

Accept acceptUseIt(GearPair& g, UserPort&, std::string_view text) {
    if (text != "1") return Accept::refused();
    useNotchRadius(g, g.notchEntered ? "1" : "");
    return Accept::ok();
}

// The window computes Rog1 or Rog2, which the other factors' lines of a case hold.
bool notInCase(const GearPair&) {
    return false;
}

constexpr ChoiceItem kGears[] = {{1, "pinion"}, {2, "wheel"}};

constexpr std::array kRules{
    FieldRule{"notchGear",
              FieldKind::Choice,
              {},
              acceptNotchGear,
              notchGearValue,
              nullptr,
              {.choices = kGears},
              notInCase},
    FieldRule{"rhoa0g",
              FieldKind::Edit,
              {4, 1},
              acceptEdgeRadius,
              edgeRadiusValue,
              edgeRadiusText,
              {.unit = "mm", .accepts = ">= 0"},
              notInCase},
    FieldRule{"notchUseIt", FieldKind::Command, {}, acceptUseIt},
};

} // namespace

void startNotchWindow(GearPair& g, int gear) {
    g.notchGear = gear;
    // rhoa0g keeps its number; clearing the flag is what blanks the field text.
    g.notchEntered = false;
}

bool notchRadius(GearPair& g, UserPort& ui, int gear) {
    if (gear == 2 && internalGearing(g)) {
        g.Rog[2] = g.rhoa0g / 2;
        return true;
    }
    contactRatios(g, ui);
    g.fepsilon = formFactorContactRatioFactor(g.Epsilonbeta, g.Epsilonalfan);
    // The notch takes the Teta of the form factor.
    runStages(g, ui, [gear](Run& run) { return formFactor(run, gear); });
    // The dedendum is cut by the mating gear's rack coefficients.
    const int mate = otherGear(gear);
    const double G = g.rhoa0g / g.mn - (g.haPStar[mate] + g.caPStar[mate]) + g.x[gear];
    const double cosTeta = std::cos(g.Teta[gear]);
    const double Rog = 2 * g.mn * G * G / (cosTeta * (g.zn[gear] * cosTeta * cosTeta - 2 * G)) + g.rhoa0g;
    // An edge radius too large for the tooth root gives no notch (a negative or infinite radius).
    if (!std::isfinite(Rog) || Rog < 0) {
        ui.message("The radius of the grinding notch can not be calculated for this gear.");
        return false;
    }
    g.Rog[gear] = Rog;
    return true;
}

bool notchFieldEnabled(const GearPair& g) {
    return g.tg[g.notchGear] > 0;
}

std::string notchRadiusText(const GearPair& g) {
    const double radius = g.Rog[g.notchGear];
    return radius == 0 ? std::string() : fixed(radius, 1, 3);
}

void useNotchRadius(GearPair& g, std::string_view fieldText) {
    if (!blank(fieldText)) g.notchEntered = true;
}

FieldTable notchFields() {
    return kRules;
}

} // namespace gearcap
