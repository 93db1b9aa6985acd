// Number texts as the dialogs, reports and data file write them.
#include <cmath>
#include <gtest/gtest.h>

#include "base/number_text.h"

namespace gearcap {
namespace {

// One call of fixed and its exact text, leading spaces included.
struct FixedCase {
    double value;
    // The least number of characters, not a limit: 62500 with width 1 and one decimal still gives
    // the seven characters of "62500.0".
    int width;
    int decimals;
    const char* text;
};

// Padding goes on the left: 0.5 with two decimals is "0.50", four characters, so width 5 adds one
// space.
TEST(NumberText, FixedIsRightAlignedRoundedAndNeverCut) {
    const FixedCase cases[] = {
        {120, 7, 3, "120.000"},    {4, 5, 3, "4.000"},       {20, 4, 1, "20.0"},
        {0.5, 5, 2, " 0.50"},      {62500, 1, 1, "62500.0"}, {123456.789, 3, 0, "123457"},
        {-0.25, 6, 4, "-0.2500"},  {2.345, 1, 0, "2"},       {1.5, 8, 2, "    1.50"},
        {0.47186, 6, 4, "0.4719"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(fixed(c.value, c.width, c.decimals), c.text)
            << c.value << " " << c.width << ":" << c.decimals;
}

// A value exactly halfway rounds away from zero; one that only looks halfway (0.15 is held as
// 0.1499999...) rounds by what is held.
TEST(NumberText, ExactHalvesRoundAwayFromZero) {
    // Apart from 0.15 these are sums of powers of two, held exactly and therefore true ties.
    // Formatting that rounds ties to even would give "2" for 2.5 and "0.12" for 0.125, so it
    // cannot stand in for this rounding.
    const FixedCase cases[] = {
        {2.5, 1, 0, "3"},      {0.125, 5, 2, " 0.13"}, {1.125, 5, 2, " 1.13"}, {-2.5, 1, 0, "-3"},
        {0.375, 1, 2, "0.38"}, {62.5, 1, 0, "63"},     {0.15, 1, 1, "0.1"},    {1.0625, 1, 3, "1.063"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(fixed(c.value, c.width, c.decimals), c.text)
            << c.value << " " << c.width << ":" << c.decimals;
    EXPECT_EQ(scientific(25'000'000, 0), "3E+7");
    // The tie is in 123450000, which is held exactly. Dividing by 1e8 first could lose it, as
    // 1.2345 has no exact binary form.
    EXPECT_EQ(scientific(123'450'000, 3), "1.235E+8");
    EXPECT_EQ(scientific(0.000125, 1), "1.3E-4"); // 0.000125 is no exact half: held just above it
    // The mantissa 9.5 rounds to 10, so it must be brought back to 1 and the exponent raised from
    // 0 to 1.
    EXPECT_EQ(scientific(9.5, 0), "1E+1");
    EXPECT_EQ(scientific(-2.5, 0), "-3E+0");
}

// The decimals are an upper bound: 6.000 shrinks to "6", losing its point as well. The exponent
// has a sign but no leading zeros.
TEST(NumberText, ScientificPatternsDropTrailingZeros) {
    EXPECT_EQ(scientific(60'000'000, 3), "6E+7");
    EXPECT_EQ(scientific(123'456'789, 3), "1.235E+8");
    EXPECT_EQ(scientific(1e15, 3), "1E+15");
    EXPECT_EQ(scientific(150'000, 1), "1.5E+5");
    EXPECT_EQ(scientific(0.00025, 3), "2.5E-4");
    EXPECT_EQ(scientific(35'000'000, 0), "4E+7");
    // Zero has no decimal exponent of its own and is written with exponent 0.
    EXPECT_EQ(scientific(0, 3), "0E+0");
}

// Leading zeros do not count as figures. Fixed point keeps trailing zeros and scientific drops
// them. The rounded value decides the form: 9999.6 becomes 10000 at four figures, too long for
// fixed point, and so "1E+4".
TEST(NumberText, SignificantFiguresInFixedPointOrScientific) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "0.5000"},          {0.0012344, "0.001234"}, {1234.4, "1234"},
        {12.345678, "12.35"},     {3e-6, "3E-6"},          {3.1254e-6, "3.125E-6"},
        {0.00099996, "0.001000"}, // rounds up a decade
        {9999.6, "1E+4"},         {-0.25, "-0.2500"},      {0, "0"},
        {HUGE_VAL, "Infin."},     {std::nan(""), "----"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(significant(c.value, 4), c.text) << c.value;
}

// From 100000 on the text is scientific; below that it fills five places, without decimals from 10
// on and with one decimal at 9.5.
TEST(NumberText, CyclesSwitchFormatAtTheirBounds) {
    EXPECT_EQ(formatCycles(100'000), "1E+5");
    EXPECT_EQ(formatCycles(99999), "99999");
    EXPECT_EQ(formatCycles(10), "   10");
    EXPECT_EQ(formatCycles(9.5), "  9.5");
    EXPECT_EQ(formatCycles(60'000'000), "6E+7");
}

// The 23 characters are a sign column (a space for positive values), one digit, the point, 14
// decimals and a six-character exponent. Fifteen digits remain, so 3.490658503988659 ends in 866.
TEST(NumberText, DataFileRealHasTwentyThreeCharacters) {
    EXPECT_EQ(dataFileReal(20), " 2.00000000000000E+0001");
    EXPECT_EQ(dataFileReal(0.3490658503988659), " 3.49065850398866E-0001");
    EXPECT_EQ(dataFileReal(-40), "-4.00000000000000E+0001");
    EXPECT_EQ(dataFileReal(0), " 0.00000000000000E+0000");
    EXPECT_EQ(dataFileReal(1e15).size(), 23u);
}

// The width still applies to the substitutes: "-Infin." has seven characters and gets one space at
// width 8, while "Infin." overruns width 5 uncut. The sign of a NaN is dropped.
TEST(NumberText, NoTextShowsInfOrNan) {
    const double inf = HUGE_VAL;
    const double nan = std::nan("");
    EXPECT_EQ(fixed(inf, 5, 2), "Infin.");
    EXPECT_EQ(fixed(-inf, 8, 1), " -Infin.");
    EXPECT_EQ(fixed(nan, 5, 2), " ----");
    EXPECT_EQ(fixed(-nan, 1, 0), "----");
    EXPECT_EQ(scientific(inf, 3), "Infin.");
    EXPECT_EQ(scientific(nan, 0), "----");
    EXPECT_EQ(formatCycles(inf), "Infin.");
    EXPECT_EQ(formatCycles(nan), " ----");
    EXPECT_EQ(formatWindowCycles(nan), " ----");
}

TEST(NumberText, DataFileRealsOfAnyValueReadBack) {
    EXPECT_EQ(dataFileReal(HUGE_VAL), " INF");
    EXPECT_EQ(dataFileReal(-HUGE_VAL), "-INF");
    EXPECT_EQ(dataFileReal(std::nan("")), " NAN");
    EXPECT_EQ(parseDataFileReal(" INF"), HUGE_VAL);
    EXPECT_EQ(parseDataFileReal("-INF"), -HUGE_VAL);
    // A NaN can be written, but reading it yields no value.
    EXPECT_FALSE(parseDataFileReal(" NAN"));
    EXPECT_EQ(parseDataFileReal(" 2.00000000000000E+0001"), 20.0);
    // The largest doubles, rounded to 15 digits, would lie beyond the largest double.
    EXPECT_EQ(dataFileReal(1.7976931348623157e308), " 1.79769313486231E+0308");
    EXPECT_EQ(dataFileReal(-1.7976931348623157e308), "-1.79769313486231E+0308");
    // The last digits are cut instead of rounded up to ...232, so the value read back is finite
    // but slightly below the original.
    EXPECT_EQ(parseDataFileReal(dataFileReal(1.7976931348623157e308)), 1.79769313486231e308);
    EXPECT_EQ(dataFileReal(5e-324), " 4.94065645841247E-0324");
    // Infinity is taken only in the written form, and 1e999 is refused rather than turned into
    // infinity.
    for (const char* bad : {"", "inf", "+INF", "INFINITY", "1,5", "1e999"})
        EXPECT_FALSE(parseDataFileReal(bad)) << bad;
}

// Surrounding spaces and one sign are allowed, but the whole text must be a number, so "2x" fails.
// Unlike parseDataFileReal, this takes no spelling of infinity.
TEST(NumberText, ParseRealAcceptsPointDecimalsOnly) {
    EXPECT_EQ(parseReal("  20 "), 20.0);
    EXPECT_EQ(parseReal("-0.25"), -0.25);
    EXPECT_EQ(parseReal("+3"), 3.0);
    EXPECT_EQ(parseReal("1e5"), 1e5);
    for (const char* bad : {"", "  ", "abc", "1,5", "2x", "inf", "nan", "1e999", "+-3", "lll"})
        EXPECT_FALSE(parseReal(bad).has_value()) << bad;
}

} // namespace
} // namespace gearcap
