// Equivalent stresses of a spectrum by Miner's and Haibach's hypotheses (ISO 6336-6), with the
// pitting courses and the static limit. The level stresses 250, 350, 450 MPa (rising) carry
// 4e6, 1e6, 1e5 cycles on a course of sigma_ref 300 MPa at the knee 3e6, q 6.2, q_ 11.2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "loading/equivalent_stress.h"

namespace gearcap {
namespace {

SNCourse course() {
    return {300, 1000, 3e6, 6.2, 11.2, false, 0, 0};
}

LevelLoading threeLevels(double low = 250, double middle = 350, double high = 450) {
    LevelLoading levels;
    levels.p = 3;
    levels.sigma[1] = low;
    levels.sigma[2] = middle;
    levels.sigma[3] = high;
    levels.Nr[1] = 4e6;
    levels.Nr[2] = 1e6;
    levels.Nr[3] = 1e5;
    levels.Ncum[3] = 1e5;
    levels.Ncum[2] = 1.1e6;
    levels.Ncum[1] = 5.1e6;
    return levels;
}

TEST(MinerEquivalentStress, LevelsBelowTheKneeStressDoNoDamage) {
    const EquivalentStress eq = minerEquivalentStress(course(), threeLevels());
    EXPECT_EQ(eq.damages[1], 0);
    EXPECT_NEAR(eq.damages[2], 0.8669, 1e-4); // 1e6 / (3e6 (300/350)^6.2)
    EXPECT_NEAR(eq.damages[3], 0.4118, 1e-4); // 1e5 / (3e6 (300/450)^6.2)
    EXPECT_NEAR(eq.D, 1.2786, 1e-4);
    EXPECT_DOUBLE_EQ(eq.Neq, 1.1e6);       // the cycles of the levels at or above sigma_ref
    EXPECT_NEAR(eq.sigmaEq, 366.96, 0.01); // 300 (3e6 D / 1.1e6)^(1/6.2)
}

TEST(MinerEquivalentStress, EveryLevelBelowTheKneeStress) {
    const EquivalentStress eq = minerEquivalentStress(course(), threeLevels(100, 150, 299.9));
    EXPECT_EQ(eq.D, 0);
    EXPECT_EQ(eq.sigmaEq, 0);
    EXPECT_DOUBLE_EQ(eq.Neq, 4e6); // the cycles of the lowest level
}

TEST(HaibachEquivalentStress, LevelsBelowTheKneeStressDamageOnTheFlatterLine) {
    const EquivalentStress eq = haibachEquivalentStress(course(), threeLevels());
    EXPECT_NEAR(eq.damages[1], 0.1730, 1e-4); // 4e6 / (3e6 (300/250)^11.2)
    EXPECT_NEAR(eq.damages[2], 0.8669, 1e-4);
    EXPECT_NEAR(eq.D, 1.4517, 1e-4);
    // Ntot / D = 3.51e6 cycles lies beyond the knee: q_ gives the stress.
    EXPECT_NEAR(eq.sigmaEq, 295.80, 0.01);
    EXPECT_DOUBLE_EQ(eq.Neq, 5.1e6);
}

TEST(HaibachEquivalentStress, DamageReachedBeforeTheKneeUsesQ) {
    // The same levels at 1.5 times the stress: Ntot / D below the knee.
    const EquivalentStress eq = haibachEquivalentStress(course(), threeLevels(375, 525, 675));
    ASSERT_LT(5.1e6 / eq.D, 3e6);
    EXPECT_NEAR(eq.sigmaEq, 300 * std::pow(3e6 * eq.D / 5.1e6, 1 / 6.2), 1e-9);
    EXPECT_GT(eq.sigmaEq, 300);
}

TEST(HaibachEquivalentStress, NoStressNoDamage) {
    const EquivalentStress eq = haibachEquivalentStress(course(), threeLevels(0, 0, 0));
    EXPECT_EQ(eq.D, 0);
    EXPECT_EQ(eq.sigmaEq, 0);
    EXPECT_EQ(eq.Neq, 0);
}

struct StaticLimitCase {
    const char* name;
    bool haibach;
    double sigmaStat;
    double sigmaEq;
};

const StaticLimitCase kStaticLimits[] = {
    {"MinerAtTheLimit", false, 450, 450},
    {"MinerBelowTheLimit", false, 450.01, 366.958},
    {"HaibachAtTheLimit", true, 450, 450},
    {"HaibachAboveTheLimit", true, 400, 450},
    {"HaibachBelowTheLimit", true, 450.01, 295.799},
};

class StaticLimit : public ::testing::TestWithParam<StaticLimitCase> {};

TEST_P(StaticLimit, HighestLevelAtTheStaticLimitGovernsAlone) {
    const StaticLimitCase& c = GetParam();
    SNCourse sn = course();
    sn.sigmaStat = c.sigmaStat;
    const EquivalentStress eq =
        c.haibach ? haibachEquivalentStress(sn, threeLevels()) : minerEquivalentStress(sn, threeLevels());
    EXPECT_NEAR(eq.sigmaEq, c.sigmaEq, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(EquivalentStress, StaticLimit, ::testing::ValuesIn(kStaticLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// A contact course with some pitting permissible: knee 5e7 at 300 MPa, qpit 5 up to 10^7 cycles
// (sigma_pit = 300 5^(1/5) = 413.92 MPa), then q 6.2; q_ 11.
SNCourse pittingCourse() {
    return {300, 1000, 5e7, 6.2, 11, true, 300 * std::pow(5.0, 0.2), 5};
}

TEST(MinerEquivalentStress, PittingCourse) {
    const EquivalentStress eq = minerEquivalentStress(pittingCourse(), threeLevels());
    EXPECT_EQ(eq.damages[1], 0);
    EXPECT_NEAR(eq.damages[2], 0.0432279, 1e-7); // 1e6 / (5e7 (300/350)^5)
    EXPECT_NEAR(eq.damages[3], 0.0167897, 1e-7); // 1e5 / (1e7 (413.92/450)^6.2)
    // 413.92 (1e7 D / 1.1e6)^(1/6.2) = 375.4 lies below sigma_pit: the qpit line gives the stress.
    EXPECT_NEAR(eq.sigmaEq, 366.6844, 1e-4);
}

TEST(HaibachEquivalentStress, PittingCourseFallsToTheLineOfTheStressBelowTheKnee) {
    const EquivalentStress eq = haibachEquivalentStress(pittingCourse(), threeLevels());
    EXPECT_NEAR(eq.damages[1], 0.0107670, 1e-7); // 4e6 / (5e7 (300/250)^11)
    // 301.0 below sigma_pit, then 278.9 below sigma_ref: 300 (5e7 D / 5.1e6)^(1/11).
    EXPECT_NEAR(eq.sigmaEq, 290.2001, 1e-4);
}

} // namespace
} // namespace gearcap
