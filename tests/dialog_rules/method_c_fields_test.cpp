// Rules of the method C dialog.
#include <gtest/gtest.h>

#include <cmath>

#include "dialog_rules/field_registry.h"
#include "dialog_rules/method_c_fields.h"
#include "factors/field_access.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::RecordingPort;

// The started default pair with method C: every entry computes KHbeta from real stiffness.
GearPair methodCPair() {
    // The messages of the start go to this local port, which dies with the helper, so a test's own
    // port records only what the test's entries report. Each call builds a new pair, and a test
    // may change it freely.
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    // Both settings come after programStart, so they apply on top of the started pair.
    g.KHbetaMethod = KHbetaSource::MethodC;
    g.KHbetaGiven = false;
    return g;
}

// The test compares addresses, not contents: the lookup by symbol must return the very entry of
// this table. If another dialog's rule used the same symbol and were found first, the pointers
// would differ. The loop takes each rule by reference because a copy would have an address of its
// own.
TEST(MethodCFields, EverySymbolReachesItsOwnRule) {
    for (const FieldRule& rule : methodCFields())
        EXPECT_EQ(findFieldRule(rule.symbol), &rule) << rule.symbol;
}

// With l1 = 200, s1 = 100 is exactly half and already refused, while 60 gives 60 / 200 = 0.3 and
// passes without the warning, which needs a ratio above 0.3. With s1 = 50, l1 = 99 is refused
// because it is less than 2 * 50.
TEST(MethodCFields, ShaftDistances) {
    const struct {
        const char* symbol;
        const char* text;
        bool accepted;
        const char* message;
    } cases[] = {
        {"s1", "-1", false,
         "Distance s1 must not be negative one and at least 2x smaller than the distance l1"},
        {"s1", "100", false,
         "Distance s1 must not be negative one and at least 2x smaller than the distance l1"},
        {"s1", "0", true, nullptr},
        {"s1", "60", true, nullptr},
        {"l1", "0", false,
         "Distance l1 must be greater than one and at least 2x greater than the distance s1"},
        {"l1", "99", false,
         "Distance l1 must be greater than one and at least 2x greater than the distance s1"},
        {"l1", "170", true, nullptr}, // 50 / 170 < 0.3: no warning
        {"dsh1", "0", false, "Outside shaft diameter dsh1 must be greater than 0"},
        {"dsh1", "60", true, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh pair for each row, since an accepted distance moves the limit of the other one:
        // with s1 = 60 left over from an earlier row, l1 would be measured against 120 instead of
        // 100.
        GearPair g = methodCPair(); // s1 = 50, l1 = 200
        RecordingPort ui;
        EXPECT_EQ(enter(g, ui, c.symbol, c.text).accepted, c.accepted) << c.symbol << " " << c.text;
        // A row without a message expects an empty list, so an accepted value must also be silent.
        // The null pointer is tested first because a std::string must not be built from it.
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(ui.messageTexts(), expected) << c.symbol << " " << c.text;
    }
}

TEST(MethodCFields, PinionFarFromTheBearingMiddleWarns) {
    GearPair g = methodCPair();
    RecordingPort ui;
    // 61 / 200 = 0.305 is just above 0.3. The value is still taken: the warning only informs, and
    // the focus goes to the OK button.
    const Accept result = enter(g, ui, "s1", "61");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.focus, "&Ok");
    EXPECT_EQ(
        ui.messageTexts(),
        std::vector<std::string>{"                                           Warning\r\rRelation s1 / lw1 is "
                                 "greater than 0.3 - calculation of KHbeta will be invalid\rIt does not "
                                 "apply if suitable helix correction is used."});
    // The port collects messages until it is cleared. The pair keeps s1 = 61 from the entry above,
    // so only the longer l1 brings the ratio down.
    ui.clear();
    EXPECT_TRUE(enter(g, ui, "l1", "300").accepted); // 61 / 300 < 0.3
    EXPECT_TRUE(ui.messages.empty());
}

TEST(MethodCFields, ShaftWiderThanTheRootWarns) {
    GearPair g = methodCPair(); // df1 = 70
    RecordingPort ui;
    // 72 exceeds the root diameter of 70, which the warning prints with two decimals. As with s1,
    // the entry is accepted and not refused.
    const Accept result = enter(g, ui, "dsh1", "72");
    EXPECT_EQ(result.focus, "&Ok");
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"                                 Warning\r\rOutside "
                                       "shaft diameter dsh1 is greater than pinion root "
                                       "diameter (70.00)"});
}

TEST(MethodCFields, ModificationSizeGoesToTheModificationShown) {
    // The numbers agree with a root of the sum of squares: 20² + 21² = 841 = 29².
    GearPair g = methodCPair(); // fHbetaT 20, 21: fma = 29, 1.2 fma = 34.8
    RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "helixModification", "2").accepted);
    EXPECT_EQ(modificationSizeLabel(g), "cβ");
    EXPECT_TRUE(enter(g, ui, "modificationSize", "34.8").accepted);
    EXPECT_EQ(g.cbeta, 34.8);
    EXPECT_TRUE(g.methodCEntered[kCbetaEntered]);
    EXPECT_EQ(g.B1, 1.0);
    // The limit itself still belongs to the smaller sizes: 34.8 left B1 at 1.0, and 35 is the
    // first size tried above it.
    EXPECT_TRUE(enter(g, ui, "modificationSize", "35").accepted);
    EXPECT_EQ(g.B1, 0.5);
    // The same field now writes to another member. The crowning size of 35 must survive the switch
    // and the next entry, so the two sizes are stored apart, each with its own entered flag.
    EXPECT_TRUE(enter(g, ui, "helixModification", "6").accepted);
    EXPECT_EQ(modificationSizeLabel(g), "cI(II)");
    EXPECT_TRUE(enter(g, ui, "modificationSize", "12").accepted);
    EXPECT_EQ(g.cIII, 12);
    EXPECT_EQ(g.cbeta, 35);
    EXPECT_TRUE(g.methodCEntered[kCIIIEntered]);
    EXPECT_EQ(g.B1, 0.7);
}

// Zero is a command here, not a size: it sets the modification back to 1, clears both sizes and
// both entered flags, whichever size the field was showing, and returns bred to the full width of
// 60.
TEST(MethodCFields, ZeroModificationSizeRemovesTheModification) {
    GearPair g = methodCPair();
    g.helixModification = 6;
    g.cIII = 10;
    g.cbeta = 20;
    g.methodCEntered[kCIIIEntered] = g.methodCEntered[kCbetaEntered] = true;
    RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "modificationSize", "0").accepted);
    EXPECT_EQ(g.helixModification, 1);
    EXPECT_EQ(g.cIII, 0);
    EXPECT_EQ(g.cbeta, 0);
    EXPECT_EQ(g.bred, 60);
    EXPECT_FALSE(g.methodCEntered[kCIIIEntered] || g.methodCEntered[kCbetaEntered]);
    EXPECT_EQ(modificationSizeLabel(g), "");
    EXPECT_FALSE(enter(g, ui, "modificationSize", "-2").accepted);
    // The zero above removed the modification, so one is put back by hand. Otherwise a blank
    // wrongly read as 0 could not be told from a blank that was refused.
    g.helixModification = 2;
    g.cbeta = 20;
    EXPECT_FALSE(enter(g, ui, "modificationSize", " ").accepted); // empty: no number, the crowning stays
    EXPECT_EQ(g.helixModification, 2);
    EXPECT_EQ(g.cbeta, 20);
    // Two equal messages, one for -2 and one for the blank. The accepted zero adds none.
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>(2, "Value of the modification must be positive one."));
}

TEST(MethodCFields, EndReliefLengthUpToTheHelixWidth) {
    GearPair g = methodCPair();
    // The factor halves the width available to bred: 60 * 0.5 = 30. The limit itself is allowed,
    // 30.5 is not.
    g.doubleHelical = 0.5;
    RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "bred", "30").accepted);
    EXPECT_FALSE(enter(g, ui, "bred", "30.5").accepted);
    EXPECT_FALSE(enter(g, ui, "bred", "-1").accepted);
    EXPECT_EQ(ui.messages.back().text, "Size of bred must be positive one or at most equal to b1 (60.0)");
    // The two refused entries leave the last accepted length in place.
    EXPECT_EQ(g.bred, 30);
}

TEST(MethodCFields, DeformationsOfVariantC) {
    GearPair g = methodCPair();
    RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "fsh", "12").accepted);
    EXPECT_TRUE(g.methodCEntered[kFshEntered]);
    EXPECT_EQ(g.fsh, 12); // entered: not computed
    EXPECT_TRUE(enter(g, ui, "fsh", "0").accepted);
    EXPECT_FALSE(g.methodCEntered[kFshEntered]);
    EXPECT_GT(g.fsh, 0); // computed again
    // Zero means different things in these fields: in fsh it hands the value back to the
    // computation and clears the flag, in fca it is an entered deformation like any other.
    EXPECT_TRUE(enter(g, ui, "fca", "0").accepted);
    EXPECT_TRUE(g.methodCEntered[kFcaEntered]);
    EXPECT_TRUE(enter(g, ui, "fsh2", "7").accepted);
    EXPECT_FALSE(enter(g, ui, "fbe", "a").accepted);
    // An empty field is no number either: the entered deformation stays.
    EXPECT_FALSE(enter(g, ui, "fsh2", "").accepted);
    EXPECT_EQ(g.fsh2, 7);
    // A word is named in its message, while an empty text gives the general one. The outer
    // parentheses keep the comma between the strings from splitting the macro's arguments.
    EXPECT_EQ(ui.messageTexts(),
              (std::vector<std::string>{"Invalid input: \"a\" is not a number", "Input error"}));
}

TEST(MethodCFields, ApproachesSetTheVariant) {
    GearPair g = methodCPair();
    RecordingPort ui;
    // Activation runs the computation first, so fsh and fma are above 0 without being entered,
    // which the asserts below make sure of.
    methodCDialogActivated(g, ui);
    ASSERT_GT(g.fsh, 0); // computed
    ASSERT_GT(g.fma, 0);
    // The computed fsh and fma do not choose "c": the same clicks give the same variant whether a
    // computation ran before them or not.
    EXPECT_TRUE(enter(g, ui, "methodCApproach", "3").accepted);
    EXPECT_EQ(g.methodCVariant, "a");
    EXPECT_TRUE(enter(g, ui, "fsh", "-2").accepted); // entered, not above 0
    EXPECT_EQ(g.methodCVariant, "a");
    // One entered deformation above 0 is enough for variant "c", although the entered fsh is still
    // -2.
    EXPECT_TRUE(enter(g, ui, "fma", "4").accepted);
    EXPECT_EQ(g.methodCVariant, "c");
    EXPECT_TRUE(enter(g, ui, "methodCApproach", "1").accepted);
    EXPECT_EQ(g.methodCVariant, "c"); // the first approach keeps the entered deformations
    // These are set directly so that the zeros expected after the second approach come from its
    // clearing and not from values that were 0 before.
    g.fsh2 = 3;
    g.cbeta = 9;
    EXPECT_TRUE(enter(g, ui, "methodCApproach", "2").accepted);
    EXPECT_EQ(g.methodCVariant, "b");
    EXPECT_EQ(g.fsh2, 0);
    EXPECT_EQ(g.cbeta, 0);
    EXPECT_EQ(g.bred, 60);
    EXPECT_FALSE(g.methodCEntered[kFshEntered] || g.methodCEntered[kFmaEntered]);
    // Variant b: Fbetax = max(0.005 Fm / b, 0.5 fHbetaT1) = max(5.33, 10).
    EXPECT_DOUBLE_EQ(g.Fbetax, 10);
    EXPECT_FALSE(enter(g, ui, "methodCApproach", "4").accepted);
}

// The end relief approach clears cbeta, cI(II) and bred; another approach takes them by the grade
// again, as the dialog's activation does, not as sizes of 0 that nobody entered.
TEST(MethodCFields, LeavingTheEndReliefTakesTheSizesByGradeAgain) {
    GearPair g = methodCPair();
    RecordingPort ui;
    methodCDialogActivated(g, ui);
    ASSERT_TRUE(enter(g, ui, "methodCApproach", "2").accepted);
    ASSERT_EQ(g.cbeta, 0);
    EXPECT_TRUE(enter(g, ui, "methodCApproach", "1").accepted);
    EXPECT_EQ(g.cbeta, 20); // fHbeta of grade 8 with b = 60, d1 = 80
    EXPECT_EQ(g.cIII, 20);
    EXPECT_DOUBLE_EQ(g.bred, 42); // 0.7 b1
    EXPECT_EQ(g.methodCVariant, "a");
    // Sizes entered after the end relief are the user's.
    ASSERT_TRUE(enter(g, ui, "methodCApproach", "2").accepted);
    // The approach has cleared the sizes, so a modification is chosen first to make the size field
    // write to cbeta. On leaving, the entered 12 stays, while cIII, which was not entered, is
    // taken by the grade again.
    ASSERT_TRUE(enter(g, ui, "helixModification", "2").accepted);
    ASSERT_TRUE(enter(g, ui, "modificationSize", "12").accepted);
    EXPECT_TRUE(enter(g, ui, "methodCApproach", "3").accepted);
    EXPECT_EQ(g.cbeta, 12);
    EXPECT_EQ(g.cIII, 20);
}

// Method C chosen in the main window starts as variant "a"; a deformation entered then (by
// gearcap-cli --set, without choosing the approach) must count in the result at once.
TEST(MethodCFields, ADeformationEnteredInVariantATakesVariantC) {
    GearPair g = methodCPair();
    RecordingPort ui;
    ASSERT_EQ(g.methodCVariant, "a");
    EXPECT_TRUE(enter(g, ui, "fca", "10").accepted);
    EXPECT_EQ(g.methodCVariant, "c");
    // The larger of the two in magnitude counts, but with its own sign, and fma wins a tie.
    const double gma = std::fabs(g.fma) >= std::fabs(g.fHbeta5) ? g.fma : g.fHbeta5;
    // The expected sum uses the pair's own fsh and B1, so it checks that the entered 10 is added
    // to the computed parts, not the size of those parts.
    EXPECT_DOUBLE_EQ(g.Fbetax, 1.33 * g.B1 * g.fsh + gma + 10);
    ASSERT_TRUE(enter(g, ui, "methodCApproach", "2").accepted);
    EXPECT_TRUE(enter(g, ui, "fca", "10").accepted);
    EXPECT_EQ(g.methodCVariant, "b"); // the end relief approach keeps its variant
}

// An arrangement the new position also offers is kept, as "d" at position 2. Otherwise it is
// replaced: position 3 offers "bde", so "a" becomes "b".
TEST(MethodCFields, PositionsOfferTheirArrangements) {
    const struct {
        const char* position;
        const char* before;
        const char* after;
    } cases[] = {
        {"1", "b", "a"}, {"2", "d", "d"}, {"1", "e", "e"}, {"3", "a", "b"},
        {"4", "e", "e"}, {"5", "d", "c"}, {"6", "a", "c"},
    };
    for (const auto& c : cases) {
        GearPair g = methodCPair();
        g.arrangement = c.before;
        RecordingPort ui;
        EXPECT_TRUE(enter(g, ui, "contactPosition", c.position).accepted);
        EXPECT_EQ(g.arrangement, c.after) << c.position << " " << c.before;
    }
    GearPair g = methodCPair();
    RecordingPort ui;
    enter(g, ui, "contactPosition", "3");
    EXPECT_EQ(g.contactPosition, "c");
    EXPECT_EQ(offeredArrangements(g.contactPosition), "bde");
    // The item number stands for a fixed letter, not for a place among those offered: "1" is "a"
    // and refused here, "4" is "d" although "d" comes second in "bde".
    EXPECT_FALSE(enter(g, ui, "arrangement", "1").accepted);
    EXPECT_TRUE(enter(g, ui, "arrangement", "4").accepted);
    EXPECT_EQ(g.arrangement, "d");
    EXPECT_FALSE(enter(g, ui, "contactPosition", "7").accepted);
}

TEST(MethodCFields, ShrinkFitBoxOnlyWhereItCanStiffen) {
    GearPair g = methodCPair(); // full pinion, d1 = 80
    // 80 / 60 = 1.33 passes the ratio limit of 1.15, so only the full pinion hides the box at
    // first.
    g.dsh1 = 60;
    EXPECT_FALSE(shrinkFitBoxShown(g));
    RecordingPort ui;
    // The entry is accepted but has no effect. The same entry takes hold below, once the pinion is
    // no longer full.
    EXPECT_TRUE(enter(g, ui, "shrinkFit", "0").accepted);
    EXPECT_TRUE(g.shrinkFit); // forced for a full pinion
    g.fullPinion = false;
    EXPECT_TRUE(shrinkFitBoxShown(g));
    enter(g, ui, "shrinkFit", "0");
    EXPECT_FALSE(g.shrinkFit);
    g.dsh1 = 70; // 80 / 70 < 1.15
    EXPECT_FALSE(shrinkFitBoxShown(g));
    // The ratio is made good again so that variant "c" alone is the reason for hiding the box.
    g.dsh1 = 60;
    g.methodCVariant = "c";
    EXPECT_FALSE(shrinkFitBoxShown(g));
}

TEST(MethodCFields, ActivationRefreshesTheSizesThatWereNotEntered) {
    GearPair g = methodCPair();
    // Flag and value are set together: the flag is what protects 44 from the refresh, while cIII
    // and bred, without one, are computed.
    g.methodCEntered[kCbetaEntered] = true;
    g.cbeta = 44;
    RecordingPort ui;
    methodCDialogActivated(g, ui);
    EXPECT_EQ(g.cbeta, 44);
    EXPECT_EQ(g.cIII, 20); // fHbeta of grade 8 with b = 60, d1 = 80
    EXPECT_DOUBLE_EQ(g.bred, 42);
    // Activation also computes the factor. The tolerance allows 1.3320 to 1.3322, all of which
    // print as 1.332 in the result line.
    EXPECT_NEAR(g.KHbeta, 1.3321, 1e-4);
    EXPECT_EQ(methodCResultLine(g), "K       = 1.332");
    EXPECT_TRUE(methodCResultShown(g));
}

} // namespace
} // namespace gearcap
