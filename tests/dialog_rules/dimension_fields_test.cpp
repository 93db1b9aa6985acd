// The dimensions dialog: field rules, check boxes, hints and "&Ok".
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "dialog_rules/dimensions_dialog_rules.h"
#include "dialog_rules/field_registry.h"
#include "geometry/dimensions.h"
#include "support/zero_shift_pair.h"

namespace gearcap {
namespace {

// The default pair as the dialog sees it after activation.
GearPair activatedPair(Gearing gearingType = Gearing::External) {
    // Activation fills in what the rules below build on, such as the rim minimums, the face widths
    // for bending and the contact ratio. Its messages go to a port of its own, so that a test sees
    // only those it causes itself.
    GearPair g = testing::defaultPair(gearingType);
    testing::RecordingPort ui;
    activateDimensionsDialog(g, ui);
    return g;
}

// Fields and check boxes both go through the registry, a check box as the text "1" or "0".
// EXPECT_NE does not leave the function, so an unknown symbol needs the return below it to fail
// the test without a null dereference.
Accept enter(GearPair& g, testing::RecordingPort& ui, std::string_view symbol, std::string_view text) {
    const FieldRule* rule = findFieldRule(symbol);
    EXPECT_NE(rule, nullptr) << symbol;
    if (!rule) return Accept::refused();
    return rule->accept(g, ui, text);
}

// One refused entry. The expected value is the typed number where the text is one, such as -5, and
// the former value where it is not: "6o" leaves the face width at 60.
struct RefusalCase {
    const char* name;
    const char* symbol;
    const char* text;
    const char* message;
    std::function<double(const GearPair&)> stored; // the field after the refusal
    double expected;
};

class DimensionRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// A refusal does not roll the number back, so the pair can hold a value that does not fit until it
// is corrected. The \"&Ok\" checks further down therefore look at the stored values again.
TEST_P(DimensionRefusalTest, RefusesWithItsMessageAndKeepsTheTypedNumber) {
    const RefusalCase& c = GetParam();
    GearPair g = activatedPair();
    // The flag is set directly because the check box would also give the pinion a new rim and
    // bore. With sR1 still at 35, the rim fills the whole root radius 70 / 2, and even a hub wall
    // of 0.5 is too thick.
    g.fullPinion = false;
    testing::RecordingPort ui;
    const Accept result = enter(g, ui, c.symbol, c.text);
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(c.stored(g), c.expected);
}

// Readers for the stored value of a refusal case. Index 1 is the pinion and index 2 the wheel.
auto b1 = [](const GearPair& g) { return g.faceWidth[1]; };
auto sd1 = [](const GearPair& g) { return g.sd[1]; };
auto sd2 = [](const GearPair& g) { return g.sd[2]; };
auto dh1 = [](const GearPair& g) { return g.dh[1]; };
auto dh2 = [](const GearPair& g) { return g.dh[2]; };
auto offset = [](const GearPair& g) { return g.wheelOffset; };
auto cPrime = [](const GearPair& g) { return g.cPrime; };

// Default pair: df1 = 70, df2 = 150, sR1 = 35, sR2 = 55, dh2 = 40, b1 = b2 = 60.
INSTANTIATE_TEST_SUITE_P(
    Fields, DimensionRefusalTest,
    ::testing::Values(
        RefusalCase{"negativeFaceWidth", "b1", "-5", "Invalid input", b1, -5},
        RefusalCase{"faceWidthNoNumber", "b1", "6o", "Invalid input", b1, 60},
        RefusalCase{"zeroWeb", "bs2", "0", "Invalid input", [](const GearPair& g) { return g.bs[2]; }, 0},
        RefusalCase{"zeroRim", "sR1", "0", "Invalid input", [](const GearPair& g) { return g.sR[1]; }, 0},
        RefusalCase{"negativeHubWall", "sd1", "-1", "Invalid input", sd1, -1},
        RefusalCase{"pinionHubWallTooThick", "sd1", "0.5",
                    "Bore, hub and rim do not fit into the root diameter df1 of the pinion.", sd1, 0.5},
        RefusalCase{"wheelHubWallTooThick", "sd2", "21",
                    "Bore, hub and rim do not fit into the root diameter df2 of the wheel.", sd2, 21},
        RefusalCase{"pinionBoreAtTheRoot", "dh1", "70",
                    "Shaft diameter dh1 is greater than the pinion root diameter df1.", dh1, 70},
        RefusalCase{"wheelBoreBeyondTheRoot", "dh2", "151",
                    "Shaft diameter dh2 is greater than the wheel root diameter df2.", dh2, 151},
        RefusalCase{"negativeBore", "dh2", "-2", "Invalid input", dh2, -2},
        RefusalCase{"offsetPastThePinion", "db", "60", "Gears are out.", offset, 60},
        RefusalCase{"offsetPastTheWheel", "db", "-60", "Gears are out.", offset, -60},
        RefusalCase{"offsetNoNumber", "db", "", "Invalid input", offset, 0},
        RefusalCase{"zeroInertia", "J1", "0", "Invalid input", [](const GearPair& g) { return g.J[1]; }, 0},
        RefusalCase{"negativeStiffness", "c'", "-3", "Invalid input", cPrime, -3}),
    [](const auto& info) { return std::string(info.param.name); });

// The check boxes are looked up like the fields, so a symbol that is not registered could not be
// entered by any test here.
TEST(DimensionFields, EveryFieldAndCheckBoxOfTheDialogIsRegistered) {
    for (const char* symbol : {"b1", "b2", "bs1", "bs2", "sR1", "sR2", "sd1", "sd2", "dh1", "dh2", "db", "J1",
                               "J2", "c'", "fullPinion", "fullWheel", "isoMred", "directJ", "directC"})
        EXPECT_NE(findFieldRule(symbol), nullptr) << symbol;
}

// The common width b is the overlap of both gears. For bending, a gear that reaches beyond it
// gains the overhang on that side, but no more than one module, here 4 mm.
TEST(DimensionFields, AFaceWidthRecomputesTheBendingWidths) {
    GearPair g = activatedPair();
    testing::RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "b2", "70").accepted);
    EXPECT_EQ(g.b, 60);
    // With offset 0 the gears are flush on one side, so the wheel overhangs by 70 - 60 = 10 mm on
    // the other; 4 of them count, which gives 60 + 4.
    EXPECT_EQ(g.bwF[2], 64);
    // The wheel shifted 5 mm back still covers the whole pinion.
    EXPECT_TRUE(enter(g, ui, "db", "-5").accepted);
    EXPECT_EQ(g.b, 60);
    // Now the wheel overhangs by 5 mm on both sides and each side counts 4 mm: 60 + 2 * 4.
    EXPECT_EQ(g.bwF[2], 68);
    EXPECT_TRUE(ui.messages.empty());
}

// The hub wall is derived only while the web is narrower than the teeth: it then takes what the
// rim and the bore leave of the root radius. Changing the web or the rim computes it again.
TEST(DimensionFields, ANarrowWebLeavesTheHubWallBetweenBoreAndRim) {
    GearPair g = activatedPair();
    testing::RecordingPort ui;
    ASSERT_TRUE(enter(g, ui, "sR2", "30").accepted);
    // Web as wide as the teeth: the hub wall stays.
    EXPECT_EQ(g.sd[2], 0);
    ASSERT_TRUE(enter(g, ui, "bs2", "20").accepted);
    // (150 - 40) / 2 - 30
    EXPECT_EQ(g.sd[2], 25);
    ASSERT_TRUE(enter(g, ui, "sR2", "60").accepted);
    // (150 - 40) / 2 - 60 would be -5, so the hub wall stops at 0 and does not turn negative.
    EXPECT_EQ(g.sd[2], 0);
}

// A thin rim is a warning and no refusal: 4 is accepted and stored, and only the flag is raised.
// The minimum of 4.5 itself is enough, and the next entry that reaches it clears the flag.
TEST(DimensionFields, ARimBelowItsMinimumIsFlagged) {
    GearPair g = activatedPair();
    testing::RecordingPort ui;
    ASSERT_TRUE(enter(g, ui, "sR2", "4").accepted);
    EXPECT_TRUE(g.sRTooSmall[2]);
    ASSERT_TRUE(enter(g, ui, "sR2", "4.5").accepted);
    EXPECT_FALSE(g.sRTooSmall[2]);
}

// Without a hub wall the rim reaches from the root to the bore, so a new bore changes it: (150 -
// 50) / 2 = 50.
TEST(DimensionFields, ABoreWithoutHubWallTakesTheRestOfTheRim) {
    GearPair g = activatedPair();
    testing::RecordingPort ui;
    ASSERT_TRUE(enter(g, ui, "dh2", "50").accepted);
    EXPECT_EQ(g.sR[2], 50);
    EXPECT_TRUE(ui.messages.empty());
    // With a hub wall the rim stays and may no longer fit.
    g.sd[2] = 20;
    // The radii now add up to 50 + 20 + 60 / 2 = 100 against a root radius of 75. The bore is
    // accepted all the same and the message only warns, whereas a hub wall that does not fit is
    // refused.
    EXPECT_TRUE(enter(g, ui, "dh2", "60").accepted);
    EXPECT_EQ(g.sR[2], 50);
    EXPECT_EQ(
        ui.messageTexts(),
        std::vector<std::string>{"Bore, hub and rim do not fit into the root diameter df2 of the wheel."});
}

// While the inertia follows the ISO method the field shows dashes in place of a number. Leaving
// the field hands that text back to the rule, which must accept it, with or without the leading
// blanks, and keep the stored 20.
TEST(DimensionFields, TheInertiaFieldsIgnoreTheirPlaceholder) {
    GearPair g = activatedPair();
    testing::RecordingPort ui;
    EXPECT_EQ(fieldText(*findFieldRule("J1"), g), "  ---");
    EXPECT_TRUE(enter(g, ui, "J1", "  ---").accepted);
    EXPECT_TRUE(enter(g, ui, "J1", "---").accepted);
    EXPECT_EQ(g.J[1], 20);
    EXPECT_TRUE(ui.messages.empty());
    g.isoMred = false;
    EXPECT_EQ(fieldText(*findFieldRule("J1"), g), "20.0");
}

// A full body has no web, hub wall or bore, and its rim is the whole root radius, 70 / 2 = 35.
// Ticking the box sets all of these even when the pinion was full before.
TEST(DimensionCheckBoxes, AFullPinionLosesWebHubAndBore) {
    GearPair g = activatedPair();
    // A width of 0 shows that the box fills in a missing face width; the 40 expected below cannot
    // be left over from the default 60.
    g.faceWidth[1] = 0;
    testing::RecordingPort ui;
    ASSERT_TRUE(enter(g, ui, "fullPinion", "1").accepted);
    EXPECT_TRUE(g.fullPinion);
    EXPECT_EQ(g.sd[1], 0);
    EXPECT_EQ(g.dh[1], 0);
    EXPECT_EQ(g.bs[1], 0);
    EXPECT_EQ(g.faceWidth[1], 40); // 10 mn
    EXPECT_EQ(g.sR[1], 35);
}

// Clearing the box has to leave a body that fits: the rim gets one tooth height, the hub wall 0,
// the web the full face width, and the bore the rest, 70 - 2 * 9 = 52.
TEST(DimensionCheckBoxes, AHollowGearGetsARimOfOneToothHeight) {
    GearPair g = activatedPair();
    testing::RecordingPort ui;
    ASSERT_TRUE(enter(g, ui, "fullPinion", "0").accepted);
    EXPECT_FALSE(g.fullPinion);
    EXPECT_EQ(g.sR[1], 9); // ht1 = (88 - 70) / 2
    EXPECT_EQ(g.sd[1], 0);
    EXPECT_EQ(g.dh[1], 52);
    EXPECT_EQ(g.bs[1], 60);
    // Moments of inertia and stiffness follow the new body.
    EXPECT_GT(g.J[1], 0);
    // The web is as wide as the teeth, so the logarithm of their ratio is 0 and the stiffness
    // equals that of full gears.
    EXPECT_NEAR(g.cPrime, 12.692575 * (1 + std::log(1.0) / 5), 1e-6);

    ASSERT_TRUE(enter(g, ui, "fullWheel", "1").accepted);
    // The wheel follows the same rule as the pinion: 150 / 2 = 75 and no bore.
    EXPECT_EQ(g.sR[2], 75);
    EXPECT_EQ(g.dh[2], 0);
}

// The rim is tried at one tooth height, then at 3, 2 and 1 modules, and the first that is smaller
// than the root radius is taken.
TEST(DimensionCheckBoxes, ARimThatDoesNotFitFallsBackToModules) {
    GearPair g = activatedPair();
    // A pinion of 5 teeth: ht1 = 9 exceeds df1 / 2 = 5, so does 3 mn and 2 mn; mn = 4 fits.
    testing::setZeroShiftGeometry(g, 5, 40);
    testing::RecordingPort ui;
    ASSERT_TRUE(enter(g, ui, "fullPinion", "0").accepted);
    // df1 = 4 * 5 - 2 * 1.25 * 4 = 10 leaves a radius of 5, so 9, 12 and 8 are all too thick. The
    // bore below is then 10 - 2 * 4 = 2.
    EXPECT_EQ(g.sR[1], 4);
    EXPECT_EQ(g.dh[1], 2);
}

// The two boxes exclude each other, but not in the same way: direct inertia is refused while the
// ISO method is on, and switching the ISO method on clears direct inertia without a message. The
// single message at the end belongs to the first attempt.
TEST(DimensionCheckBoxes, TheIsoMethodSwitchesTheDirectInertiaOff) {
    GearPair g = activatedPair();
    testing::RecordingPort ui;
    EXPECT_FALSE(enter(g, ui, "directJ", "1").accepted);
    EXPECT_FALSE(g.directJ);
    ASSERT_TRUE(enter(g, ui, "isoMred", "0").accepted);
    ASSERT_TRUE(enter(g, ui, "directJ", "1").accepted);
    EXPECT_TRUE(g.directJ);
    ASSERT_TRUE(enter(g, ui, "isoMred", "1").accepted);
    EXPECT_FALSE(g.directJ);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Invalid input"});
}

// Ticking fullWheel normally computes the stiffness again; with directC on it must leave the
// entered 15 alone. Switching directC off drops the entered value for the computed one at once.
TEST(DimensionCheckBoxes, DirectStiffnessKeepsTheEnteredValue) {
    GearPair g = activatedPair();
    testing::RecordingPort ui;
    ASSERT_TRUE(enter(g, ui, "directC", "1").accepted);
    ASSERT_TRUE(enter(g, ui, "c'", "15").accepted);
    ASSERT_TRUE(enter(g, ui, "fullWheel", "1").accepted);
    EXPECT_EQ(g.cPrime, 15);
    ASSERT_TRUE(enter(g, ui, "directC", "0").accepted);
    EXPECT_NEAR(g.cPrime, 12.692575, 1e-6);
    // A check box takes its text as strictly as a field does: a word is refused.
    EXPECT_FALSE(enter(g, ui, "directC", "yes").accepted);
}

// A cause and the one hint it must raise. The change writes to the pair directly and so passes by
// the field rules, which means that the hint has to come from the stored values alone.
struct HintCase {
    const char* name;
    std::function<void(GearPair&)> change;
    std::function<bool(const DimensionHints&)> shown;
};

class DimensionHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(DimensionHintTest, TheHintAppearsOnlyAfterItsCause) {
    const HintCase& c = GetParam();
    GearPair g = activatedPair();
    // The hint must be off for the default pair first; otherwise one that is permanently on would
    // pass the check after the change.
    EXPECT_FALSE(c.shown(dimensionHints(g)));
    c.change(g);
    EXPECT_TRUE(c.shown(dimensionHints(g)));
}

// The values lie just past their limits. The pinion rim of 35 already fills the root radius, so a
// bore of 0.02 is too much; a rim of 4.4 misses the minimum of 4.5; shifts of 1.01 each add up to
// 2.02; an offset of 60 equals the face width and leaves no overlap.
INSTANTIATE_TEST_SUITE_P(
    Hints, DimensionHintTest,
    ::testing::Values(HintCase{"impossiblePinion", [](GearPair& g) { g.dh[1] = 0.02; },
                               [](const DimensionHints& h) { return h.impossiblePinion; }},
                      HintCase{"impossibleWheel", [](GearPair& g) { g.sd[2] = 1; },
                               [](const DimensionHints& h) { return h.impossibleWheel; }},
                      HintCase{"pinionRimInsufficient", [](GearPair& g) { g.sR[1] = 4.4; },
                               [](const DimensionHints& h) { return h.rimInsufficient[1]; }},
                      HintCase{"wheelRimInsufficient", [](GearPair& g) { g.sR[2] = 4.4; },
                               [](const DimensionHints& h) { return h.rimInsufficient[2]; }},
                      HintCase{"gearsOut", [](GearPair& g) { g.wheelOffset = 60; },
                               [](const DimensionHints& h) { return h.gearsOut; }},
                      HintCase{"gearsOutOnTheOtherSide", [](GearPair& g) { g.wheelOffset = -60; },
                               [](const DimensionHints& h) { return h.gearsOut; }},
                      HintCase{"pinionShiftBelowWheel", [](GearPair& g) { g.x[1] = -0.1; },
                               [](const DimensionHints& h) { return h.stiffnessImpossible; }},
                      HintCase{"shiftSumAbove2", [](GearPair& g) { g.x[1] = g.x[2] = 1.01; },
                               [](const DimensionHints& h) { return h.stiffnessImpossible; }},
                      HintCase{"helixAbove45", [](GearPair& g) { g.Beta = degToRad(45.01); },
                               [](const DimensionHints& h) { return h.stiffnessImpossible; }},
                      HintCase{"lowContactRatio", [](GearPair& g) { g.Epsilonalfa = 1.19; },
                               [](const DimensionHints& h) { return h.stiffnessImpossible; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The dialog has one line for the rim minimum of both gears, so the larger one is shown: 5 for the
// wheel against 4.5 for the pinion.
TEST(DimensionHints, ShowTheLargerRimMinimumAndTheRootDiameters) {
    GearPair g = activatedPair();
    g.sRmin[2] = 5;
    const DimensionHints hints = dimensionHints(g);
    EXPECT_EQ(hints.sRmin, 5);
    EXPECT_EQ(hints.df[1], 70);
    EXPECT_EQ(hints.df[2], 150);
}

// A wheel shift of 0.2 above the pinion shift of 0 puts the stiffness out of range, and the field
// is shown empty. The stored value is only hidden: with direct input the range no longer matters
// and the same number appears with three decimals.
TEST(DimensionHints, AnOutOfRangeStiffnessEmptiesTheField_DirectInputKeepsIt) {
    GearPair g = activatedPair();
    g.x[2] = 0.2;
    EXPECT_EQ(fieldText(*findFieldRule("c'"), g), "");
    g.directC = true;
    EXPECT_FALSE(dimensionHints(g).stiffnessImpossible);
    EXPECT_EQ(fieldText(*findFieldRule("c'"), g), "12.290");
}

// Face widths b1, b2 and offset db with mn = 4; the widths follow the cases of the common face width.
struct FaceWidthCase {
    // The expected texts have two decimals, or dashes where the gears do not overlap.
    const char* name;
    double b1, b2, db;
    const char* b;
    const char* bwF1;
    const char* bwF2;
};

class FaceWidthTextTest : public ::testing::TestWithParam<FaceWidthCase> {};

// Without overlap all three widths are dashes, never 0 or a negative number. Gears that only touch
// at the edge, with an offset of 60 on a width of 60, count as not overlapping.
TEST_P(FaceWidthTextTest, ShowsTheWidthsOnlyWhileTheGearsOverlap) {
    const FaceWidthCase& c = GetParam();
    GearPair g = activatedPair();
    g.faceWidth[1] = c.b1;
    g.faceWidth[2] = c.b2;
    g.wheelOffset = c.db;
    // The widths were set past the field rules, which would have done this step; without it the
    // texts would still show the widths from the activation.
    faceWidths(g);
    const FaceWidthTexts texts = faceWidthTexts(g);
    EXPECT_EQ(texts.b, c.b);
    EXPECT_EQ(texts.bwF[1], c.bwF1);
    EXPECT_EQ(texts.bwF[2], c.bwF2);
}

// In the case with offset 5 the pinion of 80 overhangs by 5 mm on one side and by 80 - 65 = 15 mm
// on the other. Each side counts 4 mm, so its bending width is 60 + 8 = 68.
INSTANTIATE_TEST_SUITE_P(
    Widths, FaceWidthTextTest,
    ::testing::Values(FaceWidthCase{"aligned", 60, 60, 0, "60.00", "60.00", "60.00"},
                      FaceWidthCase{"widerWheel", 60, 70, 0, "60.00", "60.00", "64.00"},
                      FaceWidthCase{"offsetWithinThePinion", 80, 60, 5, "60.00", "68.00", "60.00"},
                      FaceWidthCase{"offsetBeyondThePinion", 60, 60, 70, "  ---", "  ---", "  ---"},
                      FaceWidthCase{"offsetToTheEdge", 60, 60, 60, "  ---", "  ---", "  ---"},
                      FaceWidthCase{"offsetBeyondTheWheel", 60, 60, -70, "  ---", "  ---", "  ---"}),
    [](const auto& info) { return std::string(info.param.name); });

// A hub wall of 500 would be impossible for an external wheel, but the check of rim, hub and bore
// against the root diameter does not apply to an annulus.
TEST(DimensionHints, AnAnnulusNeverShowsTheWheelBodyHint) {
    GearPair g = activatedPair(Gearing::Internal);
    g.sd[2] = 500;
    EXPECT_FALSE(dimensionHints(g).impossibleWheel);
}

// \"&Ok\" judges the rims afresh: the flag set here by hand does not fit the rim of 35 and is
// cleared. Inertia and stiffness are computed at the same time, so the pair leaves the dialog with
// values that match its body.
TEST(DimensionOk, DefaultsCloseWithInertiaAndStiffness) {
    GearPair g = activatedPair();
    g.sRTooSmall[1] = true;
    testing::RecordingPort ui;
    EXPECT_TRUE(confirmDimensions(g, ui));
    EXPECT_NEAR(g.J[2], 29360.1565, 1e-3);
    EXPECT_NEAR(g.cPrime, 12.692575, 1e-6);
    EXPECT_FALSE(g.sRTooSmall[1]);
    EXPECT_TRUE(ui.messages.empty());
}

// A state in which \"&Ok\" must refuse, with its messages in the order they are shown.
struct OkCase {
    const char* name;
    std::function<void(GearPair&)> change;
    std::vector<std::string> messages;
    bool valid; // calculationValid afterwards
};

class DimensionOkRefusalTest : public ::testing::TestWithParam<OkCase> {};

TEST_P(DimensionOkRefusalTest, KeepsTheDialogOpen) {
    const OkCase& c = GetParam();
    GearPair g = activatedPair();
    c.change(g);
    testing::RecordingPort ui;
    EXPECT_FALSE(confirmDimensions(g, ui));
    EXPECT_EQ(ui.messageTexts(), c.messages);
    // Only a rim that is not positive makes the calculation invalid; a body that does not fit or
    // gears without overlap keep the dialog open and leave the flag as it was.
    EXPECT_EQ(g.calculationValid, c.valid);
}

// The body checks allow 0.1 mm: the wheel has room for a bore of 150 - 2 * 55 = 40, so 41 is
// refused. The last case is the offset of 60 that its field refused but kept, which is why the
// overlap is checked again here.
INSTANTIATE_TEST_SUITE_P(
    Checks, DimensionOkRefusalTest,
    ::testing::Values(
        OkCase{
            "pinionBodyDoesNotFit",
            [](GearPair& g) {
                // Needed for the case to bite, since the fit of a full pinion is not checked.
                g.fullPinion = false;
                g.sR[1] = 20;
                g.sd[1] = 10;
                g.dh[1] = 10.2; // 70 - 2 (20 + 10) + 0.1 < 10.2
            },
            {"Bore, hub and rim do not fit into the root diameter df1 of the pinion: adjust the dimensions."},
            true},
        OkCase{
            "wheelBodyDoesNotFit",
            [](GearPair& g) { g.dh[2] = 41; },
            {"Bore, hub and rim do not fit into the root diameter df2 of the wheel: adjust the dimensions."},
            true},
        OkCase{"bothRimsNegative",
               [](GearPair& g) {
                   // A rim of 0 counts as negative too. Both rims are checked before the refusal,
                   // so one press reports both gears.
                   g.sR[1] = 0;
                   g.sR[2] = -1;
               },
               {"Negative value of sr1.", "Negative value of sr2."},
               false},
        OkCase{
            "refusedOffsetLeftNoOverlap", [](GearPair& g) { g.wheelOffset = 60; }, {"Gears are out."}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A bore of 100 is larger than the root diameter of 70, but a full pinion has no bore to fit, so
// the leftover value must not block the dialog.
TEST(DimensionOk, AFullPinionSkipsItsFitCheck) {
    GearPair g = activatedPair();
    g.dh[1] = 100;
    testing::RecordingPort ui;
    EXPECT_TRUE(confirmDimensions(g, ui));
}

// Opening the dialog already changes the pair: the service life results are switched off before
// anything is entered. The rim minimum is half the tooth height, (88 - 70) / 2 / 2 = 4.5.
TEST(DimensionActivation, DropsTheServiceLifeResultsAndComputesTheRimMinimums) {
    GearPair g = testing::defaultPair();
    g.serviceLifeOn = true;
    testing::RecordingPort ui;
    activateDimensionsDialog(g, ui);
    EXPECT_FALSE(g.serviceLifeOn);
    EXPECT_EQ(g.sRmin[1], 4.5);
    EXPECT_EQ(g.bwF[1], 60);
    EXPECT_NEAR(g.Epsilonalfa, 1.635186, 1e-6);
}

} // namespace
} // namespace gearcap
