// Permissible bending stress: relative factors, stress limits, the stopping check and the life
// factor in every range of the S-N course.
#include <gtest/gtest.h>

#include <cmath>

#include "materials/material_kinds.h"
#include "run/defaults.h"
#include "strength/bending_relative_factors.h"
#include "strength/life_cycles.h"
#include "strength/permissible_stresses.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

// Starting state for the bending tests. GoogleTest builds a new fixture object for each test, so
// factors, flags and recorded messages set in one test don't reach the next.
class PermissibleBending : public ::testing::Test {
  protected:
    void SetUp() override {
        programStart(g, ui);
        // The worked numbers below rest on these two values: qs = 2 gives χ* = 0.2·(1 + 2·2) = 1
        // and YS = 2 gives the case-hardened static factor 0.44·2 + 0.12 = 1. Changing them shifts
        // the expected results.
        for (int gear : {1, 2}) {
            g.qs[gear] = 2.0;
            g.YS[gear] = 2.0;
        }
    }
    testing::RecordingPort ui;
    GearPair g;
};

TEST_F(PermissibleBending, CaseHardenedPinionReachesTheStaticLimitOf2500) {
    g.SigmaFlim[1] = 500;
    g.RzF[1] = 10;
    testing::runStage(g, ui, permissibleBendingStresses);
    ASSERT_TRUE(g.calculationValid);
    EXPECT_DOUBLE_EQ(g.YNstat[1], 2.5);
    EXPECT_NEAR(g.YdeltarelTst[1], 1.0, 1e-12); // 0.44·2 + 0.12
    EXPECT_NEAR(g.YRrelTref[1], 1.674 - 0.529 * std::pow(11.0, 0.1), 1e-12);
    EXPECT_EQ(g.YXref[1], 1);
    // 500·2·2.5·1.0 = 2500: the stress number, the doubling also seen in SigmaFPref, YNstat and
    // the static notch factor.
    EXPECT_NEAR(g.SigmaFPstat[1], 2500, 1e-9);
    // ρ′ = 0.003, χ* = 0.2·(1 + 2·2) = 1: (1 + √0.003) / (1 + √0.0036)
    EXPECT_NEAR(g.YdeltarelTref[1], (1 + std::sqrt(0.003)) / 1.06, 1e-12);
    EXPECT_NEAR(g.SigmaFPref[1], 500 * 2 * g.YdeltarelTref[1] * g.YRrelTref[1], 1e-9);
    // The static end of the finite-life line: starting at the knee of 3e6 cycles, the line with
    // exponent qF is followed back to where it meets 2500. The tolerance is in cycles, hence wider
    // than for the stresses.
    EXPECT_NEAR(g.NFstat[1], 3e6 * std::pow(g.SigmaFPref[1] / 2500, g.qF[1]), 1e-3);
}

// The direct flag must stop the stage from replacing 1.1 with the computed 1.0, and the entered
// value must still enter the limit: 500·2·2.5·1.1 = 2750.
TEST_F(PermissibleBending, DirectlyEnteredStaticNotchFactorIsKept) {
    g.SigmaFlim[1] = 500;
    g.directYdeltarelTst[1] = true;
    g.YdeltarelTst[1] = 1.1;
    testing::runStage(g, ui, permissibleBendingStresses);
    EXPECT_EQ(g.YdeltarelTst[1], 1.1);
    EXPECT_NEAR(g.SigmaFPstat[1], 500 * 2 * 2.5 * 1.1, 1e-9);
}

// One point on the S-N course. NaN marks a case held at the static limit, whose factor is known
// only once the run has produced both stress limits.
struct LifeCase {
    const char* name;
    double N;
    SpectrumMethod spectrumMethod;
    double qF;
    double expectedYN; // by hand; NaN: SigmaFPstat / SigmaFPref
};

// The fixture is already a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class BendingLifeFactor : public PermissibleBending, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(BendingLifeFactor, FollowsTheCourse) {
    const LifeCase& c = GetParam();
    g.NL[1] = c.N;
    g.spectrumMethod = c.spectrumMethod;
    g.qF[1] = c.qF;
    testing::runStage(g, ui, permissibleBendingStresses);
    ASSERT_TRUE(g.calculationValid);
    // NaN is unequal even to itself, so the marker has to be found with isnan. It is resolved
    // after the run because both limits are results of the run.
    const double expected = std::isnan(c.expectedYN) ? g.SigmaFPstat[1] / g.SigmaFPref[1] : c.expectedYN;
    EXPECT_NEAR(g.YN[1], expected, 1e-9);
    EXPECT_NEAR(g.SigmaFP[1], expected * g.SigmaFPref[1], 1e-9);
}

// The cases sit on and around the corners at 1e3 and 3e6 cycles. Past the knee Miner stays at 1,
// while Haibach falls to 0.85 at 1e10. The names become part of the test names, so they must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ranges, BendingLifeFactor,
    ::testing::Values(LifeCase{"BelowTheStaticPoint", 500, SpectrumMethod::Haibach, 10, NAN},
                      LifeCase{"AtTheStaticPoint", 1e3, SpectrumMethod::Haibach, 10, NAN},
                      LifeCase{"FiniteLife", 1e5, SpectrumMethod::Haibach, 10,
                               std::pow(30.0, 0.1)}, // (3e6/1e5)^(1/10)
                      LifeCase{"AtTheKneeMiner", 3e6, SpectrumMethod::Miner, 10, 1},
                      LifeCase{"BeyondTheKneeMiner", 1e9, SpectrumMethod::Miner, 10, 1},
                      LifeCase{"AtTheKneeHaibach", 3e6, SpectrumMethod::Haibach, 10, 1},
                      LifeCase{"HaibachAt1e10", 1e10, SpectrumMethod::Haibach, 10, 0.85}),
    [](const ::testing::TestParamInfo<LifeCase>& info) { return std::string(info.param.name); });

TEST_F(PermissibleBending, HaibachStoresItsExponent) {
    g.NL[1] = 1e8;
    // A wrong starting value, so the check passes only if the run writes the exponent: ln(3e-4) /
    // ln 0.85 ≈ 49.9.
    g.qF_[1] = 1;
    testing::runStage(g, ui, permissibleBendingStresses);
    EXPECT_NEAR(g.qF_[1], std::log(3e6 / 1e10) / std::log(0.85), 1e-12);
}

TEST_F(PermissibleBending, SpectrumReachingTheStaticLimitIsHeldThere) {
    g.loadInputMethod = LoadInput::Spectrum;
    g.p = 3;
    g.NFekv[1] = 1e8;
    g.NFekv[2] = 5e7;
    // Levels are stored in reverse: level 1 of p = 3 sits at index 3.
    g.levelSigmaF[1][3] = 5000; // spectrum level 1, the highest load
    g.levelSigmaF[2][3] = 100;
    testing::runStage(g, ui, permissibleBendingStresses);
    ASSERT_TRUE(g.calculationValid);
    EXPECT_EQ(g.SigmaFP[1], g.SigmaFPstat[1]);
    // Holding the stress at the static limit leaves the factor alone, so for this gear SigmaFP is
    // no longer YN·SigmaFPref. YN is about 0.03^(1/49.9) ≈ 0.93.
    EXPECT_NEAR(g.YN[1], std::pow(3e6 / 1e8, 1 / g.qF_[1]), 1e-12); // unchanged
    EXPECT_NEAR(g.YN[2], std::pow(3e6 / 5e7, 1 / g.qF_[2]), 1e-12); // the equivalent cycles
    EXPECT_NEAR(g.SigmaFP[2], g.YN[2] * g.SigmaFPref[2], 1e-9);
}

// Both gears would fail here, 500/850 ≈ 0.59 each, yet a single message is expected: the check
// ends at the pinion.
TEST_F(PermissibleBending, StaticLimitNotAboveTheReferenceStopsTheRun) {
    chooseMaterialKind(g, 1, kOtherMaterialKind);
    g.Rm[1] = 500; // YN1stat = 500/(425·2) < 1
    chooseMaterialKind(g, 2, kOtherMaterialKind);
    g.Rm[2] = 500;
    testing::runStage(g, ui, permissibleBendingStresses);
    EXPECT_FALSE(g.calculationValid);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Reference stress limit SigmaFP1ref can not be greater than the "
                                       "static stress limit SigmaFP1stat"});
}

TEST_F(PermissibleBending, TheWheelIsTestedWhenThePinionPasses) {
    g.directYdeltarelTref[2] = true;
    g.YdeltarelTref[2] = 3;
    testing::runStage(g, ui, permissibleBendingStresses);
    EXPECT_FALSE(g.calculationValid);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Reference stress limit SigmaFP2ref can not be greater than the "
                                       "static stress limit SigmaFP2stat"});
}

TEST_F(PermissibleBending, MissingYieldLimitStopsTheRunAtTheMaterialDialog) {
    chooseMaterialKind(g, 2, 5); // V: Re = 0 until entered
    testing::runStage(g, ui, permissibleBendingStresses);
    EXPECT_FALSE(g.calculationValid);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Wheel material yield limit is missing"});
    // An assertion that ends the test, since indexing an empty list on the next line would be
    // undefined.
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, DialogId::Materials);
    EXPECT_EQ(ui.dialogs[0].focusField, "Re2");
}

TEST_F(PermissibleBending, RequiredLifeInHoursGivesTheCyclesOfBothGears) {
    g.lifeInCycles = false;
    g.NLh[1] = 1000;
    g.n1 = 1500;
    g.z[2] = -60; // internal wheel
    requiredCyclesFromHours(g);
    // 1000 h · 60 · 1500 rpm = 9e7. The wheel gets a third of that, and its negative tooth count
    // must not make the cycles negative.
    EXPECT_EQ(g.NL[1], 9e7);
    EXPECT_EQ(g.NL[2], 3e7);
    g.loadInputMethod = LoadInput::Spectrum; // a spectrum brings its own cycles
    g.NLh[1] = 10;
    requiredCyclesFromHours(g);
    // Ten hours would have given 9e5; the earlier value shows that nothing was written.
    EXPECT_EQ(g.NL[1], 9e7);
}

TEST_F(PermissibleBending, FactorsAtTheRequiredLifeLieOnTheLogLine) {
    // Halfway in log N between the static point and the knee the factor is the geometric mean.
    EXPECT_NEAR(factorAtLife(1.0, 0.9567, lifePosition(std::sqrt(1e3 * 3e6), 1e3, 3e6)), std::sqrt(0.9567),
                1e-12);
    // Both ends must return their factor exactly, so these checks use equality without a
    // tolerance.
    EXPECT_EQ(factorAtLife(1.0, 0.9567, lifePosition(3e6, 1e3, 3e6)), 0.9567);
    EXPECT_EQ(factorAtLife(1.0, 0.9567, lifePosition(1e3, 1e3, 3e6)), 1.0);
    EXPECT_EQ(factorAtLife(0.98, 0.98, lifePosition(1e5, 1e3, 3e6)), 0.98);
    g.NL[1] = std::sqrt(1e3 * 3e6);
    testing::runStage(g, ui, permissibleBendingStresses);
    // The static surface factor is 1, so the geometric mean reduces to the root of the reference
    // factor.
    EXPECT_NEAR(g.YRrelT[1], std::sqrt(g.YRrelTref[1]), 1e-12);
    EXPECT_NEAR(g.YdeltarelT[1], std::sqrt(g.YdeltarelTref[1] * g.YdeltarelTst[1]), 1e-12);
}

// A YdeltarelTst of 0 means the static factor is not checked for that row.
struct MaterialCase {
    std::string_view type;
    double Re;
    double Rm;
    double rhoPrime;
    double YdeltarelTst; // with YS = 2.5
};

// For St and V the static factor is (1 + k·(YS − 1)·w) / (1 + k·w), with k = 0.93 or 0.82. St with
// Re 300: w ≈ 0.9036, so 2.2605 / 1.8403 ≈ 1.2283.
TEST_F(PermissibleBending, NotchSensitivityByMaterialClass) {
    const MaterialCase cases[] = {
        {"St", 300, 500, 0.0833, 1.2283125290710197}, // w = (200/300)^(1/4), 0.93
        {"St", 600, 800, 0.0, 0},                     // ρ′ = 0.1997 − 0.2328 < 0: no layer
        {"V", 500, 800, 0.0281, 0},
        {"V", 800, 1000, 0.0064, 1.1954348135472082}, // w = (300/800)^(1/4), 0.82
        {"GG", 0, 300, 0.3153 - 1.93333e-5 * 300, 1},
        {"GGGf", 0, 500, 0.3095, 1},
        {"Eh", 0, 1000, 0.003, 0.44 * 2.5 + 0.12},
        {"NT", 0, 1000, 0.1005, 0.2 * 2.5 + 0.6},
        {"GTS", 300, 450, 0.0716 - 8.7e-5 * 300, 0.075 * 2.5 + 0.85},
        {"0", 500, 1000, 0.0, 1}, // another material: no notch support
    };
    g.YS[1] = 2.5;
    // The functions are called without a run, and g is shared by the rows, so each row has to set
    // type, Re and Rm or it would inherit the previous ones.
    for (const MaterialCase& c : cases) {
        g.materialType[1] = c.type;
        g.Re[1] = c.Re;
        g.Rm[1] = c.Rm;
        EXPECT_NEAR(notchLayerThickness(g, 1), c.rhoPrime, 1e-12) << c.type << " Re " << c.Re;
        if (c.YdeltarelTst != 0) {
            EXPECT_NEAR(notchSensitivityStatic(g, 1), c.YdeltarelTst, 1e-12) << c.type;
        }
    }
    // With no layer both roots in (1 + √(ρ′·χ*)) / (1 + √(ρ′·1.2)) vanish, so the factor is 1
    // whatever χ* is.
    EXPECT_EQ(notchSensitivityReference(0, 1.3), 1);
}

// The size factor falls linearly with mn and is capped at 1: V at mn 4 would give 1.03 − 0.024 =
// 1.006. Surface-hardened types follow 1.05 − 0.01·mn, so Eh at 24 gives 0.81. NV shares this
// course but takes its surface factor from the same curve as GG.
TEST_F(PermissibleBending, SurfaceAndSizeFactorsByMaterialClass) {
    struct Case {
        std::string_view type;
        double RzF, mn, YR, YX;
    };
    const Case cases[] = {
        {"V", 0.5, 4, 1.12, 1},
        {"St", 0.5, 10, 1.07, 0.97},   // 1.03 − 0.06
        {"GG", 0.5, 10, 1.025, 0.925}, // 1.075 − 0.15
        {"0", 0.5, 10, 1, 0.95},       // another material: the surface-hardened course
        {"St", 10, 30, 1.0009984033988903, 0.85},
        {"GG", 10, 25, 1.0006911209701776, 0.7},
        {"Eh", 10, 24, 1.674 - 0.529 * std::pow(11.0, 0.1), 0.81},
        {"NV", 10, 25, 1.0006911209701776, 0.8},
    };
    for (const Case& c : cases) {
        g.materialType[1] = c.type;
        g.RzF[1] = c.RzF;
        g.mn = c.mn;
        EXPECT_NEAR(relativeSurfaceFactor(g, 1), c.YR, 1e-12) << c.type << " RzF " << c.RzF;
        EXPECT_NEAR(sizeFactor(g, 1), c.YX, 1e-12) << c.type << " mn " << c.mn;
    }
}

} // namespace
} // namespace gearcap
