// KHbeta from the contact pattern and the kinematic arrangement; KFbeta from KHbeta.
#include <cmath>
#include <gtest/gtest.h>

#include "factors/default_pair.h"
#include "factors/face_load_factor.h"

namespace gearcap {
namespace {

using testing::defaultPair;

// With b = 60 the expected values follow two branches that meet at bcal = b: 2 b / bcal up to
// there (120 / 40 = 3.0), and r / (r - 0.5) with r = bcal / b above it (r = 1.333 gives 1.333 /
// 0.833 = 1.6). A length of 0 gives 1.0 instead of a division by zero.
TEST(KHbetaFromBcal, ContactPatternLengthOnFaceWidthSixty) {
    const struct {
        double bcal;
        double KHbeta;
    } cases[] = {{40, 3.0}, {60, 2.0}, {80, 1.6}, {0, 1.0}, {120, 4.0 / 3}};
    for (const auto& c : cases) {
        GearPair g = defaultPair();
        g.bcal = c.bcal;
        // A start value that no row expects, so bcal = 0 passes only if 1.0 is really written.
        g.KHbeta = 7;
        KHbetaFromBcal(g);
        EXPECT_DOUBLE_EQ(g.KHbeta, c.KHbeta) << c.bcal;
    }
}

TEST(KHbetaFromArrangement, SoftAndHardGearsByArrangement) {
    // psi = cos(Beta) min(b1, b2) / (z1 mn); z1 mn = 80.
    const struct {
        int arrangement;
        double narrowerWidth;
        double hardness;
        double KHbeta;
    } cases[] = {
        {7, 16, 300, 0.998744},                       // psi 0.2: below 1 on soft gears
        {7, 16, 660, 1.0025},                         // hard: 1 + 0.0625 * 0.04
        {1, 40, 350, 1 + 0.385 * 0.5 + 0.125 * 0.25}, // H = 350 is still soft
        {1, 40, 351, 1 + 0.95 * 0.5 + 0.25 * 0.25},
        {4, 80, 200, 1 + 0.0385 + 0.0535},
        {6, 80, 600, 1 + 0.0271 + 0.0893},
    };
    for (const auto& c : cases) {
        GearPair g = defaultPair();
        g.z[1] = 20;
        g.mn = 4;
        g.faceWidth = {c.narrowerWidth, 100};
        // The first gear stays hard at 700, so the rows up to 350 show that one soft gear is
        // enough to select the soft coefficients.
        g.hardness = {700, c.hardness};
        g.kinematicArrangement = c.arrangement;
        KHbetaFromArrangement(g);
        EXPECT_NEAR(g.KHbeta, c.KHbeta, 1e-12) << c.arrangement << " " << c.hardness;
    }
}

TEST(KHbetaFromArrangement, NoArrangementKeepsKHbeta) {
    GearPair g = defaultPair();
    g.KHbeta = 1.7;
    g.kinematicArrangement = 0;
    KHbetaFromArrangement(g);
    EXPECT_EQ(g.KHbeta, 1.7);
}

TEST(KHbetaFromArrangement, HelixAngleNarrowsPsi) {
    GearPair g = defaultPair();
    g.z[1] = 20;
    g.mn = 4;
    // cos(Beta) = 0.5 turns the width ratio 80 / 80 into psi = 0.5; with the helix ignored, psi =
    // 1 would give 1.3671.
    g.Beta = std::acos(0.5);
    g.faceWidth = {80, 80};
    g.hardness = {300, 300};
    g.kinematicArrangement = 2;
    KHbetaFromArrangement(g);
    EXPECT_NEAR(g.KHbeta, 1 + 0.2064 * 0.5 + 0.1607 * 0.25, 1e-12);
}

TEST(KFbetaFromKHbeta, SmallWidthToHeightRatioCountsAsThree) {
    GearPair g = defaultPair();
    g.da = {88, 168};
    g.df = {72, 152}; // h = 8 for both
    g.bwF = {20, 32}; // r1 = 2.5, r2 = 4
    g.KHbeta = 1.5;
    KFbetaFromKHbeta(g);
    // The smaller ratio counts and is raised from 2.5 to 3: 1 / (1 + 1/3 + 1/9) = 9/13. Unraised,
    // it would give 1 / 1.56 = 0.641.
    EXPECT_NEAR(g.NF, 9.0 / 13, 1e-12);
    EXPECT_NEAR(g.KFbeta, 1.3241, 5e-5);
}

TEST(KFbetaFromKHbeta, DoubleHelicalGearHalvesTheWidth) {
    GearPair g = defaultPair();
    g.da = {88, -152}; // an internal wheel: its height by magnitude
    g.df = {70, -170};
    g.bwF = {60, 60}; // r = 60 / 9 = 6.67, halved 3.33
    // The factor scales b / h before the lower limit of 3 applies; 3.33 stays above it, so the
    // limit cannot hide a missing halving.
    g.doubleHelical = 0.5;
    g.KHbeta = 1.2;
    KFbetaFromKHbeta(g);
    EXPECT_NEAR(g.NF, 1 / (1 + 0.3 + 0.09), 1e-12);
    EXPECT_NEAR(g.KFbeta, std::pow(1.2, 1 / 1.39), 1e-12);
}

TEST(KFbetaFromKHbeta, DirectKFbetaKeepsEverything) {
    GearPair g = defaultPair();
    g.directKFbeta = true;
    g.KFbeta = 1.25;
    // NF and KHbeta do not match KFbeta (1.8^0.5 = 1.34), so a recalculation by either function
    // would show.
    g.NF = 0.5;
    g.KHbeta = 1.8;
    g.p = 3;
    g.KHbetaLevel.fill(1.8);
    g.KFbetaLevel.fill(1.1);
    KFbetaFromKHbeta(g);
    KFbetaOfLevels(g);
    EXPECT_EQ(g.KFbeta, 1.25);
    EXPECT_EQ(g.NF, 0.5);
    EXPECT_EQ(g.KFbetaLevel[1], 1.1);
}

TEST(KFbetaOfLevels, EveryLevelUpToPFromItsKHbeta) {
    GearPair g = defaultPair();
    g.da = {88, 168};
    g.df = {72, 152};
    g.faceWidth = {20, 32}; // the face widths give bwF1 = 20, bwF2 = 24: r = 3 either way
    g.bwF = {20, 32};       // NF = 9/13
    g.p = 2;
    g.KHbetaLevel[1] = 1.5;
    // KHbeta = 1 stays exactly 1 under any exponent, hence the exact comparison below.
    g.KHbetaLevel[2] = 1.0;
    g.KHbetaLevel[3] = 1.5;
    g.KFbetaLevel.fill(7);
    KFbetaOfLevels(g);
    EXPECT_NEAR(g.KFbetaLevel[1], 1.3241, 5e-5);
    EXPECT_EQ(g.KFbetaLevel[2], 1.0);
    EXPECT_EQ(g.KFbetaLevel[3], 7); // beyond p
}

TEST(CopyGivenKHbeta, LevelsAndEquivalentLoadTakeTheValue) {
    GearPair g = defaultPair();
    g.KHbeta = 1.35;
    copyGivenKHbeta(g);
    EXPECT_EQ(g.KHbetaLevel[1], 1.35);
    EXPECT_EQ(g.KHbetaLevel[20], 1.35);
    EXPECT_EQ(g.KHbetaekv, 1.35);
}

} // namespace
} // namespace gearcap
