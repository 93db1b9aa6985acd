// Field rules of the dimensions dialog. Every edit field stores the number typed even when it
// refuses it, so that the hints show what the user entered.
#include "dialog_rules/dimension_fields.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "base/number_text.h"
#include "base/shown_texts.h"
#include "dialog_rules/dimensions_dialog_rules.h"
#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"

namespace gearcap {

namespace {

constexpr std::string_view kInvalidInput = "Invalid input";
constexpr std::string_view kNoValue = "  ---";
constexpr Format kLength{1, 2};

const char* gearName(int gear) {
    return gear == 1 ? "pinion" : "wheel";
}

std::string doesNotFitMessage(int gear) {
    return std::string(
        shownText(gear == 1 ? ShownText::PinionBodyDoesNotFit : ShownText::WheelBodyDoesNotFit));
}

// The root diameter the body dimensions must fit into; the annulus's is negative.
double rootDiameter(const GearPair& g, int gear) {
    return std::abs(g.df[gear]);
}

// Parses the text into `field`; "Invalid input" when it is no number or fails `valid`.
bool storeNumber(double& field, UserPort& ui, std::string_view text, bool (*valid)(double)) {
    const std::optional<double> number = parseReal(text);
    if (!number) {
        ui.message(kInvalidInput);
        return false;
    }
    field = *number;
    if (valid(*number)) return true;
    ui.message(kInvalidInput);
    return false;
}

bool positive(double v) {
    return v > 0;
}
bool notNegative(double v) {
    return v >= 0;
}
bool anyNumber(double) {
    return true;
}

// A web narrower than the teeth leaves the hub wall between bore and rim.
void hubWallFromWeb(GearPair& g, int gear) {
    if (g.bs[gear] < g.faceWidth[gear])
        g.sd[gear] = std::max((rootDiameter(g, gear) - g.dh[gear]) / 2 - g.sR[gear], 0.0);
}

template <int gear> Accept acceptFaceWidth(GearPair& g, UserPort& ui, std::string_view text) {
    if (!storeNumber(g.faceWidth[gear], ui, text, positive)) return Accept::refused();
    faceWidths(g);
    return Accept::ok();
}

template <int gear> Accept acceptWebWidth(GearPair& g, UserPort& ui, std::string_view text) {
    if (!storeNumber(g.bs[gear], ui, text, positive)) return Accept::refused();
    hubWallFromWeb(g, gear);
    return Accept::ok();
}

template <int gear> Accept acceptRim(GearPair& g, UserPort& ui, std::string_view text) {
    if (!storeNumber(g.sR[gear], ui, text, positive)) return Accept::refused();
    g.sRTooSmall[gear] = g.sR[gear] < g.sRmin[gear];
    hubWallFromWeb(g, gear);
    return Accept::ok();
}

template <int gear> Accept acceptHubWall(GearPair& g, UserPort& ui, std::string_view text) {
    if (!storeNumber(g.sd[gear], ui, text, notNegative)) return Accept::refused();
    if (g.sd[gear] > (rootDiameter(g, gear) - g.dh[gear]) / 2 - g.sR[gear]) {
        ui.message(doesNotFitMessage(gear));
        return Accept::refused();
    }
    return Accept::ok();
}

template <int gear> Accept acceptBore(GearPair& g, UserPort& ui, std::string_view text) {
    if (!storeNumber(g.dh[gear], ui, text, notNegative)) return Accept::refused();
    const double df = rootDiameter(g, gear);
    if (g.dh[gear] >= df) {
        ui.message("Shaft diameter dh" + std::to_string(gear) + " is greater than the " + gearName(gear) +
                   " root diameter df" + std::to_string(gear) + ".");
        return Accept::refused();
    }
    // Without a hub wall the rim reaches down to the bore.
    if (g.sd[gear] == 0) g.sR[gear] = (df - g.dh[gear]) / 2;
    if (df - 2 * (g.sR[gear] + g.sd[gear]) < g.dh[gear]) ui.message(doesNotFitMessage(gear));
    return Accept::ok();
}

Accept acceptWheelOffset(GearPair& g, UserPort& ui, std::string_view text) {
    if (!storeNumber(g.wheelOffset, ui, text, anyNumber)) return Accept::refused();
    if (!(g.wheelOffset < g.faceWidth[1] && -g.wheelOffset < g.faceWidth[2])) {
        ui.message("Gears are out.");
        return Accept::refused();
    }
    faceWidths(g);
    return Accept::ok();
}

// The placeholder "  ---", with or without its blanks, is no input.
bool showsNoValue(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    return start != std::string_view::npos && text.substr(start) == kNoValue.substr(2);
}

template <int gear> Accept acceptInertia(GearPair& g, UserPort& ui, std::string_view text) {
    if (showsNoValue(text)) return Accept::ok();
    if (!storeNumber(g.J[gear], ui, text, positive)) return Accept::refused();
    return Accept::ok();
}

Accept acceptStiffness(GearPair& g, UserPort& ui, std::string_view text) {
    if (!storeNumber(g.cPrime, ui, text, positive)) return Accept::refused();
    return Accept::ok();
}

// After each check box: the moments of inertia and the stiffness follow the new body, on the face
// widths that the dialog's activation computes.
void afterCheckBox(GearPair& g, UserPort& ui) {
    faceWidths(g);
    inertia(g);
    if (!g.directC) meshStiffness(g, ui);
}

// The state of a check box given as "1" or "0"; any other text is refused with the message.
std::optional<bool> ticked(UserPort& ui, std::string_view text) {
    if (text == "1") return true;
    if (text == "0") return false;
    ui.message(kInvalidInput);
    return std::nullopt;
}

template <class Pair> auto& fullGear(Pair& g, int gear) {
    return gear == 1 ? g.fullPinion : g.fullWheel;
}

// A solid gear: no web, hub or bore; the rim reaches the axis.
void makeFull(GearPair& g, int gear) {
    g.sd[gear] = g.dh[gear] = g.bs[gear] = 0;
    if (g.faceWidth[gear] <= 0) g.faceWidth[gear] = 10 * g.mn;
    g.sR[gear] = rootDiameter(g, gear) / 2;
}

// A gear with rim and web: the rim starts as one tooth height, or a few modules when that does not
// fit the root circle; the bore takes the rest, the web is as wide as the teeth.
void makeHollow(GearPair& g, UserPort& ui, int gear) {
    contactRatios(g, ui);
    toothHeightsAndRimMinimums(g);
    const double radius = rootDiameter(g, gear) / 2;
    double sR = g.ht[gear];
    for (double modules : {3.0, 2.0, 1.0})
        if (sR > radius) sR = modules * g.mn;
    if (sR == 0) sR = g.ht[gear];
    g.sR[gear] = sR;
    g.sd[gear] = 0;
    g.dh[gear] = rootDiameter(g, gear) - 2 * sR;
    g.bs[gear] = g.faceWidth[gear];
}

template <int gear> Accept acceptFullGear(GearPair& g, UserPort& ui, std::string_view text) {
    const std::optional<bool> full = ticked(ui, text);
    if (!full) return Accept::refused();
    fullGear(g, gear) = *full;
    if (*full)
        makeFull(g, gear);
    else
        makeHollow(g, ui, gear);
    afterCheckBox(g, ui);
    return Accept::ok();
}

Accept acceptIsoMred(GearPair& g, UserPort& ui, std::string_view text) {
    const std::optional<bool> iso = ticked(ui, text);
    if (!iso) return Accept::refused();
    g.isoMred = *iso;
    if (*iso) g.directJ = false;
    afterCheckBox(g, ui);
    return Accept::ok();
}

// The J box is disabled while the ISO method gives the reduced mass.
Accept acceptDirectJ(GearPair& g, UserPort& ui, std::string_view text) {
    const std::optional<bool> direct = ticked(ui, text);
    if (!direct) return Accept::refused();
    if (*direct && g.isoMred) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    g.directJ = *direct;
    afterCheckBox(g, ui);
    return Accept::ok();
}

Accept acceptDirectC(GearPair& g, UserPort& ui, std::string_view text) {
    const std::optional<bool> direct = ticked(ui, text);
    if (!direct) return Accept::refused();
    g.directC = *direct;
    afterCheckBox(g, ui);
    return Accept::ok();
}

template <int gear> double faceWidthValue(const GearPair& g) {
    return g.faceWidth[gear];
}
template <int gear> double webWidthValue(const GearPair& g) {
    return g.bs[gear];
}
template <int gear> double rimValue(const GearPair& g) {
    return g.sR[gear];
}
template <int gear> double hubWallValue(const GearPair& g) {
    return g.sd[gear];
}
template <int gear> double boreValue(const GearPair& g) {
    return g.dh[gear];
}
template <int gear> double inertiaValue(const GearPair& g) {
    return g.J[gear];
}
double wheelOffsetValue(const GearPair& g) {
    return g.wheelOffset;
}
double stiffnessValue(const GearPair& g) {
    return g.cPrime;
}
double fullPinionValue(const GearPair& g) {
    return g.fullPinion;
}
double fullWheelValue(const GearPair& g) {
    return g.fullWheel;
}
double isoMredValue(const GearPair& g) {
    return g.isoMred;
}
double directJValue(const GearPair& g) {
    return g.directJ;
}
double directCValue(const GearPair& g) {
    return g.directC;
}

constexpr Format kInertia{1, 1};
constexpr Format kStiffness{1, 3};

// The J fields show "  ---" while the ISO method gives the reduced mass.
template <int gear> std::string inertiaText(const GearPair& g) {
    if (g.isoMred) return std::string(kNoValue);
    return fixed(g.J[gear], kInertia.width, kInertia.decimals);
}

// Empty while the stiffness formula does not hold for this pair.
std::string stiffnessText(const GearPair& g) {
    if (!g.directC && !stiffnessFormulaApplies(g)) return {};
    return fixed(g.cPrime, kStiffness.width, kStiffness.decimals);
}

// The case's conditions: the body of a solid gear and of the annulus has no web, hub or bore, and
// the moments of inertia and the stiffness are lines only while they are entered.
template <int gear> bool hollowGear(const GearPair& g) {
    return !fullGear(g, gear) && !(gear == 2 && internalGearing(g));
}
bool externalGearing(const GearPair& g) {
    return !internalGearing(g);
}

// The web, hub and bore fields of a full gear are disabled, and the annulus has none; such a field
// takes no value, as it would only reach the mesh stiffness unseen.
template <int gear, auto accept> Accept forHollowGear(GearPair& g, UserPort& ui, std::string_view text) {
    if (gear == 2 && internalGearing(g))
        return Accept::refusedDisabled("the annulus has no web, hub or bore");
    if (!hollowGear<gear>(g))
        return Accept::refusedDisabled(std::string("it is disabled for a full ") +
                                       (gear == 1 ? "pinion" : "wheel"));
    return accept(g, ui, text);
}

Accept forExternalGearing(GearPair& g, UserPort& ui, std::string_view text) {
    if (internalGearing(g)) return Accept::refusedDisabled("the annulus of internal gearing is never full");
    return acceptFullGear<2>(g, ui, text);
}
bool inertiaEntered(const GearPair& g) {
    return g.directJ;
}
bool stiffnessEntered(const GearPair& g) {
    return g.directC;
}

// "Common face width  b": both face widths so that the overlap is b, whatever the wheel offset.
Accept acceptCommonFaceWidth(GearPair& g, UserPort& ui, std::string_view text) {
    const std::optional<double> value = parseReal(text);
    if (!value || !positive(*value)) {
        ui.message(kInvalidInput);
        return Accept::refused();
    }
    const std::string width = shortestReal(*value + std::abs(g.wheelOffset));
    if (!acceptFaceWidth<1>(g, ui, width).accepted) return Accept::refused();
    return acceptFaceWidth<2>(g, ui, width);
}

double commonFaceWidth(const GearPair& g) {
    return g.b;
}

Accept acceptDimensionsOk(GearPair& g, UserPort& ui, std::string_view text) {
    if (text != "1") return Accept::refused();
    return confirmDimensions(g, ui) ? Accept::ok() : Accept::refused();
}

constexpr FieldDescription kPositiveLength{.unit = "mm", .accepts = "> 0"};
constexpr FieldDescription kHubWall{.unit = "mm", .accepts = ">= 0, (df - dh) / 2 - sR at most"};
constexpr FieldDescription kBore{.unit = "mm", .accepts = ">= 0 and < df"};
constexpr FieldDescription kInertiaRange{.unit = "kg·mm²", .accepts = "> 0"};

// In the order a case replays them: the check boxes first, as they lay out the bodies anew; the
// bore before the rim, which a bore without hub wall sets.
constexpr std::array kRules{
    FieldRule{"fullPinion", FieldKind::Check, {}, acceptFullGear<1>, fullPinionValue},
    FieldRule{
        "fullWheel", FieldKind::Check, {}, forExternalGearing, fullWheelValue, nullptr, {}, externalGearing},
    FieldRule{"isoMred", FieldKind::Check, {}, acceptIsoMred, isoMredValue},
    FieldRule{"directJ", FieldKind::Check, {}, acceptDirectJ, directJValue},
    FieldRule{"directC", FieldKind::Check, {}, acceptDirectC, directCValue},
    FieldRule{"b1", FieldKind::Edit, kLength, acceptFaceWidth<1>, faceWidthValue<1>, nullptr,
              kPositiveLength},
    FieldRule{"b2", FieldKind::Edit, kLength, acceptFaceWidth<2>, faceWidthValue<2>, nullptr,
              kPositiveLength},
    FieldRule{"db",
              FieldKind::Edit,
              kLength,
              acceptWheelOffset,
              wheelOffsetValue,
              nullptr,
              {.unit = "mm", .accepts = "db < b1 and -db < b2"}},
    FieldRule{"bs1", FieldKind::Edit, kLength, forHollowGear<1, acceptWebWidth<1>>, webWidthValue<1>, nullptr,
              kPositiveLength, hollowGear<1>},
    FieldRule{"bs2", FieldKind::Edit, kLength, forHollowGear<2, acceptWebWidth<2>>, webWidthValue<2>, nullptr,
              kPositiveLength, hollowGear<2>},
    FieldRule{"dh1", FieldKind::Edit, kLength, forHollowGear<1, acceptBore<1>>, boreValue<1>, nullptr, kBore,
              hollowGear<1>},
    FieldRule{"dh2", FieldKind::Edit, kLength, forHollowGear<2, acceptBore<2>>, boreValue<2>, nullptr, kBore,
              hollowGear<2>},
    FieldRule{"sR1", FieldKind::Edit, kLength, acceptRim<1>, rimValue<1>, nullptr, kPositiveLength},
    FieldRule{"sR2", FieldKind::Edit, kLength, acceptRim<2>, rimValue<2>, nullptr, kPositiveLength},
    FieldRule{"sd1", FieldKind::Edit, kLength, forHollowGear<1, acceptHubWall<1>>, hubWallValue<1>, nullptr,
              kHubWall, hollowGear<1>},
    FieldRule{"sd2", FieldKind::Edit, kLength, forHollowGear<2, acceptHubWall<2>>, hubWallValue<2>, nullptr,
              kHubWall, hollowGear<2>},
    FieldRule{"J1", FieldKind::Edit, kInertia, acceptInertia<1>, inertiaValue<1>, inertiaText<1>,
              kInertiaRange, inertiaEntered},
    FieldRule{"J2", FieldKind::Edit, kInertia, acceptInertia<2>, inertiaValue<2>, inertiaText<2>,
              kInertiaRange, inertiaEntered},
    FieldRule{"c'",
              FieldKind::Edit,
              kStiffness,
              acceptStiffness,
              stiffnessValue,
              stiffnessText,
              {.unit = "N/(mm·µm)", .accepts = "> 0"},
              stiffnessEntered},
    FieldRule{"b",
              FieldKind::Edit,
              kLength,
              acceptCommonFaceWidth,
              commonFaceWidth,
              nullptr,
              {.unit = "mm", .accepts = "> 0; sets b1 = b2 = b + |db|"},
              [](const GearPair&) { return false; }},
    FieldRule{"dimensionsOk", FieldKind::Command, {}, acceptDimensionsOk},
};

} // namespace

FieldTable dimensionFields() {
    return kRules;
}

} // namespace gearcap
