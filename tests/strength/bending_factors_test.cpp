// The bending factors in the order of the run, with the rim thickness, helix and deep tooth factors.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "base/angles.h"
#include "strength/bending_factors.h"
#include "strength/rim_thickness_factor.h"
#include "strength_pairs.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::externalPair;
using testing::internalPair;
using testing::RecordingPort;

// Sections, form and stress correction factors of the default pair by hand (see the form factor and
// stress correction tests); the sections carry the tolerance of the Teta search.
constexpr double kTolerance = 2e-4;

TEST(BendingFactors, DefaultPairEndToEnd) {
    GearPair g = externalPair();
    RecordingPort ui;
    testing::runStage(g, ui, bendingFactors);
    EXPECT_TRUE(g.calculationValid);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(g.fepsilon, 1.0);
    EXPECT_NEAR(g.YF[1], 1.593351, kTolerance);
    EXPECT_NEAR(g.YF[2], 1.384065, kTolerance);
    EXPECT_NEAR(g.YS[1], 1.815975, kTolerance);
    EXPECT_NEAR(g.YS[2], 1.975169, kTolerance);
    EXPECT_EQ(g.YSg[1], g.YS[1]);
    EXPECT_EQ(g.YSg[2], g.YS[2]);
    // sR / ht = 35 / 9 and 55 / 9: thick rims.
    EXPECT_EQ(g.YB[1], 1.0);
    EXPECT_EQ(g.YB[2], 1.0);
    EXPECT_NEAR(g.ht[1], 9, 1e-9);
    EXPECT_NEAR(g.ht[2], 9, 1e-9);
    EXPECT_EQ(g.Ybeta, 1.0);
    EXPECT_EQ(g.YDT, 1.0);
}

TEST(BendingFactors, InternalPairReportsTheSmallFilletOfTheSharpCutterAndGoesOn) {
    GearPair g = internalPair(2.150020);
    RecordingPort ui;
    testing::runStage(g, ui, bendingFactors);
    EXPECT_TRUE(g.calculationValid);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("For this wheel is  qs = 17.656"), std::string::npos);
    EXPECT_EQ(g.fepsilon, 0.7);
    EXPECT_NEAR(g.YF[2], 0.597741, kTolerance);
    EXPECT_NEAR(g.YS[2], 5.795882, 1e-3);
    // sR2 / mn = 55 / 4 is beyond the thin rim range of an annulus.
    EXPECT_EQ(g.YB[2], 1.0);
}

TEST(BendingFactors, DirectlyEnteredFactorsAreKept) {
    GearPair g = externalPair();
    g.directYF[2] = true;
    g.YF[2] = 2.3;
    g.directYS[1] = true;
    g.YS[1] = 1.7;
    g.directYSg[2] = true;
    g.YSg[2] = 2.5;
    RecordingPort ui;
    testing::runStage(g, ui, bendingFactors);
    EXPECT_EQ(g.YF[2], 2.3);
    EXPECT_EQ(g.YS[1], 1.7);
    EXPECT_EQ(g.YSg[2], 2.5);
    // The others are computed: YSg1 from the entered YS1, YS2 from the wheel's section.
    EXPECT_EQ(g.YSg[1], 1.7);
    EXPECT_NEAR(g.YS[2], 1.975169, kTolerance);
    EXPECT_NEAR(g.sFn[2], 8.520954, kTolerance);
}

TEST(BendingFactors, SequenceEndsWhereTheRunStops) {
    GearPair g = externalPair();
    g.xE[1] = 3; // no Teta for the pinion
    g.Ybeta = 0.9;
    RecordingPort ui;
    testing::runStage(g, ui, bendingFactors);
    EXPECT_FALSE(g.calculationValid);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(g.YF[2], 1.0);
    EXPECT_EQ(g.YS[1], 1.0);
    // Ybeta is the first factor of the sequence: formed before the form factors stop it.
    EXPECT_EQ(g.Ybeta, 1.0);
}

// YF1 entered in the Other factors dialog of the stop: the sequence goes on from the wheel's form
// factor, as if it had not stopped (the wheel's values are those of the hand calculation).
TEST(BendingFactors, SequenceGoesOnAfterTheFactorEnteredInTheDialogOfTheStop) {
    GearPair g = externalPair();
    g.xE[1] = 3; // no Teta for the pinion
    RecordingPort ui;
    ui.inDialog = [&](DialogId) {
        g.directYF[1] = true;
        g.YF[1] = 2.1;
    };
    EXPECT_TRUE(testing::runStage(g, ui, bendingFactors));
    // The stop, then the pinion's YS from the substitute section (sFn1 was never formed: qs = 0).
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[0].text.find("auxiliary angle Teta"), std::string::npos);
    EXPECT_NE(ui.messages[1].text.find("Therefore YS1 can not be calculated"), std::string::npos);
    EXPECT_EQ(g.YF[1], 2.1);
    EXPECT_NEAR(g.YF[2], 1.384065, kTolerance);
    EXPECT_NEAR(g.YS[2], 1.975169, kTolerance);
    EXPECT_EQ(g.YDT, 1.0);
}

struct RimCase {
    const char* name;
    bool internal;
    int gear;
    double sR, YB;
};

void PrintTo(const RimCase& c, std::ostream* os) {
    *os << c.name;
}

// ht = (88 - 70) / 2 = (168 - 150) / 2 = 9 mm; mn = 4.
const RimCase kRimCases[] = {
    {"PinionRatio04", false, 1, 3.6, 1.0},
    {"PinionRatio05", false, 1, 4.5, 1.0},
    {"PinionRatio07", false, 1, 6.3, 1.6 * std::log(2.242 / 0.7)},
    {"PinionRatio10", false, 1, 9, 1.6 * std::log(2.242)},
    {"PinionRatio12", false, 1, 10.8, 1.0},
    {"WheelRatio10", false, 2, 9, 1.6 * std::log(2.242)},
    {"AnnulusRatio175", true, 2, 7, 1.0},
    {"AnnulusRatio2", true, 2, 8, 1.15 * std::log(8.324 / 2)},
    {"AnnulusRatio3", true, 2, 12, 1.15 * std::log(8.324 / 3)},
    {"AnnulusRatio35", true, 2, 14, 1.0},
};

class RimThickness : public ::testing::TestWithParam<RimCase> {};

TEST_P(RimThickness, FollowsTheRimRatio) {
    const RimCase& c = GetParam();
    GearPair g = c.internal ? internalPair(2.150020) : externalPair();
    // Exactly, for the limits of the ranges (the geometry gives them to about 1e-10 mm).
    g.df = {70, 150};
    g.daEffective = {88, 168};
    g.sR[c.gear] = c.sR;
    rimThicknessFactors(g);
    EXPECT_NEAR(g.YB[c.gear], c.YB, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(BendingFactors, RimThickness, ::testing::ValuesIn(kRimCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct HelixCase {
    const char* name;
    double BetaDegrees, Epsilonbeta, Ybeta;
};

void PrintTo(const HelixCase& c, std::ostream* os) {
    *os << c.name;
}

// Ybeta = (1 - Epsilonbeta Beta / 120°) / cos³ Beta with Epsilonbeta <= 1 and Beta <= 30° in the bracket.
const HelixCase kHelixCases[] = {
    {"Spur", 0, 0, 1.0},
    {"Beta20Overlap05", 20, 0.5, (1 - 0.5 * 20 / 120.0) / std::pow(std::cos(degToRad(20)), 3)},
    {"Beta10OverlapLimitedTo1", 10, 2.0, (1 - 10 / 120.0) / std::pow(std::cos(degToRad(10)), 3)},
    {"Beta35LimitedTo30", 35, 1.4, (1 - 30 / 120.0) / std::pow(std::cos(degToRad(35)), 3)},
};

class HelixAngleFactor : public ::testing::TestWithParam<HelixCase> {};

TEST_P(HelixAngleFactor, LimitsBetaAndOverlap) {
    const HelixCase& c = GetParam();
    EXPECT_NEAR(helixAngleFactor(degToRad(c.BetaDegrees), c.Epsilonbeta), c.Ybeta, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(BendingFactors, HelixAngleFactor, ::testing::ValuesIn(kHelixCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DeepToothCase {
    const char* name;
    int IT1, IT2;
    double Epsilonalfan, YDT;
};

void PrintTo(const DeepToothCase& c, std::ostream* os) {
    *os << c.name;
}

const DeepToothCase kDeepToothCases[] = {
    {"Grade4At205", 4, 4, 2.05, 1.0},
    {"Grade4At23", 4, 4, 2.3, 2.366 - 0.666 * 2.3},
    {"Grade3At25", 3, 4, 2.5, 2.366 - 0.666 * 2.5},
    {"Grade4Above25", 4, 4, 2.6, 0.7},
    {"PinionGrade5", 5, 4, 2.6, 1.0},
    {"WheelGrade5", 4, 5, 2.3, 1.0},
};

class DeepToothFactor : public ::testing::TestWithParam<DeepToothCase> {};

TEST_P(DeepToothFactor, NeedsHighAccuracyAndHighContactRatio) {
    const DeepToothCase& c = GetParam();
    EXPECT_NEAR(deepToothFactor(c.IT1, c.IT2, c.Epsilonalfan), c.YDT, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(BendingFactors, DeepToothFactor, ::testing::ValuesIn(kDeepToothCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
