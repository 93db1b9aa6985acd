// The main window's result columns: order, formats, colours and the "----" of safety factors.
#include <cmath>
#include <gtest/gtest.h>

#include "presentation/result_columns.h"
#include "support/runnable_pair.h"

namespace gearcap {
namespace {

// Fixes what the two result columns show for a given GearPair: the fields and their order, the
// text of each value and whether it is red. A field is looked up by its symbol with find and
// passed with the pair to resultText, limitExceeded or safetyFactorHidden. No calculation is run:
// tests that need data start from runnablePair() and overwrite the values they are about, so the
// other limits come from that pair. In a braced pair of values the first belongs to gear 1, the
// pinion, and the second to gear 2, the wheel.
std::vector<std::string> symbols(std::span<const ResultField> column) {
    std::vector<std::string> result;
    for (const ResultField& field : column)
        result.emplace_back(field.symbol);
    return result;
}

// The reference points into the storage behind the span, not into the span, which is gone after
// the call. An unknown symbol throws, so a misspelt one fails the test by its name. The column has
// to be given, because Kv stands in both.
const ResultField& find(std::string_view symbol, std::span<const ResultField> column) {
    for (const ResultField& field : column)
        if (field.symbol == symbol) return field;
    throw std::runtime_error("no result field " + std::string(symbol));
}

TEST(ResultColumns, HoldTheFieldsInTheWindowsOrder) {
    EXPECT_EQ(symbols(bendingColumn()),
              (std::vector<std::string>{
                  "SigmaF1",     "SigmaF2",     "SigmaFP1",     "SigmaFP2",     "SF1",         "SF2",
                  "SigmaFP1ref", "SigmaFP2ref", "SigmaFP1stat", "SigmaFP2stat", "SigmaF1max",  "SigmaF2max",
                  "KF",          "Kv",          "KFalfa",       "KFbeta",       "Epsilonalfa", "Epsilonbeta",
                  "YDT",         "Ybeta",       "YF1",          "YF2",          "YS1",         "YS2",
                  "YSg1",        "YSg2",        "YB1",          "YB2",          "fepsilon",    "YN1",
                  "YN2",         "YdeltarelT1", "YdeltarelT2",  "YRrelT1",      "YRrelT2",     "YX1",
                  "YX2"}));
    EXPECT_EQ(
        symbols(contactColumn()),
        (std::vector<std::string>{
            "SigmaH1",     "SigmaH2",      "SigmaHP1",     "SigmaHP2",   "SH1",        "SH2", "SigmaHP1ref",
            "SigmaHP2ref", "SigmaHP1stat", "SigmaHP2stat", "SigmaH1max", "SigmaH2max", "KH",  "Kv",
            "KHalfa",      "KHbeta",       "KA",           "Zepsilon",   "Zbeta",      "ZE",  "ZH",
            "ZB",          "ZD",           "fZCa",         "ZN1",        "ZN2",        "ZW1", "ZW2",
            "ZL1",         "ZL2",          "ZR1",          "ZR2",        "ZV1",        "ZV2"}));
}

TEST(ResultColumns, ValuesGearsAndFormats) {
    GearPair g = testing::runnablePair();
    g.SigmaF = {312.345, 298.76};
    g.SF = {1.23456, 2};
    g.ZE = 189.8117;
    g.YX = {0.98, 0.975};
    g.ZV = {0.96, 1.02};
    struct Case {
        const char* symbol;
        // 0 for a value of the whole pair such as ZE, 1 for the pinion, 2 for the wheel.
        int gear;
        const char* text;
    };
    // The leading blank belongs to the text: a stress is set to one decimal in six places, so
    // 298.76 gives " 298.8", while 1.23456 gives "1.235" with three decimals.
    const Case bending[] = {{"SigmaF1", 1, " 312.3"},
                            {"SigmaF2", 2, " 298.8"},
                            {"SF1", 1, "1.235"},
                            {"KF", 0, "0.000"},
                            {"YX2", 2, "0.975"}};
    const Case contact[] = {{"ZE", 0, "189.8"}, {"ZV1", 1, "0.960"}, {"ZV2", 2, "1.020"}, {"KA", 0, "1.000"}};
    for (const Case& c : bending) {
        EXPECT_EQ(find(c.symbol, bendingColumn()).gear, c.gear) << c.symbol;
        EXPECT_EQ(resultText(find(c.symbol, bendingColumn()), g), c.text) << c.symbol;
    }
    for (const Case& c : contact) {
        EXPECT_EQ(find(c.symbol, contactColumn()).gear, c.gear) << c.symbol;
        EXPECT_EQ(resultText(find(c.symbol, contactColumn()), g), c.text) << c.symbol;
    }
}

TEST(ResultColumns, StressReachingItsPermissibleStressIsRed) {
    GearPair g = testing::runnablePair();
    // Equality already counts as reached: 520 against 520 is red, 539.9 against 540 is not.
    g.SigmaF = {520, 539.9}; // SigmaFP 520, 540
    g.SigmaH = {1480.1, 1500};
    EXPECT_TRUE(limitExceeded(find("SigmaF1", bendingColumn()), g));
    EXPECT_FALSE(limitExceeded(find("SigmaF2", bendingColumn()), g));
    EXPECT_TRUE(limitExceeded(find("SigmaH1", contactColumn()), g));
    EXPECT_TRUE(limitExceeded(find("SigmaH2", contactColumn()), g));
    // The permissible stress keeps its colour even while the stress held against it is red.
    EXPECT_FALSE(limitExceeded(find("SigmaFP1", bendingColumn()), g));
}

TEST(ResultColumns, SafetyFactorNotAboveOneIsRed) {
    GearPair g = testing::runnablePair();
    // The bound itself does not pass: 1.0 is red, 1.0001 is not.
    g.SF = {1.0, 1.0001};
    g.SH = {0.8, 3};
    EXPECT_TRUE(limitExceeded(find("SF1", bendingColumn()), g));
    EXPECT_FALSE(limitExceeded(find("SF2", bendingColumn()), g));
    EXPECT_TRUE(limitExceeded(find("SH1", contactColumn()), g));
    EXPECT_FALSE(limitExceeded(find("SH2", contactColumn()), g));
}

// Each kind of safety factor is held to its own required value: SFmin for bending, SHmin for contact.
TEST(ResultColumns, SafetyFactorNotAboveItsRequiredValueIsRed) {
    const struct {
        double SFmin, SHmin;
        bool SF1, SF2, SH1, SH2; // red
    } cases[] = {
        {1.0, 1.0, false, false, false, false},
        {1.4, 1.0, true, false, false, false}, // SF1 1.35 fails 1.4, SF2 1.45 does not
        {1.45, 1.0, true, true, false, false}, // equal is not above
        {1.0, 1.2, false, false, true, false}, // SH1 1.15 fails 1.2, SH2 1.25 does not
        {1.2, 1.4, false, false, true, true},  // SHmin does not bound the bending factors
    };
    for (const auto& c : cases) {
        GearPair g = testing::runnablePair();
        // The factors are the same in each row and only the required values move. In the last row
        // SF1 1.35 lies below SHmin 1.4 and still is not red, as only SFmin 1.2 bounds it.
        g.SF = {1.35, 1.45};
        g.SH = {1.15, 1.25};
        g.SFmin = c.SFmin;
        g.SHmin = c.SHmin;
        // The required values go into the message because the rows have no names; they tell which
        // row failed.
        EXPECT_EQ(limitExceeded(find("SF1", bendingColumn()), g), c.SF1) << c.SFmin << " " << c.SHmin;
        EXPECT_EQ(limitExceeded(find("SF2", bendingColumn()), g), c.SF2) << c.SFmin << " " << c.SHmin;
        EXPECT_EQ(limitExceeded(find("SH1", contactColumn()), g), c.SH1) << c.SFmin << " " << c.SHmin;
        EXPECT_EQ(limitExceeded(find("SH2", contactColumn()), g), c.SH2) << c.SFmin << " " << c.SHmin;
    }
}

// The safety factor of a spectrum whose levels do no damage.
TEST(ResultColumns, InfiniteSafetyFactorShowsInfinInTheGearsColour) {
    GearPair g = testing::runnablePair();
    g.loadInputMethod = LoadInput::Spectrum;
    g.SigmaF = {0, 0};
    // HUGE_VAL is infinity for IEEE doubles. It needs its own text and must still pass the
    // comparison with the required value, while the wheel's 1.2 beside it is printed as usual.
    g.SF = {HUGE_VAL, 1.2};
    const ResultField& SF1 = find("SF1", bendingColumn());
    EXPECT_EQ(resultText(SF1, g), "Infin.");
    EXPECT_FALSE(limitExceeded(SF1, g));
    EXPECT_EQ(resultText(find("SF2", bendingColumn()), g), "1.200");
    EXPECT_EQ(resultText(find("SigmaF1", bendingColumn()), g), "   0.0");
}

TEST(ResultColumns, MaximumStressIsRedWithItsStaticOverloadFlag) {
    GearPair g = testing::runnablePair();
    // The two flags are set crosswise, wheel for bending and pinion for contact, so a lookup that
    // mixed up the gears or the two kinds of stress would colour the wrong field.
    g.staticOverload[WheelBending] = true;
    g.staticOverload[PinionContact] = true;
    EXPECT_FALSE(limitExceeded(find("SigmaF1max", bendingColumn()), g));
    EXPECT_TRUE(limitExceeded(find("SigmaF2max", bendingColumn()), g));
    EXPECT_TRUE(limitExceeded(find("SigmaH1max", contactColumn()), g));
    EXPECT_FALSE(limitExceeded(find("SigmaH2max", contactColumn()), g));
}

TEST(ResultColumns, SafetyFactorAtTheStaticLimitShowsDashes) {
    GearPair g = testing::runnablePair(); // static limits 1100 and 2400
    // 1100 equals the static limit and replaces the factor by dashes; 1099.9 lies just below and
    // leaves 0.500 readable.
    g.SigmaF = {1100, 1099.9};
    g.SigmaH = {2000, 2400};
    g.SF = {0.47, 0.5};
    EXPECT_EQ(resultText(find("SF1", bendingColumn()), g), "----");
    EXPECT_EQ(resultText(find("SF2", bendingColumn()), g), "0.500");
    // 2000 is below 2400, so the factor is printed, here the 0 that the pair brings along.
    EXPECT_EQ(resultText(find("SH1", contactColumn()), g), "0.000");
    EXPECT_EQ(resultText(find("SH2", contactColumn()), g), "----");
    // Only the safety factor gives way to dashes; the stress that caused them is still printed.
    EXPECT_EQ(resultText(find("SigmaF1", bendingColumn()), g), "1100.0");
}

TEST(ResultColumns, SpectrumComparesTheHighestLevelForTheDashes) {
    GearPair g = testing::runnablePair();
    g.loadInputMethod = LoadInput::Spectrum;
    g.p = 3;
    g.SigmaF = {1200, 1200}; // the equivalent stresses do not count
    // The first index is the gear, the second the level. 1100 in level 3 reaches the static limit
    // and hides SF1, 900 leaves SF2 shown. If the equivalent 1200 or the 5000 of level 1 were
    // read, SF2 would be hidden too.
    g.levelSigmaF[1][3] = 1100;
    g.levelSigmaF[2][3] = 900;
    g.levelSigmaF[2][1] = 5000; // the lowest level does not count either
    EXPECT_TRUE(safetyFactorHidden(find("SF1", bendingColumn()), g));
    EXPECT_FALSE(safetyFactorHidden(find("SF2", bendingColumn()), g));
}

} // namespace
} // namespace gearcap
