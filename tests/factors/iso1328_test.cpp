// Allowable deviations of ISO 1328-1 (2013) and their rounding.
#include <cmath>
#include <gtest/gtest.h>

#include "factors/iso1328.h"

namespace gearcap {
namespace {

struct RoundingCase {
    double computed;
    double rounded;
};

// Between 5 and 10 the value is doubled, rounded and halved: 7.74 gives 15.48, then 15, then 7.5.
// Ties go up (7.25 to 7.5, 10.5 to 11), and a negative input is rounded by its magnitude.
TEST(Iso1328Rounding, WholeMicronsAboveTenHalvesFromFiveToTenTenthsBelowFive) {
    const RoundingCase cases[] = {
        {8.0, 8.0},   {7.74, 7.5}, {7.76, 8.0}, {7.25, 7.5}, {6.68, 6.5}, {10.0, 10.0}, {10.4, 10.0},
        {10.5, 11.0}, {5.0, 5.0},  {4.26, 4.3}, {4.24, 4.2}, {1.67, 1.7}, {-7.76, 8.0},
    };
    for (const RoundingCase& c : cases)
        EXPECT_DOUBLE_EQ(roundTolerance(c.computed), c.rounded) << c.computed;
}

struct ToleranceCase {
    const char* name;
    double value;
    double expected;
};

// The grade step is 1 at grade 5, so those rows check the bare formula: fp = 0.001 * 80 + 0.4 * 4
// + 5 = 6.68. Grade 11 multiplies by sqrt(2)^6 = 8 and grade 1 divides by 4. An internal wheel has
// a negative d and must get the tolerance of the same positive diameter.
TEST(Iso1328Tolerances, FormulasOfTheStandardByGrade) {
    // ISO 1328-1:2013 eqs. 4 (fp), 7 (ffalfa), 10 (fHbeta), with the step sqrt(2)^(A-5).
    const ToleranceCase cases[] = {
        {"fp grade 5, mn 4, d 80", singlePitchTolerance(5, 4, 80), 6.68},
        {"fp grade 8, mn 4, d 80", singlePitchTolerance(8, 4, 80), 6.68 * 2 * std::sqrt(2.0)},
        {"fp grade 11, mn 4, d 80", singlePitchTolerance(11, 4, 80), 6.68 * 8},
        {"fp grade 1, mn 4, d 80", singlePitchTolerance(1, 4, 80), 6.68 / 4},
        {"fp internal wheel d -400", singlePitchTolerance(6, 4, -400), singlePitchTolerance(6, 4, 400)},
        {"ffalfa grade 5, mn 4", profileFormTolerance(5, 4), 7.2},
        {"ffalfa grade 7, mn 10", profileFormTolerance(7, 10), 10.5 * 2},
        {"fHbeta grade 5, b 100, d 400", helixSlopeTolerance(5, 100, 400), 1 + 3.5 + 4},
        {"fHbeta internal wheel", helixSlopeTolerance(8, 60, -400), helixSlopeTolerance(8, 60, 400)},
    };
    for (const ToleranceCase& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-12) << c.name;
}

// These values lie above 10, so they round to whole microns; only the helix slope differs between
// the gears, as 20.25 and 20.77 fall on either side of 20.5.
TEST(Iso1328Tolerances, DefaultPairGivesTheDataSetsStartValues) {
    // Grade 8, mn 4, d 80 / 160, b 60: fp 18.89 / 19.12, ffalfa 20.36, fHbeta 20.25 / 20.77.
    EXPECT_EQ(roundTolerance(singlePitchTolerance(8, 4, 80)), 19);
    EXPECT_EQ(roundTolerance(singlePitchTolerance(8, 4, 160)), 19);
    EXPECT_EQ(roundTolerance(profileFormTolerance(8, 4)), 20);
    EXPECT_EQ(roundTolerance(helixSlopeTolerance(8, 60, 80)), 20);
    EXPECT_EQ(roundTolerance(helixSlopeTolerance(8, 60, 160)), 21);
}

} // namespace
} // namespace gearcap
