// The fitted logarithmic ranges of the printed plots, their grid lines and labels.
#include "presentation/log_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace gearcap {
namespace {

// Checks the helpers that fit a logarithmic axis around plotted values and draw its grid. Each
// table row sends one set of values through decadeRange, which rounds out to powers of ten, and
// through digitRange, which rounds out to a single leading digit after a margin. The direct tests
// below then give such ranges to the grid functions and fix which lines exist, which of them carry
// a label and how the label reads.
struct RangeCase {
    const char* name;
    std::vector<double> values;
    LogRange decades;
    LogRange digits; // with 10 % margin
};

class FittedRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(FittedRange, RoundsOutwardsFromTheValues) {
    const RangeCase& c = GetParam();
    const LogRange decades = decadeRange(c.values);
    // The lowest value is divided by 1.1 and the highest multiplied by it: 500 gives 454.5 and
    // 550, hence 400 and 600.
    const LogRange digits = digitRange(c.values, 1.1);
    EXPECT_DOUBLE_EQ(decades.low, c.decades.low);
    EXPECT_DOUBLE_EQ(decades.high, c.decades.high);
    EXPECT_NEAR(digits.low, c.digits.low, 1e-9 * c.digits.low);
    EXPECT_NEAR(digits.high, c.digits.high, 1e-9 * c.digits.high);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 230 / 1.1 = 209 rounds down to 200, 1952.9 · 1.1 = 2148 up to 3000; 100 / 1.1 = 90.9 to 90.
INSTANTIATE_TEST_SUITE_P(
    Values, FittedRange,
    ::testing::Values(RangeCase{"Course", {230, 806.6, 1952.9}, {100, 10000}, {200, 3000}},
                      RangeCase{"PowersOfTenStayPut", {100, 1000}, {100, 1000}, {90, 2000}},
                      RangeCase{"OneValueSpansADecade", {500}, {100, 1000}, {400, 600}},
                      RangeCase{"ZerosAndNaNsAreLeftOut", {0, -5, kNaN, 3e6, 6e7}, {1e6, 1e8}, {2e6, 7e7}},
                      RangeCase{"NothingToFit", {0, kNaN}, {1, 10}, {10, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DigitGrid, LabelsEveryLineOverADecadeAndOnlyOneTwoFiveBeyond) {
    const std::vector<double> narrow = digitLabels({200, 1000});
    EXPECT_EQ(narrow, (std::vector<double>{200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(digitLines({200, 3000}).size(), 11u); // 200 ... 900, 1000, 2000, 3000
    // 3000 / 200 = 15 is more than a decade, so 300, 400 and 600 to 900 lose their labels; the
    // upper end 3000 keeps one.
    EXPECT_EQ(digitLabels({200, 3000}), (std::vector<double>{200, 500, 1000, 2000, 3000}));
}

TEST(DecadeGrid, EveryPowerOfTenFromLowToHigh) {
    EXPECT_EQ(decadeLines({100, 1e6}), (std::vector<double>{100, 1e3, 1e4, 1e5, 1e6}));
}

TEST(GridTexts, PowersInSuperscriptAndPlainNumbers) {
    EXPECT_EQ(powerOfTenText(1e3), "10³");
    EXPECT_EQ(powerOfTenText(1e12), "10¹²");
    EXPECT_EQ(powerOfTenText(0.1), "10⁻¹");
    EXPECT_EQ(gridValueText(3000), "3000");
    EXPECT_EQ(gridValueText(0.5), "0.5");
}

} // namespace
} // namespace gearcap
