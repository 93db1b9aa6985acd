// The scan-and-bisect root search: roots, the scan bound and a jump that is not a root.
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "strength/bracket_search.h"

namespace gearcap {
namespace {

constexpr BracketSearch kSearch{-0.08, 0.1, 1.5, 1e-6};

TEST(BracketSearch, BisectsTheFirstBracketToTheTolerance) {
    const auto root = firstRoot([](double x) { return std::cos(x) - x; }, kSearch);
    ASSERT_TRUE(root);
    EXPECT_NEAR(*root, 0.7390851, 1e-6); // the fixed point of cos
}

TEST(BracketSearch, TakesTheFirstOfSeveralRoots) {
    const auto root = firstRoot([](double x) { return (x - 0.25) * (x - 1.05); }, kSearch);
    ASSERT_TRUE(root);
    // |F| < 1e-6 with a slope of 0.8 there.
    EXPECT_NEAR(*root, 0.25, 1.25e-6);
}

TEST(BracketSearch, EndsAtTheScanBound) {
    // The root at 1.48 lies beyond the last bracket that ends within 1.5 (1.32 ... 1.42).
    EXPECT_FALSE(firstRoot([](double x) { return x - 1.48; }, kSearch));
}

TEST(BracketSearch, JumpOfSignIsNoRootAndEndsTheSearch) {
    // Like the arctan of a quotient whose denominator passes zero: never below the tolerance.
    EXPECT_FALSE(firstRoot([](double x) { return x < 0.35 ? -1.0 : 1.0; }, kSearch));
}

TEST(BracketSearch, AStartNoScanCanUseEndsWithoutARoot) {
    // A root at 0.2 that the scans below would never reach, or only after some 10^17 steps.
    const auto F = [](double x) { return x - 0.2; };
    for (double start : {-1e14, -1e8, std::nan(""), -HUGE_VAL, HUGE_VAL})
        EXPECT_FALSE(firstRoot(F, {start, 0.001, 0.3, 1e-7})) << start;
}

TEST(BracketSearch, AStartAHundredStepsBelowTheRootStillFindsIt) {
    const auto root = firstRoot([](double x) { return x - 0.2; }, {0.1 - 1e-4, 0.001, 0.3, 1e-7});
    ASSERT_TRUE(root);
    EXPECT_NEAR(*root, 0.2, 1e-7);
}

// The search reuses the values it has: no point is evaluated twice, whether it ends at a root or
// at the scan bound. (A jump bisected down to the spacing of doubles meets its ends again.)
TEST(BracketSearch, EvaluatesEachPointOnce) {
    const std::function<double(double)> functions[] = {
        [](double x) { return std::cos(x) - x; },
        [](double x) { return (x - 0.25) * (x - 1.05); },
        [](double x) { return x - 1.48; },
    };
    for (std::size_t k = 0; k < std::size(functions); ++k) {
        std::vector<double> points;
        firstRoot(
            [&](double x) {
                points.push_back(x);
                return functions[k](x);
            },
            kSearch);
        std::sort(points.begin(), points.end());
        EXPECT_EQ(std::adjacent_find(points.begin(), points.end()), points.end()) << "function " << k;
    }
}

} // namespace
} // namespace gearcap
