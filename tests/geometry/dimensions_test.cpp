// Face widths, moments of inertia, tooth heights and mesh stiffness.
#include <cmath>
#include <gtest/gtest.h>

#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"
#include "support/zero_shift_pair.h"

namespace gearcap {
namespace {

struct FaceWidthCase {
    const char* name;
    double b1, b2, db;
    double b, bwF1, bwF2;
};

class FaceWidthTest : public ::testing::TestWithParam<FaceWidthCase> {};

TEST_P(FaceWidthTest, OverlapAndBendingWidthsOfTheSixCases) {
    const FaceWidthCase& c = GetParam();
    GearPair g = testing::defaultPair();
    g.faceWidth[1] = c.b1;
    g.faceWidth[2] = c.b2;
    g.wheelOffset = c.db;
    faceWidths(g);
    EXPECT_DOUBLE_EQ(g.b, c.b);
    EXPECT_DOUBLE_EQ(g.bwF[1], c.bwF1);
    EXPECT_DOUBLE_EQ(g.bwF[2], c.bwF2);
    EXPECT_DOUBLE_EQ(g.bmin, std::min(c.bwF1, c.bwF2));
}

// mn = 4 throughout.
INSTANTIATE_TEST_SUITE_P(Cases, FaceWidthTest,
                         ::testing::Values(FaceWidthCase{"defaults", 60, 60, 0, 60, 60, 60},
                                           FaceWidthCase{"widerWheel", 60, 70, 0, 60, 60, 64},
                                           FaceWidthCase{"widerWheelShifted", 60, 70, 3, 57, 60, 61},
                                           FaceWidthCase{"widerPinionWithinOffset", 62, 60, 5, 57, 61, 60},
                                           FaceWidthCase{"widerPinionBeyondOffset", 80, 60, 5, 60, 68, 60},
                                           FaceWidthCase{"negativeOffsetWiderPinion", 60, 60, -5, 55, 59, 59},
                                           FaceWidthCase{"negativeOffsetWithinWheel", 60, 63, -5, 58, 60, 62},
                                           FaceWidthCase{"negativeOffsetInsideWheel", 60, 80, -5, 60, 60,
                                                         68}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Inertia, SolidPinionAndWebbedWheelOfTheDefaultPair) {
    GearPair g = testing::defaultPair();
    // Solid pinion: teeth ring 79/70 and a full disk of 70 mm, 60 mm wide.
    g.sd[1] = g.dh[1] = g.bs[1] = 0;
    g.sR[1] = 35;
    inertia(g);
    EXPECT_NEAR(g.J[1], 1796.4754, 1e-3);
    // Wheel: teeth ring 159/150, rim 150/40 and a bore of 40 with no web left.
    EXPECT_NEAR(g.J[2], 29360.1565, 1e-3);
}

TEST(Inertia, AnnulusCountsOnlyItsTeethRingAndRim) {
    GearPair g = testing::defaultPair(Gearing::Internal);
    inertia(g);
    // Diameters -152 (tip), -170 (root), -280 (rim) and 60 mm wide.
    EXPECT_NEAR(g.J[2], 252505.126, 1e-2);
}

TEST(Inertia, DirectInputKeepsTheEnteredValues) {
    GearPair g = testing::defaultPair();
    g.directJ = true;
    inertia(g);
    EXPECT_EQ(g.J[1], 20);
    EXPECT_EQ(g.J[2], 40);
}

// Masses by hand: volume of each ring pi/4 * width * (D^2 - d^2) in mm^3, times the density.
struct BodyMassCase {
    const char* name;
    void (*shape)(GearPair& g);
    int gear;
    double kilograms;
};

class BodyMassTest : public ::testing::TestWithParam<BodyMassCase> {};

TEST_P(BodyMassTest, RingsOfTheBodyTimesItsDensity) {
    const BodyMassCase& c = GetParam();
    GearPair g =
        testing::defaultPair(c.name == std::string("annulus") ? Gearing::Internal : Gearing::External);
    c.shape(g);
    EXPECT_NEAR(bodyMass(g, c.gear), c.kilograms, 1e-5);
}

void solidPinion(GearPair& g) {
    g.sd[1] = g.dh[1] = g.bs[1] = 0;
    g.sR[1] = 35;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BodyMassTest,
    ::testing::Values(
        // A full disk to the mean diameter (88 + 70) / 2 = 79 mm, 60 mm wide, steel 7830 kg/m³.
        BodyMassCase{"solidPinion", solidPinion, 1, 2.302805},
        BodyMassCase{"solidAluminiumPinion",
                     [](GearPair& g) {
                         solidPinion(g);
                         g.ro_steel[1] = 2700;
                     },
                     1, 0.794071},
        // Teeth ring and rim from 159 mm down to the bore of 40 mm.
        BodyMassCase{"boredWheel", [](GearPair&) {}, 2, 8.737817},
        // Teeth ring 159/150 and rim 150/110, 60 wide; web 110/60, 20 wide; hub 60/40, 60 wide.
        BodyMassCase{"webbedWheel",
                     [](GearPair& g) {
                         g.sR[2] = 20;
                         g.sd[2] = 10;
                         g.bs[2] = 20;
                     },
                     2, 6.646930},
        // Teeth ring from the mean diameter 161 mm to the root 170 mm, rim to 280 mm.
        BodyMassCase{"annulus", [](GearPair&) {}, 2, 19.363704}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToothHeights, RimMinimumsAreHalfATooth_AnnulusNeeds175Modules) {
    GearPair g = testing::defaultPair();
    testing::RecordingPort ui;
    contactRatios(g, ui);
    g.sR[2] = 4;
    toothHeightsAndRimMinimums(g);
    EXPECT_EQ(g.ht[1], 9);
    EXPECT_EQ(g.sRmin[1], 4.5);
    EXPECT_EQ(g.sRmin[2], 4.5);
    EXPECT_FALSE(g.sRTooSmall[1]);
    EXPECT_TRUE(g.sRTooSmall[2]);

    GearPair annulus = testing::defaultPair(Gearing::Internal);
    contactRatios(annulus, ui);
    toothHeightsAndRimMinimums(annulus);
    // From the effective tip -153.581 (limited to the pinion's root form circle) to the root -170.
    EXPECT_NEAR(annulus.ht[2], 8.209441, 1e-6);
    EXPECT_EQ(annulus.sRmin[2], 7);
}

TEST(MeshStiffness, DefaultPairHasTheHandCalculatedStiffness) {
    GearPair g = testing::defaultPair();
    testing::RecordingPort ui;
    meshStiffness(g, ui);
    // q' = 0.06145, c'th = 16.27, CB = 0.975, CR = 1; Ftjm KA / b = 1042 N/mm.
    EXPECT_NEAR(g.cPrime, 12.692575, 1e-6);
    EXPECT_NEAR(g.cgamaalfa, 18.739184, 1e-5);
    EXPECT_NEAR(g.cgamabeta, 15.928307, 1e-5);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(MeshStiffness, LightLoadReducesTheStiffness) {
    GearPair g = testing::defaultPair();
    g.Ftjm = 3000; // 50 N/mm
    testing::RecordingPort ui;
    meshStiffness(g, ui);
    EXPECT_NEAR(g.cPrime, 12.692575 * std::pow(0.5, 0.25), 1e-6);
}

TEST(MeshStiffness, SpurPairBelow12GetsTheFivePercentReduction) {
    GearPair g = testing::defaultPair();
    g.da[2] = 162.7541206; // Epsilonalfa = 1.1
    testing::RecordingPort ui;
    meshStiffness(g, ui);
    ASSERT_NEAR(g.Epsilonalfa, 1.1, 1e-7);
    EXPECT_NEAR(g.cgamaalfa, 12.692575 * 1.075 / 1.05, 1e-5);
}

TEST(MeshStiffness, BlankFactorOfAThinWebAndRim_ASolidGearCountsAsFull) {
    GearPair g = testing::defaultPair();
    g.fullPinion = true;
    g.bs[1] = 0; // a solid pinion has no web
    g.fullWheel = false;
    testing::RecordingPort ui;
    meshStiffness(g, ui);
    EXPECT_NEAR(g.cPrime, 12.692575, 1e-6);
    // bs2 / b2 = 0.2, sR2 / mn = 2: CR = 1 + ln 0.2 / (5 e^0.4) = 0.78423.
    g.bs[2] = 12;
    g.sR[2] = 8;
    meshStiffness(g, ui);
    EXPECT_NEAR(g.cPrime, 9.953927, 1e-6);
}

TEST(MeshStiffness, AnnulusCountsAsARackInTheSingleStiffness) {
    GearPair g = testing::defaultPair(Gearing::Internal);
    testing::RecordingPort ui;
    meshStiffness(g, ui);
    // q' = 0.04723 + 0.15551 / 20.
    EXPECT_NEAR(g.cPrime, 14.180400, 1e-6);
}

TEST(MeshStiffness, DirectInputKeepsCPrime_ANonPositiveFaceWidthStops) {
    GearPair g = testing::defaultPair();
    g.directC = true;
    g.cPrime = 14;
    testing::RecordingPort ui;
    meshStiffness(g, ui);
    EXPECT_EQ(g.cPrime, 14);
    EXPECT_NEAR(g.cgamaalfa, 14 * (0.75 * g.Epsilonalfa + 0.25), 1e-12);

    g.directC = false;
    g.b = 0;
    meshStiffness(g, ui);
    EXPECT_FALSE(g.calculationValid);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(g.cPrime, 14);
    EXPECT_TRUE(std::isfinite(g.cgamaalfa));
}

} // namespace
} // namespace gearcap
