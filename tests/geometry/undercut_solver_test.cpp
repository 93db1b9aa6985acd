// The undercut point: Gauss-Jordan inversion, tabled starts and the Newton solution.
#include <cmath>
#include <gtest/gtest.h>

#include "geometry/contact_ratios.h"
#include "geometry/involute_geometry.h"
#include "geometry/undercut_solver.h"
#include "support/zero_shift_pair.h"

namespace gearcap {
namespace {

// The {} zeroes c, which the += below relies on. Multiplying a matrix by its computed inverse
// checks all nine entries without a reference inverse.
Matrix3 product(const Matrix3& a, const Matrix3& b) {
    Matrix3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

TEST(GaussJordanInverse, PivotsPastAZeroOnTheDiagonal) {
    // Without row swaps the first pivot would be 0.
    const Matrix3 a{{{0, 2, 1}, {1, 0, 0}, {3, 1, 4}}};
    const auto inverse = gaussJordanInverse(a);
    ASSERT_TRUE(inverse.has_value());
    const Matrix3 identity = product(a, *inverse);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(identity[i][j], i == j ? 1 : 0, 1e-14) << i << j;
    // Hand values by cofactors, det = -7.
    EXPECT_NEAR((*inverse)[0][1], 1, 1e-14);
    // Entry [1][0] is the cofactor of a[0][1], -(1·4 - 0·3) = -4, divided by det: -4 / -7 = 4/7.
    EXPECT_NEAR((*inverse)[1][0], 4.0 / 7, 1e-14);
}

TEST(GaussJordanInverse, RefusesASingularMatrix) {
    // The second row is twice the first, so the determinant is 0 and the result must be an empty
    // optional.
    const Matrix3 singular{{{1, 2, 3}, {2, 4, 6}, {0, 1, 1}}};
    EXPECT_FALSE(gaussJordanInverse(singular).has_value());
}

TEST(UndercutStart, TheLastRowWhoseConditionHoldsWins) {
    struct Case {
        double depth;
        double u0;
    };
    // Smaller depths start closer to u = 1, and neighbouring depths can share a row: 0.71 and 0.5
    // both give 1.02. Depths down to 0.0001 still get a start.
    const Case cases[] = {{0.9, 1.05},        {0.71, 1.02},         {0.5, 1.02},
                          {0.31, 1.0007},     {0.12, 1.00007},      {0.05, 1.00007},
                          {0.008, 1.0000007}, {0.001, 1.000000007}, {0.0001, 1.000000007}};
    for (const Case& c : cases)
        EXPECT_EQ(undercutStart(c.depth).u, c.u0) << c.depth;
    EXPECT_EQ(undercutStart(0.9).phi, 0.6);
    EXPECT_EQ(undercutStart(0.0005).psi, 4e-14);
}

// The undercut point of a pinion of z1 teeth with shift x1 mating z2 = 40 (mn = 4, 20°, rack
// 1.25 / 0.38); u of an independent bisection on the same three equations.
struct UndercutCase {
    const char* name;
    double z1;
    double x1;
    // Expected du / db of the pinion; 1 would lie on the base circle.
    double u;
};

class UndercutPointTest : public ::testing::TestWithParam<UndercutCase> {};

TEST_P(UndercutPointTest, ConvergesFromTheTabledStartToThePointOnTrochoidAndInvolute) {
    const UndercutCase& c = GetParam();
    GearPair g = testing::defaultPair();
    testing::setZeroShiftGeometry(g, c.z1, 40);
    // The shift must be in place before undercutCheck runs. For 17 teeth, raising it from 0 to
    // 0.005 moves u - 1 from 5.3e-7 to 7.2e-9.
    g.x[1] = c.x1;
    testing::RecordingPort ui;
    undercutCheck(g, ui);
    ASSERT_TRUE(g.undercut[1]);
    EXPECT_TRUE(ui.messages.empty());
    const double u = g.du[1] / g.db[1];
    // The tolerance must stay below the smallest u - 1 of the cases, 7.2e-9; with 1e-6, a result
    // of u = 1 would pass for 17 teeth.
    EXPECT_NEAR(u, c.u, 1e-9);
    EXPECT_NEAR(g.Alfau[1], std::acos(1 / u), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Depths, UndercutPointTest,
                         ::testing::Values(UndercutCase{"z17_x0005", 17, 0.005, 1.0000000072160833},
                                           UndercutCase{"z17", 17, 0, 1.0000005336441373},
                                           UndercutCase{"z16", 16, 0, 1.0000740483253625},
                                           UndercutCase{"z14", 14, 0, 1.0006990380814291},
                                           UndercutCase{"z10", 10, 0, 1.0056503690313754},
                                           UndercutCase{"z8", 8, 0, 1.0123866481703012},
                                           UndercutCase{"z10_xneg", 10, -0.385, 1.016676631070164}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NewtonUndercut, TheSolutionSatisfiesTheThreeEquations) {
    GearPair g = testing::defaultPair();
    testing::setZeroShiftGeometry(g, 10, 40);
    testing::RecordingPort ui;
    undercutCheck(g, ui);
    // The start is chosen by the shortfall of the shift, xmin - x, and the solver works on g as
    // undercutCheck left it.
    const UndercutPoint p = newtonUndercut(g, ui, 1, undercutStart(g.xmin[1] - g.x[1]));
    const double s = p.phi + p.psi;
    const double limitRatio = g.d[1] / g.db[1] - 2 * (g.hFfP[1] - g.x[1] * g.mn) / g.db[1];
    EXPECT_NEAR(limitRatio, p.u * std::cos(g.Alfat + s), 1e-12);
    EXPECT_NEAR(p.u, p.phi / std::sin(s), 1e-12);
    // acos(1 / u) is the pressure angle of the involute at the ratio u, so its tan minus itself
    // must equal psi.
    EXPECT_NEAR(std::tan(std::acos(1 / p.u)) - std::acos(1 / p.u), p.psi, 1e-12);
}

TEST(NewtonUndercut, AnUndefinedStartEndsWithAMessageAndKeepsItsValues) {
    GearPair g = testing::defaultPair();
    testing::setZeroShiftGeometry(g, 10, 40);
    testing::RecordingPort ui;
    undercutCheck(g, ui);
    // φ + ψ = 0 makes the trochoid equation divide by sin 0.
    const UndercutPoint p = newtonUndercut(g, ui, 1, {1.01, 0, 0});
    // The port also served undercutCheck, so a count of one shows that the check itself reported
    // nothing.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The undercut point of the pinion was not found by the Newton iteration - its last "
              "approximation is used.");
    // Exact comparison is intended: the start values must come back unchanged, not as NaN or a
    // partly updated step.
    EXPECT_EQ(p.u, 1.01);
    EXPECT_EQ(p.phi, 0);
}

} // namespace
} // namespace gearcap
