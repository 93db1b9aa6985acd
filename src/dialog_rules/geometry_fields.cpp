// Field rules of the "Gearing geometry" dialog: each field stores the typed value, checks it and
// recomputes the geometry that depends on it.
#include "dialog_rules/geometry_fields.h"

#include <cmath>
#include <string>

#include "base/message_log.h"
#include "base/number_text.h"
#include "base/program_version.h"
#include "dialog_rules/centre_distance_field.h"
#include "dialog_rules/field_parsing.h"
#include "dialog_rules/geometry_dialog_rules.h"
#include "dialog_rules/geometry_recompute.h"
#include "geometry/involute_geometry.h"

namespace gearcap {

namespace {

// A number field: the parsed value is stored before it is checked, so that a refused value stays in
// the data set until the field is corrected; the effect runs only for a valid value.
struct NumberRule {
    bool (*valid)(const GearPair& g, double value, int gear);
    std::string_view message;
    void (*effect)(GearPair& g, UserPort& ui, int gear);
};

Accept acceptNumber(GearPair& g, UserPort& ui, std::string_view text, double& slot, const NumberRule& rule,
                    int gear) {
    const auto value = parseReal(text);
    if (value) slot = *value;
    if (!value || !rule.valid(g, *value, gear)) {
        ui.message(rule.message);
        return Accept::refused();
    }
    if (rule.effect) rule.effect(g, ui, gear);
    return Accept::ok();
}

bool nonNegative(const GearPair&, double value, int) {
    return value >= 0;
}

// The annulus has negative diameters.
bool tipDiameterSign(const GearPair& g, double value, int gear) {
    return gear == 2 && internalGearing(g) ? value < 0 : value > 0;
}

void rackChanged(GearPair& g, UserPort& ui, int) {
    recomputeRack(g, ui);
}

void rootRadiusChanged(GearPair& g, UserPort& ui, int gear) {
    limitRootRadius(g, ui, gear);
    fullGeometry(g, ui);
}

void tipDiameterGiven(GearPair& g, UserPort&, int gear) {
    g.daGiven[gear] = true;
}

// Rules of the per-gear number fields, indexed by gear - 1.
constexpr NumberRule kAddendum[] = {
    {nonNegative, "Invalid input of the pinion addendum (proportion height) ha1*", rackChanged},
    {nonNegative, "Invalid input of the wheel addendum (proportion height) ha2*", rackChanged}};
constexpr NumberRule kTipClearance[] = {
    {nonNegative, "Invalid input of the pinion tip clearance (proportion height) c1*", rackChanged},
    {nonNegative, "Invalid input of the wheel tip clearance (proportion height) c2*", rackChanged}};
constexpr NumberRule kRootRadius[] = {
    {nonNegative, "Invalid input of the pinion root rounding radius (proportion size) rof1*",
     rootRadiusChanged},
    {nonNegative, "Invalid input of the wheel root rounding radius (proportion size) rof2*",
     rootRadiusChanged}};
constexpr NumberRule kTipDiameter[] = {
    {tipDiameterSign, "Invalid input of the pinion tip diameter da1", tipDiameterGiven},
    {tipDiameterSign, "Invalid input of the wheel tip diameter da2", tipDiameterGiven}};
constexpr NumberRule kProtuberance[] = {
    {nonNegative, "Invalid input of the pinion protuberance size", nullptr},
    {nonNegative, "Invalid input of the wheel protuberance size", nullptr}};
constexpr NumberRule kTipRelief[] = {{nonNegative, "Invalid input of the tip relief", nullptr},
                                     {nonNegative, "Invalid input of the tip relief", nullptr}};
constexpr NumberRule kRootRelief[] = {{nonNegative, "Invalid input of the root relief", nullptr},
                                      {nonNegative, "Invalid input of the root relief", nullptr}};
constexpr NumberRule kSpan[] = {{nonNegative, "Invalid input of pinion span measurement", nullptr},
                                {nonNegative, "Invalid input of wheel span measurement", nullptr}};

template <auto member, int gear, const NumberRule* rules>
Accept acceptPerGear(GearPair& g, UserPort& ui, std::string_view text) {
    return acceptNumber(g, ui, text, (g.*member)[gear], rules[gear - 1], gear);
}

template <auto member, int gear> double perGearValue(const GearPair& g) {
    return (g.*member)[gear];
}

template <auto member> double scalarValue(const GearPair& g) {
    return g.*member;
}

// A gear has a whole number of teeth.
bool wholeNumber(double value) {
    return value == std::floor(value);
}

// Field 1: the pinion teeth; the geometry follows only a changed number.
Accept acceptPinionTeeth(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    const double before = g.z[1];
    if (value) g.z[1] = *value;
    if (!value || *value < 4) {
        ui.message("Invalid input of the number of teeth of the pinion z1");
        return Accept::refused();
    }
    if (!wholeNumber(*value)) {
        ui.message("The number of teeth of the pinion z1 must be a whole number");
        return Accept::refused();
    }
    if (*value != before) teethChanged(g, ui);
    return Accept::ok();
}

// Field 2: the wheel teeth, negative for the annulus, which may take a smaller cutter with it.
Accept acceptWheelTeeth(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (value) g.z[2] = *value;
    if (!value || *value == 0) {
        ui.message("Invalid input of the number of teeth of the wheel z2");
        return Accept::refused();
    }
    if (!internalGearing(g) && *value < 4) {
        ui.message("Wheel teeth number must be greater than 3");
        return Accept::refused();
    }
    if (internalGearing(g) && *value > -4) {
        ui.message("Teeth number for the annular gear must be less than -3");
        return Accept::refused();
    }
    if (!wholeNumber(*value)) {
        ui.message("The number of teeth of the wheel z2 must be a whole number");
        return Accept::refused();
    }
    if (internalGearing(g)) g.z0 = cutterTeethForAnnulus(g.z[2], g.z0);
    teethChanged(g, ui);
    return Accept::ok();
}

// Field 3: the normal module; "lll" shows the program's version and puts the module back to 4.
Accept acceptModule(GearPair& g, UserPort& ui, std::string_view text) {
    if (text == "lll") {
        ui.message("gearcap " + std::string(programVersion()), Caption::Info);
        const double before = g.mn;
        g.mn = 4;
        // Keep the geometry consistent with the module the field now shows.
        if (g.mn != before) recomputePair(g, ui);
        return Accept::ok();
    }
    static constexpr NumberRule kModule{[](const GearPair&, double value, int) { return value > 0; },
                                        "Normal module must be greater than 0",
                                        [](GearPair& g, UserPort& ui, int) { recomputePair(g, ui); }};
    return acceptNumber(g, ui, text, g.mn, kModule, 0);
}

// Field 4: the helix angle in degrees; a negative angle is reported but taken over all the same.
Accept acceptHelixAngle(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    const bool valid = value && *value >= 0;
    if (!valid)
        ui.message("Invalid input of the helix angle beta at reference cylinder. \rIt must be given in "
                   "decimal form.");
    if (!value) return Accept::refused();
    g.Beta = degToRad(*value);
    recomputePair(g, ui);
    virtualNumbersOfTeeth(g);
    return valid ? Accept::ok() : Accept::refused();
}

// Field 5: the normal pressure angle in degrees; a refused value stays unconverted.
Accept acceptPressureAngle(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (value) g.Alfan = *value;
    if (!value || *value < 1 || *value > 50) {
        ui.message(
            "Invalid input of the normal rack flank angle alfan   \rIt must be given in decimal form.");
        return Accept::refused();
    }
    g.Alfan = degToRad(*value);
    recomputePair(g, ui);
    // zn follows the base helix angle, which the pressure angle changes as the helix angle does.
    virtualNumbersOfTeeth(g);
    return Accept::ok();
}

// Fields 6, 7: a shift coefficient. With a given centre distance the mate takes up the rest of the
// shift sum; otherwise the sum must lie on the possible side of xlim.
template <int gear> Accept acceptShift(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (!value) {
        ui.message(gear == 1 ? "Invalid input of the shifting coefficient x1"
                             : "Invalid input of the shifting coefficient x2");
        return Accept::refused();
    }
    g.x[gear] = *value;
    if (g.awGiven) {
        g.x[otherGear(gear)] = g.xs - *value;
        fullGeometry(g, ui);
        return Accept::ok();
    }
    g.xlim = criticalShiftSum(g, ui, g.z[1] + g.z[2]);
    if (!shiftSumPossible(g, g.x[1] + g.x[2])) {
        ui.message("Impossible sum of shifting coefficients x1+x2  (xlim = " + fixed(g.xlim, 8, 5) + ")");
        return Accept::refused();
    }
    g.xs = g.x[1] + g.x[2];
    recomputePair(g, ui);
    return Accept::ok();
}

// The cutter and the annulus must leave a working pressure angle: x0 + x2 not above their critical sum.
bool cutterShiftSumPossible(const GearPair& g, UserPort& ui) {
    return !(g.x0 + g.x[2] - 0.00001 > criticalShiftSum(g, ui, g.z0 + g.z[2]));
}

constexpr std::string_view kCutterShiftSumMessage =
    "Sum of Addendum Modification Coefficients (manufacturing) x0+x2 is greater than critical";

// A refusal of the cutter fields, in an error box.
Accept cutterRefusal(UserPort& ui, std::string_view message) {
    ui.message(message, Caption::Error);
    return Accept::refused();
}

// Field 19: the teeth of the pinion-type cutter of the annulus.
Accept acceptCutterTeeth(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (!value) return cutterRefusal(ui, "Invalid number format, repeat the input");
    g.z0 = *value;
    if (*value < 4) return cutterRefusal(ui, "Teeth number for the Fellow cutter must be greater than 3");
    if (*value >= std::abs(g.z[2]))
        return cutterRefusal(
            ui,
            "Teeth number for the Fellow cutter must be less than teeth number of wheel (at least about 1)");
    if (!wholeNumber(*value))
        return cutterRefusal(ui, "Teeth number for the Fellow cutter must be a whole number");
    if (!cutterShiftSumPossible(g, ui)) return cutterRefusal(ui, kCutterShiftSumMessage);
    recomputePair(g, ui);
    return Accept::ok();
}

// Field 20: the profile shift coefficient of the cutter.
Accept acceptCutterShift(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (!value) return cutterRefusal(ui, "Invalid number format, repeat the input");
    g.x0 = *value;
    if (*value < -2 || *value > 3)
        return cutterRefusal(ui,
                             "Addendum modification coefficient of the Fellow cutter must lay from -2 to 3");
    if (!cutterShiftSumPossible(g, ui)) return cutterRefusal(ui, kCutterShiftSumMessage);
    recomputePair(g, ui);
    return Accept::ok();
}

// Fields 27, 28: the number of measured teeth, a whole number 0..127 (used when above 1). A refused
// text is not stored: the count is held as an integer.
template <int gear> Accept acceptMeasuredTeeth(GearPair& g, UserPort& ui, std::string_view text) {
    const auto value = parseReal(text);
    if (value && *value >= 0 && *value <= 127 && !wholeNumber(*value)) {
        ui.message("Invalid input - number of measured teeth must be a whole number");
        return Accept::refused();
    }
    if (!value || *value < 0 || *value > 127) {
        ui.message("Invalid input - number of measured teeth must be greater than 1");
        return Accept::refused();
    }
    g.zW[gear] = static_cast<int>(*value);
    return Accept::ok();
}

template <int gear> double measuredTeeth(const GearPair& g) {
    return g.zW[gear];
}

// "Double helical": ticked is one helix of half the face width.
Accept acceptDoubleHelical(GearPair& g, UserPort&, std::string_view text) {
    if (text != "1" && text != "0") return Accept::refused();
    g.doubleHelical = text == "1" ? 0.5 : 1.0;
    return Accept::ok();
}

double doubleHelicalTicked(const GearPair& g) {
    return g.doubleHelical <= 0.6 ? 1 : 0;
}

// "&OK" closes the dialog with its own steps.
Accept acceptGeometryOk(GearPair& g, UserPort& ui, std::string_view text) {
    if (!commandGiven(text)) return Accept::refused();
    geometryDialogOk(g, ui);
    return Accept::ok();
}

using GI = GeometryInputs;

// The case's conditions: a value the geometry computes has no line, nor the cutter of the annulus
// in external gearing.
bool centreDistanceGiven(const GearPair& g) {
    return g.awGiven;
}
template <int gear> bool tipDiameterGivenInCase(const GearPair& g) {
    return g.daGiven[gear];
}
bool annulusCutter(const GearPair& g) {
    return internalGearing(g);
}
// A root radius is cut to the largest one only where it is entered; a pressure angle or a mate's
// dedendum given after it may leave it above the largest, which only the radius given first reaches.
template <int gear> bool aboveLargestRootRadius(const GearPair& g) {
    MessageLog quiet;
    return g.RofPStar[gear] > largestRootRadius(g, quiet, gear);
}

constexpr FieldDescription kNonNegative{.accepts = ">= 0"};
constexpr FieldDescription kNonNegativeLength{.unit = "mm", .accepts = ">= 0"};
constexpr FieldDescription kRelief{.unit = "µm", .accepts = ">= 0"};
constexpr FieldDescription kShift{.accepts = "x1 + x2 above xlim (internal gearing: below)"};

// In the order a case replays them: the teeth and the rack before the shifts they bound, a given
// centre distance before the shifts it splits, given tip diameters last.
constexpr FieldRule kGeometryFields[] = {
    {.symbol = "z1",
     .format = {4, 0},
     .accept = acceptPinionTeeth,
     .value = perGearValue<&GI::z, 1>,
     .about = {.accepts = ">= 4, whole"}},
    {.symbol = "z2",
     .format = {4, 0},
     .accept = acceptWheelTeeth,
     .value = perGearValue<&GI::z, 2>,
     .about = {.accepts = ">= 4 (internal gearing: <= -4), whole"}},
    {.symbol = "mn",
     .format = {5, 3},
     .accept = acceptModule,
     .value = scalarValue<&GI::mn>,
     .about = {.unit = "mm", .accepts = "> 0", .messageTellsLimit = true}},
    {.symbol = "Beta",
     .format = {6, 4, true},
     .accept = acceptHelixAngle,
     .value = scalarValue<&GI::Beta>,
     .about = {.unit = "°", .accepts = ">= 0"}},
    {.symbol = "Alfan",
     .format = {6, 3, true},
     .accept = acceptPressureAngle,
     .value = scalarValue<&GI::Alfan>,
     .about = {.unit = "°", .accepts = "1 .. 50"}},
    {.symbol = "haP1*",
     .format = {5, 3},
     .accept = acceptPerGear<&GI::haPStar, 1, kAddendum>,
     .value = perGearValue<&GI::haPStar, 1>,
     .about = kNonNegative},
    {.symbol = "haP2*",
     .format = {5, 3},
     .accept = acceptPerGear<&GI::haPStar, 2, kAddendum>,
     .value = perGearValue<&GI::haPStar, 2>,
     .about = kNonNegative},
    {.symbol = "caP1*",
     .format = {5, 3},
     .accept = acceptPerGear<&GI::caPStar, 1, kTipClearance>,
     .value = perGearValue<&GI::caPStar, 1>,
     .about = kNonNegative},
    {.symbol = "caP2*",
     .format = {5, 3},
     .accept = acceptPerGear<&GI::caPStar, 2, kTipClearance>,
     .value = perGearValue<&GI::caPStar, 2>,
     .about = kNonNegative},
    {.symbol = "RofP1*",
     .format = {5, 3},
     .accept = acceptPerGear<&GI::RofPStar, 1, kRootRadius>,
     .value = perGearValue<&GI::RofPStar, 1>,
     .about = {.accepts = ">= 0, larger values are cut to the largest root radius"},
     .givenFirst = aboveLargestRootRadius<1>,
     .givenBefore = "geometry"},
    {.symbol = "RofP2*",
     .format = {5, 3},
     .accept = acceptPerGear<&GI::RofPStar, 2, kRootRadius>,
     .value = perGearValue<&GI::RofPStar, 2>,
     .about = {.accepts = ">= 0, larger values are cut to the largest root radius"},
     .givenFirst = aboveLargestRootRadius<2>,
     .givenBefore = "geometry"},
    {.symbol = "z0",
     .format = {1, 0},
     .accept = acceptCutterTeeth,
     .value = scalarValue<&GI::z0>,
     .about = {.accepts = ">= 4 and < |z2|, whole, x0 + x2 not above the critical sum"},
     .inCase = annulusCutter},
    {.symbol = "x0",
     .format = {5, 3},
     .accept = acceptCutterShift,
     .value = scalarValue<&GI::x0>,
     .about = {.accepts = "-2 .. 3, x0 + x2 not above the critical sum"},
     .inCase = annulusCutter},
    {.symbol = "aw",
     .format = {7, 3},
     .accept = acceptCentreDistance,
     .value = scalarValue<&GI::aw>,
     .about = {.unit = "mm",
               .accepts = "0 (the reference centre distance) or beyond awmin, negative for internal gearing"},
     .inCase = centreDistanceGiven},
    {.symbol = "x1",
     .format = {6, 4},
     .accept = acceptShift<1>,
     .value = perGearValue<&GI::x, 1>,
     .about = kShift},
    {.symbol = "x2",
     .format = {6, 4},
     .accept = acceptShift<2>,
     .value = perGearValue<&GI::x, 2>,
     .about = kShift},
    {.symbol = "da1",
     .format = {6, 3},
     .accept = acceptPerGear<&GI::da, 1, kTipDiameter>,
     .value = perGearValue<&GI::da, 1>,
     .about = {.unit = "mm", .accepts = "> 0"},
     .inCase = tipDiameterGivenInCase<1>},
    {.symbol = "da2",
     .format = {6, 3},
     .accept = acceptPerGear<&GI::da, 2, kTipDiameter>,
     .value = perGearValue<&GI::da, 2>,
     .about = {.unit = "mm", .accepts = "> 0 (internal gearing: < 0)"},
     .inCase = tipDiameterGivenInCase<2>},
    {.symbol = "spr1",
     .format = {5, 3},
     .accept = acceptPerGear<&GI::spr, 1, kProtuberance>,
     .value = perGearValue<&GI::spr, 1>,
     .about = kNonNegativeLength},
    {.symbol = "spr2",
     .format = {5, 3},
     .accept = acceptPerGear<&GI::spr, 2, kProtuberance>,
     .value = perGearValue<&GI::spr, 2>,
     .about = kNonNegativeLength},
    {.symbol = "ca1",
     .format = {2, 0},
     .accept = acceptPerGear<&GI::ca, 1, kTipRelief>,
     .value = perGearValue<&GI::ca, 1>,
     .about = kRelief},
    {.symbol = "ca2",
     .format = {2, 0},
     .accept = acceptPerGear<&GI::ca, 2, kTipRelief>,
     .value = perGearValue<&GI::ca, 2>,
     .about = kRelief},
    {.symbol = "cf1",
     .format = {2, 0},
     .accept = acceptPerGear<&GI::cf, 1, kRootRelief>,
     .value = perGearValue<&GI::cf, 1>,
     .about = kRelief},
    {.symbol = "cf2",
     .format = {2, 0},
     .accept = acceptPerGear<&GI::cf, 2, kRootRelief>,
     .value = perGearValue<&GI::cf, 2>,
     .about = kRelief},
    {.symbol = "Wk1",
     .format = {6, 3},
     .accept = acceptPerGear<&GI::Wk, 1, kSpan>,
     .value = perGearValue<&GI::Wk, 1>,
     .about = kNonNegativeLength},
    {.symbol = "Wk2",
     .format = {6, 3},
     .accept = acceptPerGear<&GI::Wk, 2, kSpan>,
     .value = perGearValue<&GI::Wk, 2>,
     .about = kNonNegativeLength},
    {.symbol = "zW1",
     .format = {2, 0},
     .accept = acceptMeasuredTeeth<1>,
     .value = measuredTeeth<1>,
     .about = {.accepts = "0 .. 127, whole"}},
    {.symbol = "zW2",
     .format = {2, 0},
     .accept = acceptMeasuredTeeth<2>,
     .value = measuredTeeth<2>,
     .about = {.accepts = "0 .. 127, whole"}},
    {.symbol = "doubleHelical",
     .kind = FieldKind::Check,
     .accept = acceptDoubleHelical,
     .value = doubleHelicalTicked},
    {.symbol = "geometryOk", .kind = FieldKind::Command, .accept = acceptGeometryOk},
};

} // namespace

FieldTable geometryFields() {
    return kGeometryFields;
}

} // namespace gearcap
