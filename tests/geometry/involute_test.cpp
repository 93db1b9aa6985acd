// The involute, its inverse and the guarded trigonometric functions.
#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <vector>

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

// The straightforward inverse: the 0.1 rad scan and the bisection, each value computed anew.
double plainInverseInvolute(double target) {
    auto f = [target](double alpha) { return involute(alpha) - target; };
    int scanInterval = 1;
    double low = 0;
    double high = scanInterval / 10.0;
    bool bracketed = false;
    for (int step = 0; step < 500; ++step) {
        if (std::abs(f(high)) < 1e-11) return high >= 1.5 ? 0 : high;
        if ((f(low) < 0) != (f(high) < 0)) {
            high = (high + low) / 2;
            bracketed = true;
        } else if (!bracketed) {
            low = high;
            high = ++scanInterval / 10.0;
            if (high > 1.5) return 0;
        } else {
            const double previousLow = low;
            low = high;
            high += (high - previousLow) / 2;
        }
    }
    return 0;
}

// The fast inverse skips the values whose sign it knows; it must end on the very same bits, for
// targets spread over the whole range, those just off a scan point, bisection points at the edge of
// the tolerance, and roots beside the edges of the range where the sides are known (0.1 rad and
// 1 rad of involute).
TEST(SolveInvolute, GivesTheBitsOfTheStraightforwardScanAndBisection) {
    std::vector<double> targets;
    for (int k = 0; k <= 20000; ++k)
        targets.push_back(involute(1.45 * k / 20000));
    for (int k = 1; k <= 14; ++k)
        for (double offset : {-1e-11, -1e-12, 0.0, 1e-12, 1e-11})
            targets.push_back(involute(k / 10.0) + offset);
    // Bisection points (k + 1/2 + 2^-n) / 10 at which the value lies just inside or just outside
    // the tolerance, where the fast inverse knows that without computing it, or must compute it.
    for (int k : {1, 3, 5, 8, 10})
        for (int n = 16; n <= 28; ++n)
            for (double offset : {1.001e-11, 0.999e-11, 1.0002e-11, 0.9998e-11}) {
                const double point = (k + 0.5 + std::ldexp(1.0, -n)) / 10;
                targets.push_back(involute(point) + offset);
                targets.push_back(involute(point) - offset);
            }
    for (double edge : {3.4e-4, 1.0})
        for (int k = -200; k <= 200; ++k)
            targets.push_back(edge * (1 + k * 1e-9));
    for (double target : targets)
        ASSERT_EQ(solveInvolute(target), plainInverseInvolute(target)) << std::setprecision(17) << target;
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
