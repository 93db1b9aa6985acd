// Rules of the accuracy dialog.
#include <gtest/gtest.h>

#include "dialog_rules/accuracy_fields.h"
#include "dialog_rules/field_registry.h"
#include "factors/default_pair.h"
#include "factors/field_access.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::defaultPair;
using testing::enter;
using testing::RecordingPort;
using testing::shown;

// The comparison is by address, so the lookup must hand out the very rule object of the accuracy
// table. A missing symbol fails here, and so does one that another entry of the registry answers
// for.
TEST(AccuracyFields, EverySymbolReachesItsOwnRule) {
    for (const FieldRule& rule : accuracyFields())
        EXPECT_EQ(findFieldRule(rule.symbol), &rule) << rule.symbol;
}

// An accepted grade is stored and the deviations follow from it. A refusal shows one message and
// leaves the deviations alone, yet 0 and 12 still end up in IT[1], while text without a number
// leaves the 8 of the default pair.
TEST(AccuracyFields, GradesFromOneToElevenRecomputeTheDeviations) {
    const struct {
        const char* text;
        bool accepted;
        int storedGrade;
    } cases[] = {{"1", true, 1},    {"11", true, 11},  {"0", false, 0}, {"12", false, 12},
                 {"7.5", false, 8}, {"abc", false, 8}, {"", false, 8}};
    for (const auto& c : cases) {
        GearPair g = defaultPair();
        // The -1 is a marker: an allowable deviation computed from a grade is above 0, so a value
        // still at -1 proves that no recomputation took place.
        g.fpT[1] = -1;
        RecordingPort ui;
        const Accept result = enter(g, ui, "IT1", c.text);
        EXPECT_EQ(result.accepted, c.accepted) << c.text;
        EXPECT_EQ(g.IT[1], c.storedGrade) << c.text; // a refused whole number stays entered
        if (c.accepted) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_GT(g.fpT[1], 0) << c.text;
        } else {
            // Of the refused texts only "abc" is reported as no number; the empty text and 7.5 get
            // the message about the range.
            const std::string message = std::string(c.text) == "abc"
                                            ? "Invalid input: \"abc\" is not a number"
                                            : "Accuracy grade use from 1 to 11";
            EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{message}) << c.text;
            EXPECT_EQ(g.fpT[1], -1) << c.text; // nothing recomputed
        }
    }
}

// The ByGrade flag of each gear tells where its deviation comes from. A measured pitch deviation
// keeps its sign and turns the flag off; 0 is not stored as a measurement but turns the flag on
// again and brings the value of the grade back.
TEST(AccuracyFields, MeasuredValueReplacesTheGradeAndZeroReturnsToIt) {
    GearPair g = defaultPair();
    RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "fpT2act", "-7.3").accepted);
    EXPECT_FALSE(g.fpTByGrade[2]);
    EXPECT_EQ(g.fpT[2], -7.3);
    EXPECT_EQ(shown(g, "fpT2act"), "-7.3");
    const Accept cleared = enter(g, ui, "fpT2act", "0");
    EXPECT_TRUE(cleared.accepted);
    EXPECT_EQ(cleared.focus, "&Ok");
    EXPECT_TRUE(g.fpTByGrade[2]);
    // 19 is the value by grade for the wheel, computed anew after -7.3 had overwritten it; the
    // field for the measured value is empty again.
    EXPECT_EQ(g.fpT[2], 19);
    EXPECT_EQ(shown(g, "fpT2act"), "");
    EXPECT_TRUE(enter(g, ui, "fHbetaT1act", "12.5").accepted);
    EXPECT_EQ(g.fHbetaT[1], 12.5);
    EXPECT_TRUE(enter(g, ui, "fHbetaT1act", "").accepted); // empty counts as 0
    EXPECT_TRUE(g.fHbetaTByGrade[1]);
    EXPECT_EQ(g.fHbetaT[1], 20);
    EXPECT_TRUE(ui.messages.empty());
}

// Refused text must not turn the flag off, or the pair would count an unentered value as measured.
TEST(AccuracyFields, MeasuredPitchMustBeANumber) {
    GearPair g = defaultPair();
    RecordingPort ui;
    EXPECT_FALSE(enter(g, ui, "fpT1act", "x1").accepted);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Invalid input: \"x1\" is not a number"});
    EXPECT_TRUE(g.fpTByGrade[1]);
}

// The pitch field takes -7.3, but a profile deviation below 0 is refused. Unlike a refused grade,
// the refused -1 is not stored: the 20 set beforehand and both flags stay.
TEST(AccuracyFields, MeasuredProfileMustNotBeNegative) {
    const struct {
        const char* symbol;
        const char* text;
        const char* message;
    } cases[] = {{"ffalfaT1act", "-1", "Deviation ffalfa1_act must be positive"},
                 {"ffalfaT2act", "a", "Invalid input: \"a\" is not a number"}};
    for (const auto& c : cases) {
        GearPair g = defaultPair();
        g.ffalfaT = {20, 20};
        RecordingPort ui;
        EXPECT_FALSE(enter(g, ui, c.symbol, c.text).accepted);
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(g.ffalfaTByGrade[1] && g.ffalfaTByGrade[2]);
        EXPECT_EQ(g.ffalfaT[1], 20);
    }
    GearPair g = defaultPair();
    RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "ffalfaT1act", "6.25").accepted);
    EXPECT_EQ(g.ffalfaT[1], 6.25); // measured values are not rounded
}

// The second argument says whether the value comes from the grade; only then is it written, with
// one decimal. The helix slope rows are hidden for the default pair and appear once KHbeta is
// taken by method C.
TEST(AccuracyFields, AllowableValueIsHiddenWhenMeasured) {
    EXPECT_EQ(allowableDeviationText(19, true), "19.0");
    EXPECT_EQ(allowableDeviationText(7.3, false), "");
    GearPair g = defaultPair();
    EXPECT_FALSE(helixSlopeRowsShown(g));
    g.KHbetaMethod = KHbetaSource::MethodC;
    EXPECT_TRUE(helixSlopeRowsShown(g));
}

} // namespace
} // namespace gearcap
