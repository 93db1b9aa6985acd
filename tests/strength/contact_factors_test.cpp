// Contact factors: ZE, ZH, Zepsilon, Zbeta and the single pair factors ZB, ZD with M1, M2.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "base/angles.h"
#include "geometry/contact_ratios.h"
#include "strength/contact_factors.h"
#include "strength/single_pair_factors.h"
#include "strength_pairs.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::externalPair;
using testing::internalPair;
using testing::RecordingPort;

// Runs the whole stage on the unmodified external pair; the later tests change single inputs of
// this pair, so they rest on these values.
TEST(ContactFactors, DefaultPairMatchesTheStandard) {
    GearPair g = externalPair();
    RecordingPort ui;
    testing::runStage(g, ui, contactFactors);
    EXPECT_TRUE(g.calculationValid);
    EXPECT_TRUE(ui.messages.empty());
    // ISO 6336-2: ZE = 189.8 for steel on steel, ZH = 2.495 for a 20° spur pair without shift.
    EXPECT_NEAR(g.ZE, 189.8117, 1e-4);
    // With no shift the working angle equals the 20° pressure angle, so ZH reduces to sqrt(2 /
    // (cos 20° sin 20°)) = sqrt(2 / 0.321394).
    EXPECT_NEAR(g.ZH, 2.494573, 1e-6);
    EXPECT_NEAR(g.Zepsilon, std::sqrt((4 - 1.635186) / 3), 1e-9);
    EXPECT_EQ(g.Zbeta, 1.0);
    // M1 = tan 20° / sqrt((0.60846 - 0.31416) (0.54046 - 0.63519 * 0.15708)).
    EXPECT_NEAR(g.M[1], 1.062339, 1e-6);
    EXPECT_NEAR(g.ZB, 1.062339, 1e-6);
    // M2 lies below 1, so it is stored as it is while ZD is raised to 1; M1 lies above 1 and
    // passes into ZB unchanged.
    EXPECT_NEAR(g.M[2], 0.973966, 1e-6);
    EXPECT_EQ(g.ZD, 1.0);
}

TEST(ContactFactors, InternalPairHasNoWheelFactor) {
    GearPair g = internalPair(2.150020);
    // ZD and M2 start from values other than 1, so the test fails if the stage merely skips the
    // annulus and leaves earlier results in place.
    g.ZD = 1.4;
    g.M[2] = 0.8;
    RecordingPort ui;
    testing::runStage(g, ui, contactFactors);
    EXPECT_EQ(g.ZD, 1.0);
    EXPECT_EQ(g.M[2], 1.0);
    // P1 = (0.60846 - 0.31416) (0.14846 + 1.15002 * 0.15708) with the annulus' negative z2.
    EXPECT_NEAR(g.M[1], 1.169287, 1e-6);
    EXPECT_NEAR(g.ZB, 1.169287, 1e-6);
}

TEST(ContactFactors, HelixFactor) {
    GearPair g = externalPair();
    // Only Beta changes; the contact ratios keep their spur values, so Zbeta is the one result
    // checked here. It comes to about 1.0175, a factor above 1.
    g.Beta = degToRad(15);
    RecordingPort ui;
    testing::runStage(g, ui, contactFactors);
    EXPECT_NEAR(g.Zbeta, 1 / std::sqrt(std::cos(degToRad(15))), 1e-12);
}

TEST(ContactFactors, DirectlyEnteredSinglePairFactorsAreKept) {
    GearPair g = externalPair();
    g.directZB = true;
    g.ZB = 1.3;
    g.directZD = true;
    g.ZD = 1.25;
    RecordingPort ui;
    testing::runStage(g, ui, contactFactors);
    EXPECT_EQ(g.ZB, 1.3);
    EXPECT_EQ(g.ZD, 1.25);
    // A computed M1 would be 1.062339 for this pair, so the 1.0 shows that the direct input skips
    // the calculation and not just the storing of ZB.
    EXPECT_EQ(g.M[1], 1.0); // not computed
}

TEST(ContactFactors, TipNearTheBaseCircleGivesM1OfOne) {
    // sqrt(78.5² / 75.175² - 1) = 0.3007 < 2 pi / 20: P1 < 0.
    GearPair g = externalPair();
    g.da[1] = 78.5;
    // Called without the stage, so only the pinion's factor is formed. P1 is about -0.013 times a
    // positive bracket, and its square root would be NaN; M1 falls back to 1 instead.
    pinionSinglePairFactor(g, std::tan(g.Alfawt), tipInterferences(g));
    EXPECT_EQ(g.M[1], 1.0);
    EXPECT_EQ(g.ZB, 1.0);
}

struct ZepsilonCase {
    const char* name;
    double Epsilonalfa, Epsilonbeta, Zepsilon;
};

// GoogleTest finds this overload through the namespace of the type and prints the case name in
// failure output instead of the raw bytes of the struct.
void PrintTo(const ZepsilonCase& c, std::ostream* os) {
    *os << c.name;
}

// At Epsilonalfa = 3 the partial overlap rule gives (1 - 0.5) / 3 + 0.5 / 3 = 1 / 3, the same as 1
// / Epsilonalfa, so the rules join without a step. At 3.2 they differ: 0.551 by the partial rule
// against the expected 0.559.
const ZepsilonCase kZepsilonCases[] = {
    {"Spur", 1.635186, 0, std::sqrt((4 - 1.635186) / 3)},
    {"PartialOverlap", 1.6, 0.8, std::sqrt(2.4 * 0.2 / 3 + 0.8 / 1.6)},
    {"PartialOverlapAtEpsilonalfa3", 3.0, 0.5, std::sqrt(0.5 / 3 + 0.5 / 3)},
    {"PartialOverlapAboveEpsilonalfa3", 3.2, 0.8, std::sqrt(1 / 3.2)},
    {"FullOverlap", 1.6, 1.2, std::sqrt(1 / 1.6)},
};

class ZepsilonRule : public ::testing::TestWithParam<ZepsilonCase> {};

TEST_P(ZepsilonRule, FollowsItsThreeCases) {
    const ZepsilonCase& c = GetParam();
    EXPECT_NEAR(contactRatioFactor(c.Epsilonalfa, c.Epsilonbeta), c.Zepsilon, 1e-12);
}

// The generator's result becomes part of the test name, so case names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(ContactFactors, ZepsilonRule, ::testing::ValuesIn(kZepsilonCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SinglePairCase {
    const char* name;
    double BetaDegrees, Epsilonalfa, Epsilonbeta, fZCa, M, previous, Z;
};

void PrintTo(const SinglePairCase& c, std::ostream* os) {
    *os << c.name;
}

// Between spur (M, at least 1) and full overlap (sqrt(fZCa)) the factor is interpolated by
// Epsilonbeta: M = 1.2 and fZCa = 1 at half overlap give 1.1. M is raised to 1 before
// interpolating, so 0.9 with fZCa = 1.2 gives about 1.048. Epsilonalfa <= 1 takes precedence over
// full overlap: 1.35 is kept although sqrt(1.2) is 1.095.
const SinglePairCase kSinglePairCases[] = {
    {"SpurWithMBelow1", 0, 1.6, 0, 1.2, 0.97, 1.5, 1.0},
    {"SpurWithM115", 0, 1.6, 0, 1.2, 1.15, 1.0, 1.15},
    {"FullOverlapTipRelief120", 20, 1.5, 1.2, 1.2, 1.15, 1.0, std::sqrt(1.2)},
    {"FullOverlapNoTipRelief", 20, 1.5, 1.2, 1.0, 1.15, 1.3, 1.0},
    {"HalfOverlapWithM12", 10, 1.5, 0.5, 1.0, 1.2, 1.0, 1.2 + 0.5 * (1 - 1.2)},
    {"HalfOverlapWithMBelow1", 10, 1.5, 0.5, 1.2, 0.9, 1.0, 1 + 0.5 * (std::sqrt(1.2) - 1)},
    // Epsilonalfa <= 1 (large overlap): the previous value, at least 1.
    {"NoTransverseOverlapKeepsThePrevious", 30, 0.9, 2.5, 1.2, 1.3, 1.35, 1.35},
    {"NoTransverseOverlapRaisesTo1", 30, 0.9, 2.5, 1.2, 1.3, 0.8, 1.0},
};

class SinglePairFactor : public ::testing::TestWithParam<SinglePairCase> {};

TEST_P(SinglePairFactor, FollowsStepsAToD) {
    const SinglePairCase& c = GetParam();
    GearPair g = externalPair();
    g.Beta = degToRad(c.BetaDegrees);
    g.Epsilonalfa = c.Epsilonalfa;
    g.Epsilonbeta = c.Epsilonbeta;
    g.fZCa = c.fZCa;
    EXPECT_NEAR(singlePairFactor(g, c.M, c.previous), c.Z, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ContactFactors, SinglePairFactor, ::testing::ValuesIn(kSinglePairCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
    const char* name;
    // A plain function pointer, so the set-up lambdas can't capture anything; they change only the
    // pair passed in.
    void (*setUp)(GearPair&);
    std::vector<std::string> messages;
    DialogId dialog;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

const StopCase kStopCases[] = {
    {"RightWorkingAngle",
     [](GearPair& g) { g.Alfawt = kPi / 2; },
     {"Invalid argument for tangent, impossible gearing parameters",
      "The working pressure angle Alfawt = 90.0000 deg gives no zone factor ZH.\r\rChange gears geometry."},
     DialogId::Geometry},
    {"ZeroWorkingAngle",
     [](GearPair& g) { g.Alfawt = 0; },
     {"The working pressure angle Alfawt = 0.0000 deg gives no zone factor ZH.\r\rChange gears geometry."},
     DialogId::Geometry},
    {"PoissonRatiosOfOne",
     [](GearPair& g) {
         // 1 - Ny² is 0 for both gears, so the sum that ZE divides by vanishes whatever the
         // elastic moduli are.
         g.Ny = {1, 1};
     },
     {"The elasticity factor ZE can not be calculated: (1 - Ny1^2)/E1 + (1 - Ny2^2)/E2 must be greater than "
      "0.\r\rChange the material parameters."},
     DialogId::Materials},
    {"NoTransverseContactWithFullOverlap",
     [](GearPair& g) {
         // Full overlap matters here: the spur rule would still give a finite sqrt(4 / 3) at
         // Epsilonalfa = 0, while sqrt(1 / Epsilonalfa) has no finite value.
         g.Epsilonalfa = 0;
         g.Epsilonbeta = 1.5;
     },
     {"The contact ratio factor Zepsilon can not be calculated: Epsilonalfa = 0.000 must be greater than "
      "0.\r\rChange gears geometry."},
     DialogId::Geometry},
};

class ContactFactorStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(ContactFactorStop, StopsTheRunInsteadOfAnUnusableFactor) {
    const StopCase& c = GetParam();
    // Both entry points must stop alike, so each gets a fresh pair and port; results of the first
    // can't reach the second.
    for (auto operation : {contactFactors, basicContactFactors}) {
        GearPair g = externalPair();
        c.setUp(g);
        // Finite starting values make the last check meaningful: it fails only if the stage itself
        // stores an infinity or NaN before stopping.
        g.ZH = g.ZE = g.Zepsilon = 1.1;
        RecordingPort ui;
        testing::runStage(g, ui, operation);
        EXPECT_FALSE(g.calculationValid);
        // Compares the complete list in order, so a further message after the stop fails the test
        // as well.
        EXPECT_EQ(ui.messageTexts(), c.messages);
        ASSERT_EQ(ui.dialogs.size(), 1u);
        EXPECT_EQ(ui.dialogs[0].dialog, c.dialog);
        EXPECT_TRUE(std::isfinite(g.ZH) && std::isfinite(g.ZE) && std::isfinite(g.Zepsilon));
    }
}

INSTANTIATE_TEST_SUITE_P(ContactFactors, ContactFactorStop, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
