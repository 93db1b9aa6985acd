// Rules of the "Other factors and inputs" dialog.
#include <gtest/gtest.h>

#include "dialog_rules/field_registry.h"
#include "dialog_rules/other_factors_fields.h"
#include "factors/default_pair.h"
#include "factors/field_access.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::defaultPair;
using testing::enter;
using testing::RecordingPort;
using testing::shown;

// Both dialogs are searched through the same findFieldRule, so a symbol has to be unique among all
// the tables it covers, not just within this one.
TEST(OtherFactorsFields, EverySymbolReachesItsOwnRule) {
    for (const FieldRule& rule : otherFactorsFields())
        EXPECT_EQ(findFieldRule(rule.symbol), &rule) << rule.symbol;
}

// A factor is a number plus a flag, and the field shows the number only while the flag is set.
// Empty and 0 both clear the flag but leave the number stored, so code that reads YF must not take
// 2.15 for an entered value without looking at directYF.
TEST(OtherFactorsFields, FactorEnteredOrReturnedToItsComputedValue) {
    GearPair g = defaultPair();
    RecordingPort ui;
    EXPECT_EQ(shown(g, "YF1"), ""); // blank while computed
    EXPECT_TRUE(enter(g, ui, "YF1", "2.15").accepted);
    EXPECT_TRUE(g.directYF[1]);
    EXPECT_EQ(g.YF[1], 2.15);
    EXPECT_EQ(shown(g, "YF1"), "2.150");
    EXPECT_TRUE(enter(g, ui, "YF1", "").accepted); // empty: computed, the number stays
    EXPECT_FALSE(g.directYF[1]);
    EXPECT_EQ(g.YF[1], 2.15);
    EXPECT_TRUE(enter(g, ui, "ZW2ref", "1.1").accepted);
    EXPECT_TRUE(enter(g, ui, "ZW2ref", "0").accepted);
    EXPECT_FALSE(g.directZW2ref);
    EXPECT_EQ(shown(g, "ZW2ref"), "");
    EXPECT_TRUE(ui.messages.empty());
}

TEST(OtherFactorsFields, NegativeOrNonNumericFactorIsRefused) {
    for (const char* symbol : {"YS2", "ZB", "KFalfa", "otherKHbeta", "Kv", "tg1", "Rog2", "nu"}) {
        // Only the first element names std::pair. The list's type is deduced from it, and the
        // second braces are converted to the same type.
        for (auto [text, message] :
             {std::pair{"-0.5", "Invalid input"}, {"x", "Invalid input: \"x\" is not a number"}}) {
            // Pair and port are new for each text, so the single expected message cannot come from
            // an earlier entry.
            GearPair g = defaultPair();
            RecordingPort ui;
            EXPECT_FALSE(enter(g, ui, symbol, text).accepted) << symbol << " " << text;
            EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{message}) << symbol;
        }
    }
}

TEST(OtherFactorsFields, LoadFactorGoesToEveryLevelAndTheEquivalentLoad) {
    const struct {
        const char* symbol;
        bool fixesLevels;
    } cases[] = {{"KFalfa", false}, {"KFbeta", false}, {"KHalfa", true}, {"Kv", true}, {"otherKHbeta", true}};
    for (const auto& c : cases) {
        GearPair g = defaultPair();
        // Cleared beforehand, so that true afterwards can come only from the entry.
        g.noLevelFactors = false;
        RecordingPort ui;
        EXPECT_TRUE(enter(g, ui, c.symbol, "1.25").accepted);
        EXPECT_EQ(g.noLevelFactors, c.fixesLevels) << c.symbol;
        EXPECT_EQ(shown(g, c.symbol), "1.250") << c.symbol;
    }
    GearPair g = defaultPair();
    RecordingPort ui;
    // One entry is written to several places: the factor with its flag, the levels, of which 1 and
    // 20 are checked here, and the value for the equivalent load. A change that misses one of them
    // would leave the load levels and the equivalent load with different factors.
    enter(g, ui, "Kv", "1.3");
    EXPECT_TRUE(g.directKv);
    EXPECT_EQ(g.KvLevel[1], 1.3);
    EXPECT_EQ(g.KvLevel[20], 1.3);
    EXPECT_EQ(g.Kvekv, 1.3);
    // KHbeta also has a source, so entering it must switch the method to direct input besides
    // setting the number.
    enter(g, ui, "otherKHbeta", "1.6");
    EXPECT_TRUE(g.KHbetaGiven);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    EXPECT_EQ(g.KHbetaLevel[5], 1.6);
    EXPECT_EQ(g.KHbetaekv, 1.6);
}

// Unlike YF1, whose number stays, a load factor cleared by 0 goes back to 1.0 together with its
// levels and its equivalent value, so the entered 1.3 is not left in any of the places checked.
TEST(OtherFactorsFields, ZeroLoadFactorReturnsToTheComputedValueWithLevelsAtOne) {
    GearPair g = defaultPair();
    RecordingPort ui;
    enter(g, ui, "Kv", "1.3");
    EXPECT_TRUE(enter(g, ui, "Kv", "0").accepted);
    EXPECT_FALSE(g.directKv);
    EXPECT_EQ(g.Kv, 1.0);
    EXPECT_EQ(g.KvLevel[3], 1.0);
    EXPECT_EQ(g.Kvekv, 1.0);
    EXPECT_EQ(shown(g, "Kv"), "");
}

TEST(OtherFactorsFields, EmptyLoadFactorKeepsTheLevels) {
    GearPair g = defaultPair();
    g.KHbetaMethod = KHbetaSource::ContactPattern;
    RecordingPort ui;
    enter(g, ui, "otherKHbeta", "1.6");
    // The entry of 1.6 has already switched the method to direct input. It is set back here, as
    // otherwise the check of the method below would pass even if the empty text did not touch it.
    g.KHbetaMethod = KHbetaSource::ContactPattern;
    EXPECT_TRUE(enter(g, ui, "otherKHbeta", "").accepted);
    EXPECT_EQ(g.KHbeta, 1.0);
    EXPECT_EQ(g.KHbetaekv, 1.0);
    EXPECT_FALSE(g.KHbetaGiven);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    // This is where empty differs from 0: the factor and its equivalent value return to 1.0, but
    // the levels keep the entered 1.6.
    EXPECT_EQ(g.KHbetaLevel[2], 1.6);
}

// Both ends of the range are allowed, so 0.4546 is taken and 0.45 is not. Zero and empty lie
// outside it but are accepted, because they return the factor to the computed one and leave the
// direct flag off.
TEST(OtherFactorsFields, MeanStressFactorsFromTheirRange) {
    const struct {
        const char* text;
        bool accepted;
        bool direct;
    } cases[] = {{"0.4546", true, true}, {"1", true, true},      {"0", true, false},  {"", true, false},
                 {"0.45", false, false}, {"1.01", false, false}, {"-1", false, false}};
    for (const auto& c : cases) {
        GearPair g = defaultPair();
        RecordingPort ui;
        EXPECT_EQ(enter(g, ui, "YM2stat", c.text).accepted, c.accepted) << c.text;
        EXPECT_EQ(g.directYMstat[2], c.direct) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{
                                             "Invalid input, the factor YM2stat can be from 0.4546 to 1. "});
        }
    }
}

TEST(OtherFactorsFields, ViscosityConvertsBetweenTemperatures) {
    GearPair g = defaultPair();
    RecordingPort ui;
    EXPECT_TRUE(enter(g, ui, "nu", "100").accepted);
    EXPECT_EQ(g.nu40, 100);
    // Item 2 stands for 50 degrees and item 1 for 40. The switch converts the viscosity of the old
    // temperature into that of the new one, and the field then shows the new one, with one decimal
    // and padded to five characters.
    EXPECT_TRUE(enter(g, ui, "oilTemperature", "2").accepted);
    EXPECT_TRUE(g.viscosityAt50);
    EXPECT_NEAR(g.nu50, 61.273, 5e-4);
    EXPECT_EQ(shown(g, "nu"), " 61.3");
    // The rounded number replaces the converted one, so the exact comparison below would notice a
    // second conversion, and the way back starts from a known value.
    g.nu50 = 61.273;
    EXPECT_TRUE(enter(g, ui, "oilTemperature", "2").accepted); // already current: nothing
    EXPECT_EQ(g.nu50, 61.273);
    EXPECT_TRUE(enter(g, ui, "oilTemperature", "1").accepted);
    EXPECT_FALSE(g.viscosityAt50);
    EXPECT_NEAR(g.nu40, 100.136, 5e-4); // there and back is not the start
    // At 40 degrees the field writes nu40 alone. nu50 keeps its old value, since only a change of
    // temperature converts.
    EXPECT_TRUE(enter(g, ui, "nu", "220").accepted);
    EXPECT_EQ(g.nu40, 220);
    EXPECT_EQ(g.nu50, 61.273);
}

TEST(OtherFactorsFields, TipReliefQualityChoices) {
    const struct {
        const char* item;
        double fZCa;
    } cases[] = {{"1", 1.2}, {"2", 1.07}, {"3", 1.0}};
    for (const auto& c : cases) {
        GearPair g = defaultPair();
        RecordingPort ui;
        EXPECT_TRUE(enter(g, ui, "fZCa", c.item).accepted);
        EXPECT_EQ(g.fZCa, c.fZCa);
        EXPECT_EQ(shown(g, "fZCa"), c.item);
    }
    GearPair g = defaultPair();
    // The item is found by interval and not by equality, so a factor that is none of the three
    // choices still shows one.
    g.fZCa = 1.05; // within (1.00699, 1.07001)
    EXPECT_EQ(shown(g, "fZCa"), "2");
}

TEST(OtherFactorsFields, OkNeedsBothOrNoneOfANotchsRadiusAndDepth) {
    const struct {
        double Rog1, tg1, Rog2, tg2;
        bool accepted;
        const char* focus;
        const char* message;
    } cases[] = {
        {0.5, 0, 0, 0, false, "tg1",
         "Combination of rog1 and tg1 is impossible, both values must be zero or  nonzero."},
        {0, 0.2, 0.5, 0, false, "tg1",
         "Combination of rog1 and tg1 is impossible, both values must be zero or  nonzero."},
        {0, 0, 0, 0.1, false, "tg2",
         "Combination of rog2 and tg2 is impossible, both values must be zero or nonzero."},
        {0, 0, 0, 0, true, "", nullptr},
        {0.5, 0.2, 0.4, 0.1, true, "", nullptr},
    };
    // The second row breaks the rule for both notches, yet only the first is reported: the check
    // stops there. The focus goes to the depth field even when the radius is the zero one. The
    // comparison is exact, including the two blanks before "nonzero" in the first notch's message.
    for (const auto& c : cases) {
        GearPair g = defaultPair();
        g.Rog = {c.Rog1, c.Rog2};
        g.tg = {c.tg1, c.tg2};
        RecordingPort ui;
        const Accept result = otherFactorsOk(g, ui);
        EXPECT_EQ(result.accepted, c.accepted);
        EXPECT_EQ(result.focus, c.focus);
        if (c.message) {
            EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{c.message});
        }
    }
}

// The whole symbol decides, not its beginning: ZW2stat leads to 81 but ZW2ref to 82. An empty name
// also gives 82.
TEST(OtherFactorsFields, HelpContextByTheFieldLastEntered) {
    for (const char* field : {"tg1", "tg2", "Rog1", "Rog2", "nu", "ZR2ref", "ZW2stat"})
        EXPECT_EQ(otherFactorsHelpContext(field), 81) << field;
    for (const char* field : {"YF1", "KFalfa", "ZW2ref", ""})
        EXPECT_EQ(otherFactorsHelpContext(field), 82) << field;
}

TEST(OtherFactorsFields, KFalfaEnteredDoesNotFixTheLevelFactorsButKHalfaDoes) {
    GearPair g = defaultPair();
    g.noLevelFactors = false;
    RecordingPort ui;
    // KFalfa has to come first, because the flag would already be true after KHalfa and the check
    // would say nothing about KFalfa.
    enter(g, ui, "KFalfa", "1.2");
    EXPECT_FALSE(g.noLevelFactors);
    enter(g, ui, "KHalfa", "1.2");
    EXPECT_TRUE(g.noLevelFactors);
}

} // namespace
} // namespace gearcap
