// The involute, its inverse and the guarded trigonometric functions.
#include <cmath>
#include <gtest/gtest.h>

#include "base/angles.h"
#include "geometry/guarded_trigonometry.h"
#include "geometry/involute.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

TEST(Involute, TwentyDegreesHasTheTabulatedValue) {
    EXPECT_NEAR(involute(degToRad(20)), 0.014904383867336446, 1e-17);
}

struct InverseCase {
    const char* name;
    double alphaDegrees;
};

class SolveInvolute : public ::testing::TestWithParam<InverseCase> {};

// Angles across the scan: inside the first interval, on an interval end, deep in the range.
TEST_P(SolveInvolute, FindsTheAngleOfATabulatedInvolute) {
    const double alpha = degToRad(GetParam().alphaDegrees);
    const double found = solveInvolute(involute(alpha));
    EXPECT_LT(std::abs(involute(found) - involute(alpha)), 1e-11);
    EXPECT_NEAR(found, alpha, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Angles, SolveInvolute,
                         ::testing::Values(InverseCase{"FourDegrees", 4}, InverseCase{"Twenty", 20},
                                           InverseCase{"TwentyThreeAndABit", 23.110051933155166},
                                           InverseCase{"Sixty", 60}, InverseCase{"EightyTwo", 82}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SolveInvolute, TwentyDegreesFromTheTabulatedInvolute) {
    EXPECT_NEAR(radToDeg(solveInvolute(0.014904383867336446)), 20.0, 1e-7);
}

// inv(1.5 rad) = tan 1.5 - 1.5 = 12.601419947: a larger target has no angle below 1.5 rad; a
// negative one has none at all.
TEST(SolveInvolute, GivesZeroWhenThereIsNoAngleBelowOneAndAHalfRad) {
    EXPECT_EQ(solveInvolute(13.0), 0.0);
    EXPECT_EQ(solveInvolute(-0.01), 0.0);
    EXPECT_EQ(solveInvolute(std::nan("")), 0.0);
    EXPECT_EQ(solveInvolute(1e300), 0.0);
}

// The last interval of the scan, [1.4, 1.5], is searched too.
TEST(SolveInvolute, FindsAnAngleInTheLastIntervalOfTheScan) {
    EXPECT_NEAR(solveInvolute(involute(1.45)), 1.45, 1e-9);
}

struct GuardedCase {
    const char* name;
    double (*function)(double, UserPort&);
    double argument;
    double expected;
    const char* message; // empty when the argument is possible
};

class GuardedFunction : public ::testing::TestWithParam<GuardedCase> {};

TEST_P(GuardedFunction, GivesTheValueOrRefusesWithItsMessage) {
    const GuardedCase& c = GetParam();
    testing::RecordingPort ui;
    EXPECT_NEAR(c.function(c.argument, ui), c.expected, 1e-15);
    if (std::string(c.message).empty()) {
        EXPECT_TRUE(ui.messages.empty());
    } else {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].caption, Caption::Error);
    }
}

constexpr const char* kTanMessage = "Invalid argument for tangent, impossible gearing parameters";
constexpr const char* kArccosMessage = "Invalid argument for arccosinus, impossible gearing parameters";
constexpr const char* kArcsinMessage = "Invalid argument for arcsinus, impossible gearing parameters";

INSTANTIATE_TEST_SUITE_P(
    Arguments, GuardedFunction,
    ::testing::Values(GuardedCase{"TanOfFortyFive", guardedTan, kPi / 4, 1.0, ""},
                      GuardedCase{"TanOfARightAngle", guardedTan, kPi / 2, 0.0, kTanMessage},
                      GuardedCase{"TanOfNinetyDegrees", guardedTan, degToRad(90), 0.0, kTanMessage},
                      GuardedCase{"ArccosOfOne", guardedArccos, 1.0, 0.0, ""},
                      GuardedCase{"ArccosOfMinusOne", guardedArccos, -1.0, kPi, ""},
                      GuardedCase{"ArccosOfHalf", guardedArccos, 0.5, kPi / 3, ""},
                      GuardedCase{"ArccosOfZero", guardedArccos, 0.0, kPi / 2, ""},
                      GuardedCase{"ArccosAboveOne", guardedArccos, 1.0000001, 0.0, kArccosMessage},
                      GuardedCase{"ArccosBelowMinusOne", guardedArccos, -1.5, 0.0, kArccosMessage},
                      GuardedCase{"ArccosOfNaN", guardedArccos, std::nan(""), 0.0, kArccosMessage},
                      GuardedCase{"ArcsinOfOne", guardedArcsin, 1.0, kPi / 2, ""},
                      GuardedCase{"ArcsinOfMinusOne", guardedArcsin, -1.0, -kPi / 2, ""},
                      GuardedCase{"ArcsinOfMinusHalf", guardedArcsin, -0.5, -kPi / 6, ""},
                      GuardedCase{"ArcsinAboveOne", guardedArcsin, 2.0, 0.0, kArcsinMessage},
                      GuardedCase{"ArcsinOfNaN", guardedArcsin, std::nan(""), 0.0, kArcsinMessage}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
