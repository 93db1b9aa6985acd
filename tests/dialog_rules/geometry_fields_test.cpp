// The field rules of the "Gearing geometry" dialog: what each field accepts, the message of a
// refusal, what stays stored, where the focus goes, and the geometry that follows.
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

#include "dialog_rules/field_registry.h"
#include "dialog_rules/geometry_fields.h"
#include "geometry/involute_geometry.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// Scans the geometry table for the symbol. It returns a reference, so a gtest ASSERT cannot be
// used here: an unknown symbol records a failure through ADD_FAILURE and the first rule is
// returned in its place. The test then runs on with that wrong rule, so read the "no geometry
// field" failure before the ones that follow it.
const FieldRule& rule(std::string_view symbol) {
    for (const FieldRule& r : geometryFields())
        if (r.symbol == symbol) return r;
    ADD_FAILURE() << "no geometry field " << symbol;
    return geometryFields().front();
}

// Holds the data set and the recording port that a field rule works on. gtest builds a new fixture
// for each test, so messages and geometry do not carry over between cases. A test calls start
// first, then enter, then reads g and ui.
class GeometryFields : public ::testing::Test {
  protected:
    // The gearing type is set before the reset because the defaults depend on it: the wheel has z2
    // = 40 for an external pair and z2 = -40 for an annulus.
    void start(Gearing gearingType) {
        g.gearingType = gearingType;
        resetToDefaults(g, ui);
    }
    // Calls the accept function of the rule directly, as if the text had been typed and the field
    // left. The stored value lands in g, the messages in ui, and the returned Accept carries the
    // verdict and the focus.
    Accept enter(std::string_view symbol, std::string_view text) { return rule(symbol).accept(g, ui, text); }

    testing::RecordingPort ui;
    GearPair g;
};

// One field entry on the default pair. `stored` reads what the data set holds afterwards.
struct FieldCase {
    const char* name;
    Gearing gearingType;
    const char* symbol;
    const char* text;
    // Independent of the message: a clamped root radius and the version text are accepted and
    // still show one, so a case states both.
    bool accepted;
    const char* message; // the one message shown; empty for none
    Caption caption;
    // A plain function pointer, so one table can check members of different types and indices
    // through a single double.
    double (*stored)(const GearPair&);
    // In the unit of the data set, not of the dialog: an accepted angle of 15 degrees is expected
    // as 15 pi / 180. For a refused entry this is often the refused number itself, because many
    // fields store before they check the range.
    double expected;
};

class FieldEntry : public GeometryFields, public ::testing::WithParamInterface<FieldCase> {};

// Runs one table row: reset to the defaults, one entry, then the verdict, the focus, the messages
// and the stored value. The stored value is checked for refusals too, since what a refused entry
// leaves behind is part of the rule.
TEST_P(FieldEntry, AcceptsOrRefusesWithItsMessage) {
    const FieldCase& c = GetParam();
    start(c.gearingType);
    const Accept result = enter(c.symbol, c.text);
    EXPECT_EQ(result.accepted, c.accepted);
    EXPECT_EQ(result.focus, ""); // accepted stays, refused takes the focus back
    if (std::string(c.message).empty()) {
        // The streamed text is evaluated only when the expectation fails, so front() is not
        // reached on an empty list.
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
    } else {
        // Fatal on purpose: the next lines index messages[0]. The exact count also catches a
        // refusal that reports twice, for instance once from the field and once from the geometry
        // behind it.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].caption, c.caption);
    }
    // The tolerance covers the rounding of the degree conversion and of the clamped radii. Whole
    // numbers and flags have been widened to double by the accessor.
    EXPECT_NEAR(c.stored(g), c.expected, 1e-12);
}

constexpr Gearing kExt = Gearing::External;
constexpr Gearing kInt = Gearing::Internal;
constexpr Caption kNone = Caption::None;
constexpr Caption kError = Caption::Error;
constexpr const char* kNoMessage = "";

// The accessors from here on are the `stored` functions of the table. Index 1 is the pinion and
// index 2 the wheel; flags come back as 0 or 1.
double z1(const GearPair& g) {
    return g.z[1];
}
// The sign carries the gearing type: an external wheel needs more than 3 teeth, an annulus fewer
// than -3. A wrong sign is refused but stays stored, and an external zero gets the general message
// instead of the range message.
double z2(const GearPair& g) {
    return g.z[2];
}
// Not only changed by its own field: an annulus of 24 teeth is too small for the default cutter of
// 25, so accepting z2 = -24 puts z0 to 15, while z2 = -26 still leaves one tooth of difference and
// keeps 25.
double z0(const GearPair& g) {
    return g.z0;
}
double mn(const GearPair& g) {
    return g.mn;
}
// Stored in radians even when refused: "-5" is converted and kept as -5 pi / 180. Text that is not
// a number, such as "15,5" with a comma, leaves the default 0.
double Beta(const GearPair& g) {
    return g.Beta;
}
// Accepted values from 1 to 50 degrees are stored in radians. A value outside that range is
// refused before the conversion and stays in degrees, so "60" leaves 60 and not 1.047.
double Alfan(const GearPair& g) {
    return g.Alfan;
}
// The critical sum is xlim = -(z1 + z2) inv 20 deg / (2 tan 20 deg). For 20 + 40 teeth that is -60
// * 0.0149044 / 0.72794 = -1.22848, a lower limit. For 20 - 40 it becomes +0.40949, and there the
// sum must stay below it.
double x1(const GearPair& g) {
    return g.x[1];
}
double x2(const GearPair& g) {
    return g.x[2];
}
double x0(const GearPair& g) {
    return g.x0;
}
double haP1(const GearPair& g) {
    return g.haPStar[1];
}
double haP2(const GearPair& g) {
    return g.haPStar[2];
}
double caP1(const GearPair& g) {
    return g.caPStar[1];
}
double caP2(const GearPair& g) {
    return g.caPStar[2];
}
double RofP1(const GearPair& g) {
    return g.RofPStar[1];
}
double RofP2(const GearPair& g) {
    return g.RofPStar[2];
}
double da1(const GearPair& g) {
    return g.da[1];
}
// Negative for an annulus, like its tooth number: -151 is accepted for the internal pair and 151
// refused, and the external pair turns it round.
double da2(const GearPair& g) {
    return g.da[2];
}
// Reads the flag instead of the diameter: an accepted da1 counts as given by the user, a refused
// one does not, although its number is stored.
double da1Given(const GearPair& g) {
    return g.daGiven[1];
}
double spr1(const GearPair& g) {
    return g.spr[1];
}
double spr2(const GearPair& g) {
    return g.spr[2];
}
double ca1(const GearPair& g) {
    return g.ca[1];
}
double ca2(const GearPair& g) {
    return g.ca[2];
}
double cf1(const GearPair& g) {
    return g.cf[1];
}
double cf2(const GearPair& g) {
    return g.cf[2];
}
double Wk1(const GearPair& g) {
    return g.Wk[1];
}
double Wk2(const GearPair& g) {
    return g.Wk[2];
}
// Unlike most fields, the number of measured teeth is not overwritten by a refused entry: "128",
// "-1" and "2.5" all leave the default 0. Zero itself is accepted, and 127 is the largest value
// that is.
double zW1(const GearPair& g) {
    return g.zW[1];
}
double zW2(const GearPair& g) {
    return g.zW[2];
}
// The check box stores a factor and not a flag: 0.5 when ticked, 1.0 when cleared.
double doubleHelical(const GearPair& g) {
    return g.doubleHelical;
}

// These texts are compared character by character, including the runs of spaces and the \r inside
// some of them, so a change of wording in a rule has to be repeated here.
constexpr const char* kZ1 = "Invalid input of the number of teeth of the pinion z1";
constexpr const char* kZ2 = "Invalid input of the number of teeth of the wheel z2";
constexpr const char* kBeta =
    "Invalid input of the helix angle beta at reference cylinder. \rIt must be given in "
    "decimal form.";
constexpr const char* kAlfan =
    "Invalid input of the normal rack flank angle alfan   \rIt must be given in decimal "
    "form.";
constexpr const char* kZW = "Invalid input - number of measured teeth must be greater than 1";
// Appears with accepted entries: the field takes z2 = -24 or -26, and the message comes from the
// geometry that is recomputed afterwards. It therefore has the Error caption while the z2 refusals
// have none.
constexpr const char* kArccos = "Invalid argument for arccosinus, impossible gearing parameters";
constexpr const char* kCutterSum =
    "Sum of Addendum Modification Coefficients (manufacturing) x0+x2 is greater than critical";

// Each row starts again from the defaults, so rows do not depend on their order. Text that does
// not parse leaves the default in place ("2o" keeps z1 = 20), while a number out of range mostly
// stays stored ("3" gives z1 = 3). The first argument becomes the test name and must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldEntry,
    ::testing::Values(
        FieldCase{"PinionTeeth", kExt, "z1", "25", true, kNoMessage, kNone, z1, 25},
        FieldCase{"PinionTeethFour", kExt, "z1", "4", true, kNoMessage, kNone, z1, 4},
        FieldCase{"PinionTeethThreeStays", kExt, "z1", "3", false, kZ1, kNone, z1, 3},
        FieldCase{"PinionTeethNotANumber", kExt, "z1", "2o", false, kZ1, kNone, z1, 20},
        // A gear has a whole number of teeth.
        FieldCase{"PinionTeethFractional", kExt, "z1", "23.5", false,
                  "The number of teeth of the pinion z1 must be a whole number", kNone, z1, 23.5},
        FieldCase{"WheelTeethFractional", kExt, "z2", "40.5", false,
                  "The number of teeth of the wheel z2 must be a whole number", kNone, z2, 40.5},
        FieldCase{"AnnulusTeethFractional", kInt, "z2", "-60.25", false,
                  "The number of teeth of the wheel z2 must be a whole number", kNone, z2, -60.25},
        FieldCase{"CutterTeethFractional", kInt, "z0", "24.5", false,
                  "Teeth number for the Fellow cutter must be a whole number", kError, z0, 24.5},
        FieldCase{"WheelTeeth", kExt, "z2", "55", true, kNoMessage, kNone, z2, 55},
        FieldCase{"WheelTeethThreeStays", kExt, "z2", "3", false, "Wheel teeth number must be greater than 3",
                  kNone, z2, 3},
        FieldCase{"WheelTeethNegativeExternal", kExt, "z2", "-40", false,
                  "Wheel teeth number must be greater than 3", kNone, z2, -40},
        FieldCase{"WheelTeethZeroStays", kExt, "z2", "0", false, kZ2, kNone, z2, 0},
        FieldCase{"WheelTeethNotANumber", kExt, "z2", "", false, kZ2, kNone, z2, 40},
        FieldCase{"AnnulusTeeth", kInt, "z2", "-60", true, kNoMessage, kNone, z2, -60},
        FieldCase{"AnnulusTeethMinusThree", kInt, "z2", "-3", false,
                  "Teeth number for the annular gear must be less than -3", kNone, z2, -3},
        FieldCase{"AnnulusTeethPositive", kInt, "z2", "40", false,
                  "Teeth number for the annular gear must be less than -3", kNone, z2, 40},
        // So small an annulus has its tip circle inside its base circle (|da2| = 22 mn < |db2| = 22.6 mn):
        // the tip thickness reports it.
        FieldCase{"AnnulusTakesASmallerCutter", kInt, "z2", "-24", true, kArccos, kError, z0, 15},
        FieldCase{"AnnulusKeepsTheCutter", kInt, "z2", "-26", true, kArccos, kError, z0, 25},
        FieldCase{"Module", kExt, "mn", "5", true, kNoMessage, kNone, mn, 5},
        FieldCase{"ModuleZeroStays", kExt, "mn", "0", false, "Normal module must be greater than 0", kNone,
                  mn, 0},
        FieldCase{"ModuleNegativeStays", kExt, "mn", "-2", false, "Normal module must be greater than 0",
                  kNone, mn, -2},
        // The version of the project's build, the one that --version names.
        FieldCase{"ModuleVersionText", kExt, "mn", "lll", true, "gearcap " GEARCAP_PROJECT_VERSION,
                  Caption::Info, mn, 4},
        FieldCase{"HelixAngle", kExt, "Beta", "15", true, kNoMessage, kNone, Beta, 15 * kPi / 180},
        FieldCase{"HelixAngleNegativeIsTakenOver", kExt, "Beta", "-5", false, kBeta, kNone, Beta,
                  -5 * kPi / 180},
        FieldCase{"HelixAngleNotANumber", kExt, "Beta", "15,5", false, kBeta, kNone, Beta, 0},
        FieldCase{"PressureAngle", kExt, "Alfan", "25", true, kNoMessage, kNone, Alfan, 25 * kPi / 180},
        FieldCase{"PressureAngleOne", kExt, "Alfan", "1", true, kNoMessage, kNone, Alfan, kPi / 180},
        FieldCase{"PressureAngleFifty", kExt, "Alfan", "50", true, kNoMessage, kNone, Alfan, 50 * kPi / 180},
        FieldCase{"PressureAngleTooLargeStaysInDegrees", kExt, "Alfan", "60", false, kAlfan, kNone, Alfan,
                  60},
        FieldCase{"PressureAngleTooSmallStaysInDegrees", kExt, "Alfan", "0.5", false, kAlfan, kNone, Alfan,
                  0.5},
        FieldCase{"PinionShift", kExt, "x1", "0.5", true, kNoMessage, kNone, x1, 0.5},
        FieldCase{"PinionShiftNotANumber", kExt, "x1", "a", false,
                  "Invalid input of the shifting coefficient x1", kNone, x1, 0},
        FieldCase{"PinionShiftBelowCriticalStays", kExt, "x1", "-1.3", false,
                  "Impossible sum of shifting coefficients x1+x2  (xlim = -1.22848)", kNone, x1, -1.3},
        FieldCase{"WheelShiftBelowCriticalStays", kExt, "x2", "-1.23", false,
                  "Impossible sum of shifting coefficients x1+x2  (xlim = -1.22848)", kNone, x2, -1.23},
        FieldCase{"WheelShiftNotANumber", kExt, "x2", "", false,
                  "Invalid input of the shifting coefficient x2", kNone, x2, 0},
        FieldCase{"AnnulusShiftAboveCritical", kInt, "x2", "0.5", false,
                  "Impossible sum of shifting coefficients x1+x2  (xlim =  0.40949)", kNone, x2, 0.5},
        FieldCase{"AnnulusShiftBelowCritical", kInt, "x2", "-0.5", true, kNoMessage, kNone, x2, -0.5},
        FieldCase{"PinionAddendum", kExt, "haP1*", "1.1", true, kNoMessage, kNone, haP1, 1.1},
        FieldCase{"PinionAddendumNegativeStays", kExt, "haP1*", "-0.1", false,
                  "Invalid input of the pinion addendum (proportion height) ha1*", kNone, haP1, -0.1},
        FieldCase{"WheelAddendumNegative", kExt, "haP2*", "-1", false,
                  "Invalid input of the wheel addendum (proportion height) ha2*", kNone, haP2, -1},
        FieldCase{"PinionClearanceNegative", kExt, "caP1*", "-0.25", false,
                  "Invalid input of the pinion tip clearance (proportion height) c1*", kNone, caP1, -0.25},
        FieldCase{"WheelClearanceZero", kExt, "caP2*", "0", true, kNoMessage, kNone, caP2, 0},
        FieldCase{"WheelClearanceNotANumber", kExt, "caP2*", "x", false,
                  "Invalid input of the wheel tip clearance (proportion height) c2*", kNone, caP2, 0.25},
        FieldCase{"PinionRootRadiusDefault", kExt, "RofP1*", "0.38", true, kNoMessage, kNone, RofP1, 0.38},
        FieldCase{"PinionRootRadiusClamped", kExt, "RofP1*", "0.5", true,
                  "Pinion root rounding radius (proportion size) must be from 0 to 0.4719\r",
                  Caption::Warning, RofP1, 0.47191061582906163},
        FieldCase{"PinionRootRadiusNegative", kExt, "RofP1*", "-0.1", false,
                  "Invalid input of the pinion root rounding radius (proportion size) rof1*", kNone, RofP1,
                  -0.1},
        FieldCase{"WheelRootRadiusClamped", kExt, "RofP2*", "0.6", true,
                  "Wheel root rounding radius (proportion size) must be from 0 to 0.4719\r", Caption::Warning,
                  RofP2, 0.47191061582906163},
        FieldCase{"WheelRootRadiusNegative", kInt, "RofP2*", "-0.2", false,
                  "Invalid input of the wheel root rounding radius (proportion size) rof2*", kNone, RofP2,
                  -0.2},
        FieldCase{"PinionTipDiameterGiven", kExt, "da1", "87.5", true, kNoMessage, kNone, da1Given, 1},
        FieldCase{"PinionTipDiameterZeroStays", kExt, "da1", "0", false,
                  "Invalid input of the pinion tip diameter da1", kNone, da1, 0},
        FieldCase{"PinionTipDiameterRefusedIsNotGiven", kExt, "da1", "-88", false,
                  "Invalid input of the pinion tip diameter da1", kNone, da1Given, 0},
        FieldCase{"WheelTipDiameterNegativeExternal", kExt, "da2", "-168", false,
                  "Invalid input of the wheel tip diameter da2", kNone, da2, -168},
        FieldCase{"AnnulusTipDiameter", kInt, "da2", "-151", true, kNoMessage, kNone, da2, -151},
        FieldCase{"AnnulusTipDiameterPositive", kInt, "da2", "151", false,
                  "Invalid input of the wheel tip diameter da2", kNone, da2, 151},
        FieldCase{"PinionProtuberance", kExt, "spr1", "0.02", true, kNoMessage, kNone, spr1, 0.02},
        FieldCase{"PinionProtuberanceNegative", kExt, "spr1", "-0.02", false,
                  "Invalid input of the pinion protuberance size", kNone, spr1, -0.02},
        FieldCase{"WheelProtuberanceNegative", kExt, "spr2", "-1", false,
                  "Invalid input of the wheel protuberance size", kNone, spr2, -1},
        FieldCase{"CutterTeeth", kInt, "z0", "30", true, kNoMessage, kNone, z0, 30},
        FieldCase{"CutterTeethNotANumber", kInt, "z0", "2x", false, "Invalid number format, repeat the input",
                  kError, z0, 25},
        FieldCase{"CutterTeethThreeStays", kInt, "z0", "3", false,
                  "Teeth number for the Fellow cutter must be greater than 3", kError, z0, 3},
        FieldCase{
            "CutterTeethOfTheAnnulus", kInt, "z0", "40", false,
            "Teeth number for the Fellow cutter must be less than teeth number of wheel (at least about 1)",
            kError, z0, 40},
        FieldCase{"CutterShift", kInt, "x0", "0.3", true, kNoMessage, kNone, x0, 0.3},
        FieldCase{"CutterShiftLowest", kInt, "x0", "-2", true, kNoMessage, kNone, x0, -2},
        FieldCase{"CutterShiftNotANumber", kInt, "x0", "-", false, "Invalid number format, repeat the input",
                  kError, x0, 0},
        FieldCase{"CutterShiftTooLargeStays", kInt, "x0", "3.5", false,
                  "Addendum modification coefficient of the Fellow cutter must lay from -2 to 3", kError, x0,
                  3.5},
        FieldCase{"CutterShiftTooSmall", kInt, "x0", "-2.01", false,
                  "Addendum modification coefficient of the Fellow cutter must lay from -2 to 3", kError, x0,
                  -2.01},
        // x0lim = 15 inv 20 deg / (2 tan 20 deg) = 0.307121 for z0 = 25 and z2 = -40.
        FieldCase{"CutterShiftAboveItsCriticalSum", kInt, "x0", "0.31", false, kCutterSum, kError, x0, 0.31},
        FieldCase{"CutterShiftJustBelowItsCriticalSum", kInt, "x0", "0.3071", true, kNoMessage, kNone, x0,
                  0.3071},
        FieldCase{"PinionTipRelief", kExt, "ca1", "12", true, kNoMessage, kNone, ca1, 12},
        FieldCase{"PinionTipReliefNegative", kExt, "ca1", "-1", false, "Invalid input of the tip relief",
                  kNone, ca1, -1},
        FieldCase{"WheelTipReliefNegative", kExt, "ca2", "-3", false, "Invalid input of the tip relief",
                  kNone, ca2, -3},
        FieldCase{"PinionRootReliefNegative", kExt, "cf1", "-1", false, "Invalid input of the root relief",
                  kNone, cf1, -1},
        FieldCase{"WheelRootRelief", kExt, "cf2", "8", true, kNoMessage, kNone, cf2, 8},
        FieldCase{"PinionSpan", kExt, "Wk1", "31.46", true, kNoMessage, kNone, Wk1, 31.46},
        FieldCase{"PinionSpanNegative", kExt, "Wk1", "-1", false, "Invalid input of pinion span measurement",
                  kNone, Wk1, -1},
        FieldCase{"WheelSpanNotANumber", kExt, "Wk2", "z", false, "Invalid input of wheel span measurement",
                  kNone, Wk2, 0},
        FieldCase{"PinionMeasuredTeeth", kExt, "zW1", "3", true, kNoMessage, kNone, zW1, 3},
        FieldCase{"PinionMeasuredTeethZero", kExt, "zW1", "0", true, kNoMessage, kNone, zW1, 0},
        FieldCase{"WheelMeasuredTeethLargest", kExt, "zW2", "127", true, kNoMessage, kNone, zW2, 127},
        FieldCase{"WheelMeasuredTeethTooMany", kExt, "zW2", "128", false, kZW, kNone, zW2, 0},
        FieldCase{"WheelMeasuredTeethNegative", kExt, "zW2", "-1", false, kZW, kNone, zW2, 0},
        FieldCase{"PinionMeasuredTeethNotWhole", kExt, "zW1", "2.5", false,
                  "Invalid input - number of measured teeth must be a whole number", kNone, zW1, 0},
        FieldCase{"DoubleHelicalTicked", kExt, "doubleHelical", "1", true, kNoMessage, kNone, doubleHelical,
                  0.5},
        FieldCase{"DoubleHelicalCleared", kExt, "doubleHelical", "0", true, kNoMessage, kNone, doubleHelical,
                  1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GeometryFieldTable, HoldsEveryFieldOfTheDialogOnceAndIsRegistered) {
    // In the order a case replays them, "&OK" last.
    const char* const kSymbols[] = {
        "z1",     "z2",  "mn",  "Beta", "Alfan", "haP1*", "haP2*", "caP1*", "caP2*",         "RofP1*",
        "RofP2*", "z0",  "x0",  "aw",   "x1",    "x2",    "da1",   "da2",   "spr1",          "spr2",
        "ca1",    "ca2", "cf1", "cf2",  "Wk1",   "Wk2",   "zW1",   "zW2",   "doubleHelical", "geometryOk"};
    // Fatal on a different size, because the loop below indexes the table with the positions of
    // kSymbols.
    ASSERT_EQ(geometryFields().size(), std::size(kSymbols));
    for (std::size_t i = 0; i < std::size(kSymbols); ++i) {
        EXPECT_EQ(geometryFields()[i].symbol, kSymbols[i]);
        // Compares addresses, not contents: the registry has to hand out the very rule of this
        // table. A rule of another dialog found first under the same symbol would fail here, and
        // so would a table that is copied on each call.
        EXPECT_EQ(findFieldRule(kSymbols[i]), &geometryFields()[i]);
    }
    EXPECT_EQ(rule("doubleHelical").kind, FieldKind::Check);
}

// The leading spaces belong to the expected text: z1 is padded to "  20" while z0 shows a bare
// "25". Trimming or changing a field width breaks this test even though the number is right.
TEST_F(GeometryFields, ShowTheDefaultsInTheirFormats) {
    start(Gearing::External);
    const std::pair<const char*, const char*> kShown[] = {
        {"z1", "  20"},    {"mn", "4.000"},    {"Beta", "0.0000"},  {"Alfan", "20.000"},   {"x1", "0.0000"},
        {"aw", "120.000"}, {"haP2*", "1.000"}, {"RofP1*", "0.380"}, {"da2", "168.000"},    {"z0", "25"},
        {"ca1", " 0"},     {"Wk2", " 0.000"},  {"zW1", " 0"},       {"doubleHelical", "0"}};
    for (auto [symbol, text] : kShown)
        EXPECT_EQ(fieldText(rule(symbol), g), text) << symbol;
    // A value that ticking the box would not store, between 0.5 and 1, must still show as ticked,
    // so the display may not rely on equality with 0.5.
    g.doubleHelical = 0.6;
    EXPECT_EQ(fieldText(rule("doubleHelical"), g), "1");
}

// z1 = 25: d1 = 100, a = aw = (25 + 40) 4 / 2 = 130, da2 = 2 (130 - 1) - (100 - 10) = 168, u = 1.6.
TEST_F(GeometryFields, PinionTeethRecomputeThePair) {
    start(Gearing::External);
    // Set by hand so that clearing it can be seen. The new da2 of 168 equals the default one, so
    // the flag is what shows that the tip diameter went back to the geometry.
    g.daGiven[2] = true;
    ASSERT_TRUE(enter("z1", "25").accepted);
    EXPECT_NEAR(g.d[1], 100, 1e-12);
    EXPECT_NEAR(g.aw, 130, 1e-8);
    EXPECT_NEAR(g.da[2], 168, 1e-8);
    EXPECT_FALSE(g.daGiven[2]);
    // Without a helix the virtual tooth number equals the real one.
    EXPECT_NEAR(g.zn[1], 25, 1e-12);
    EXPECT_NEAR(g.u, 1.6, 1e-15);
}

// Entering z1 = 20 again changes nothing and must not throw away the tip diameter the user gave.
// That exemption does not hold for x2: "0" is also its default, yet it clears the flag and da1
// returns from 87.5 to 2 (120 - 1) - (160 - 10) = 88.
TEST_F(GeometryFields, UnchangedPinionTeethKeepAGivenTipDiameter) {
    start(Gearing::External);
    ASSERT_TRUE(enter("da1", "87.5").accepted);
    ASSERT_TRUE(enter("z1", "20").accepted);
    EXPECT_TRUE(g.daGiven[1]);
    EXPECT_EQ(g.da[1], 87.5);
    // Any other basic input returns the tip diameters to the geometry.
    ASSERT_TRUE(enter("x2", "0").accepted);
    EXPECT_FALSE(g.daGiven[1]);
    EXPECT_NEAR(g.da[1], 88, 1e-8);
}

// The annulus z2 = -50: d2 = -200, a = -60, the cutter root: da0 = 110, a0 = (25 - 50) 2 = -50,
// df2 = -210; u = -2.5, zn2 = -50.
TEST_F(GeometryFields, AnnulusTeethRecomputeThePairWithItsCutter) {
    // Lengths and ratios of an internal pair are negative together: aw = (20 - 50) 4 / 2 = -60. A
    // rule that took an absolute value on the way would fail one of the checks below.
    start(Gearing::Internal);
    ASSERT_TRUE(enter("z2", "-50").accepted);
    EXPECT_NEAR(g.d[2], -200, 1e-12);
    EXPECT_NEAR(g.aw, -60, 1e-8);
    EXPECT_NEAR(g.a0, -50, 1e-8);
    // The root of the annulus is cut by the tip of the cutter, so it follows from the cutter
    // distance: df2 = 2 a0 - da0 = 2 (-50) - 110 = -210.
    EXPECT_NEAR(g.df[2], -210, 1e-8);
    EXPECT_NEAR(g.u, -2.5, 1e-15);
    EXPECT_NEAR(g.zn[2], -50, 1e-12);
}

// The version text puts the module back to 4 and the pair follows it.
TEST_F(GeometryFields, VersionTextRestoresTheModuleOfFour) {
    start(Gearing::External);
    // The module is moved away from 4 first; starting from the default, a version text that merely
    // left the module alone would pass as well.
    ASSERT_TRUE(enter("mn", "5").accepted);
    EXPECT_NEAR(g.d[1], 100, 1e-12);
    // Accepted although it is no number. The pair has to be recomputed too: d1 = 20 * 4 = 80 and
    // aw = 60 * 4 / 2 = 120.
    ASSERT_TRUE(enter("mn", "lll").accepted);
    EXPECT_EQ(fieldText(rule("mn"), g), "4.000");
    EXPECT_NEAR(g.d[1], 80, 1e-12);
    EXPECT_NEAR(g.aw, 120, 1e-8);
}

// Beta = 15 deg: zn1 = 20 / (cos^2 Betab cos Beta) = 22.007282 with the new Betab = 14.076095 deg.
TEST_F(GeometryFields, HelixAngleGivesTheVirtualTeethOfTheNewBaseHelix) {
    // Guards an order of steps: the base helix has to be renewed before the virtual teeth. With
    // the old Betab = 0 the result would be 20 / cos 15 deg = 20.7055 instead of 22.0073.
    start(Gearing::External);
    ASSERT_TRUE(enter("Beta", "15").accepted);
    EXPECT_NEAR(g.zn[1], 22.007282371133982, 1e-11);
    // Twice zn1, since both gears share the helix and z2 = 2 z1.
    EXPECT_NEAR(g.zn[2], 44.014564742267964, 1e-11);
    // a = 60 * 4 / (2 cos 15 deg) = 120 / 0.965926 = 124.2331.
    EXPECT_NEAR(g.a, 124.23314164920997, 1e-11);
}

// A negative helix angle is refused, yet the geometry follows it, in contrast to a refused shift.
// The cosine ignores the sign, so a is the same as for +15 degrees; Betab keeps it and becomes
// -14.076 degrees, here in radians.
TEST_F(GeometryFields, NegativeHelixAngleIsRecomputedAfterItsMessage) {
    start(Gearing::External);
    EXPECT_FALSE(enter("Beta", "-15").accepted);
    EXPECT_NEAR(g.a, 124.23314164920997, 1e-11);
    EXPECT_NEAR(g.Betab, -0.24567421093290998, 1e-14);
}

// x1 = 0.5 with x2 = 0: inv(Alfawt) = tan 20 deg / 60 + inv 20 deg gives aw = 122.
TEST_F(GeometryFields, PinionShiftMovesTheCentreDistance) {
    start(Gearing::External);
    ASSERT_TRUE(enter("x1", "0.5").accepted);
    EXPECT_NEAR(g.xs, 0.5, 1e-15);
    // The centre distance grows by slightly less than xs mn = 0.5 * 4 = 2, so 120 + 2 = 122 is an
    // upper bound and the value lies near 121.89.
    EXPECT_GT(g.aw, 121.8);
    EXPECT_LT(g.aw, 122.0);
    // The shift lifts the root by x1 mn on each side: 80 - 2 * 4 (1.25 - 0.5) = 74.
    EXPECT_NEAR(g.df[1], 74, 1e-12);
}

// A refused shift stays in the data set but the pair keeps its geometry.
TEST_F(GeometryFields, RefusedShiftKeepsTheGeometry) {
    // -1.3 lies below the limit of -1.22848. x1 itself is overwritten, but xs, aw and df1 still
    // belong to the old shift, so x1 and the geometry disagree until a later entry is accepted.
    start(Gearing::External);
    EXPECT_FALSE(enter("x1", "-1.3").accepted);
    EXPECT_EQ(g.xs, 0);
    EXPECT_NEAR(g.aw, 120, 1e-8);
    EXPECT_NEAR(g.df[1], 70, 1e-12);
}

// The addendum of the wheel sets the root of the pinion, because the wheel tip reaches into it;
// that is why df1 and da2 move while an entry for haP2* is made. The centre distance does not
// depend on the rack heights and has to stay.
TEST_F(GeometryFields, RackCoefficientsRecomputeTheDiametersAtTheSameCentreDistance) {
    start(Gearing::External);
    ASSERT_TRUE(enter("haP2*", "1.2").accepted);
    // hf1 = mn (1.2 + 0.25), df1 = 80 - 11.6, da2 = 2 (120 - 1) - df1.
    EXPECT_NEAR(g.df[1], 68.4, 1e-12);
    EXPECT_NEAR(g.da[2], 169.6, 1e-8);
    EXPECT_NEAR(g.aw, 120, 1e-8);
}

TEST_F(GeometryFields, TipDiameterIsNotRecomputed) {
    start(Gearing::External);
    // Taken after start and compared exactly below: the entry of da1 only stores the diameter, so
    // san must keep the very value that start gave it.
    const double san = g.san[1];
    ASSERT_TRUE(enter("da1", "87.5").accepted);
    EXPECT_EQ(g.san[1], san);
}

// Entries that the fields accept, however odd the pair they make: every geometry value stays a
// number (impossible steps are reported by the guarded functions instead).
struct ExtremeCase {
    const char* name;
    Gearing gearingType;
    const char* symbol;
    const char* text;
};

// Shares the fixture with the table above but has no expected numbers: these entries are accepted
// and only the absence of infinities and NaN is checked.
class ExtremeEntry : public GeometryFields, public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(ExtremeEntry, LeavesEveryGeometryValueFinite) {
    start(GetParam().gearingType);
    // A refused entry could leave the default geometry in place, and the check for finite values
    // would then pass without having tested the extreme input.
    ASSERT_TRUE(enter(GetParam().symbol, GetParam().text).accepted);
    std::string notFinite;
    // A generic visitor for the field lists: it looks at double and PerGear<double> members and
    // lets other types pass, so a member of a new floating-point type would go unchecked until it
    // gets a branch here. Names are collected instead of asserted one by one, so a single failure
    // lists every value that went wrong.
    auto check = [&](std::string_view symbol, const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, double>) {
            if (!std::isfinite(value)) notFinite += std::string(symbol) + " ";
        } else if constexpr (std::is_same_v<Value, PerGear<double>>) {
            // Gears are numbered 1 and 2; there is no gear 0 to look at.
            for (int gear : {1, 2})
                if (!std::isfinite(value[gear]))
                    notFinite += std::string(symbol) + std::to_string(gear) + " ";
        }
    };
    // The casts pick one base of GearPair at a time and make it const, so the visitor can only
    // read. Inputs are checked as well as results, because an entry also writes to them.
    GeometryInputs::fields(static_cast<const GeometryInputs&>(g), check);
    GeometryResults::fields(static_cast<const GeometryResults&>(g), check);
    EXPECT_EQ(notFinite, "");
}

// Chosen to bring divisors to or near zero: at 90 degrees cos Beta almost vanishes, and z2 = -20
// with z1 = 20 gives a reference centre distance of (20 - 20) 4 / 2 = 0.
INSTANTIATE_TEST_SUITE_P(Cases, ExtremeEntry,
                         ::testing::Values(ExtremeCase{"HelixOfNinetyDegrees", kExt, "Beta", "90"},
                                           ExtremeCase{"HelixBeyondNinetyDegrees", kExt, "Beta", "135"},
                                           ExtremeCase{"HugeShift", kExt, "x1", "5000"},
                                           ExtremeCase{"AnnulusOfThePinionTeeth", kInt, "z2", "-20"},
                                           ExtremeCase{"AnnulusSmallerThanThePinion", kInt, "z2", "-10"},
                                           ExtremeCase{"HugeCentreDistance", kExt, "aw", "1e9"},
                                           ExtremeCase{"TinyModule", kExt, "mn", "1e-9"},
                                           ExtremeCase{"TinyTipDiameter", kExt, "da1", "1e-9"},
                                           ExtremeCase{"SmallestCutter", kInt, "z0", "4"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
