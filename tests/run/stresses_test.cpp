// Contact and root stresses, safety factors, one-level damages, static overload flags and the
// maximum stresses. The factors of other stages are entered directly, so that the numbers below are
// hand calculations of ISO 6336-2 (sigma_H0 = ZH ZE Zeps Zbeta sqrt(Ft (u+1) / (d1 b u))) and
// ISO 6336-3 (sigma_F0 = Ft / (b mn) YF YS Ybeta YB YDT).
#include <cmath>
#include <gtest/gtest.h>

#include "factors/applied_load_factors.h"
#include "run/calculation_run.h"
#include "support/run_stage.h"
#include "support/runnable_pair.h"

namespace gearcap {
namespace {

using testing::RecordingPort;
using testing::runnablePair;

// KA 1.25, KHbeta 1.3, KHalfa 1.1, Kv 1.2, KFbeta 1.2, KFalfa 1.1; ZB 1.05, ZD 1.0;
// YF 2.5 / 2.3, YSg 1.8 / 1.9.
GearPair pairWithEnteredFactors() {
    GearPair g = runnablePair();
    g.KA = 1.25;
    g.KHalfa = 1.1;
    g.Kv = 1.2;
    g.KFbeta = 1.2;
    g.KFalfa = 1.1;
    g.directKHalfa = g.directKv = g.directKFbeta = g.directKFalfa = true;
    g.ZB = 1.05;
    g.ZD = 1.0;
    g.directZB = g.directZD = true;
    g.YF = {2.5, 2.3};
    g.YS = g.YSg = {1.8, 1.9};
    g.directYF = g.directYS = g.directYSg = {true, true};
    return g;
}

double contactFactorProduct(const GearPair& g) {
    return g.ZE * g.ZH * g.Zepsilon * g.Zbeta;
}
double bendingFactorProduct(const GearPair& g, int gear) {
    return g.Ybeta * g.YB[gear] * g.YDT;
}

TEST(ContactStresses, OneLevelHandCalculation) {
    GearPair g = pairWithEnteredFactors();
    RecordingPort ui;
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results);
    EXPECT_DOUBLE_EQ(g.KH, 2.145); // 1.25 * 1.3 * 1.1 * 1.2
    // sqrt(62500 * 3 / (80 * 60 * 2)) = 4.4194174
    for (int gear : {1, 2})
        EXPECT_NEAR(g.SigmaH0[gear] / contactFactorProduct(g), 4.4194174, 1e-7);
    EXPECT_NEAR(g.SigmaH[1] / g.SigmaH0[1], 1.4645819 * 1.05, 1e-7);
    EXPECT_NEAR(g.SigmaH[2] / g.SigmaH0[2], 1.4645819, 1e-7);
    for (int gear : {1, 2})
        EXPECT_DOUBLE_EQ(g.SH[gear] * g.SigmaH[gear], g.SigmaHP[gear]);
}

TEST(ContactStresses, InternalGearingTakesTheRatioWithItsSign) {
    GearPair g = pairWithEnteredFactors();
    g.gearingType = Gearing::Internal;
    g.u = -2;
    RecordingPort ui;
    testing::runStage(g, ui, contactStresses);
    // (u + 1) / u = 0.5 for u = -2: sqrt(62500 * 0.5 / (80 * 60)) = 2.5515518
    EXPECT_NEAR(g.SigmaH0[1] / contactFactorProduct(g), 2.5515518, 1e-7);
}

TEST(BendingStresses, OneLevelHandCalculation) {
    GearPair g = pairWithEnteredFactors();
    RecordingPort ui;
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results);
    EXPECT_DOUBLE_EQ(g.KF, 1.98); // 1.25 * 1.2 * 1.2 * 1.1
    // 62500 / (60 * 4) * 2.5 * 1.8 and * 2.3 * 1.9
    EXPECT_NEAR(g.SigmaF0[1] / bendingFactorProduct(g, 1), 1171.875, 1e-9);
    EXPECT_NEAR(g.SigmaF0[2] / bendingFactorProduct(g, 2), 1138.0208333, 1e-6);
    for (int gear : {1, 2}) {
        EXPECT_DOUBLE_EQ(g.SigmaF[gear], g.SigmaF0[gear] * 1.98);
        EXPECT_DOUBLE_EQ(g.SF[gear] * g.SigmaF[gear], g.SigmaFP[gear]);
    }
}

TEST(Stresses, EquivalentLoadsAndTheirFactorsGoIntoEachGearsStress) {
    GearPair g = pairWithEnteredFactors();
    g.loadInputMethod = LoadInput::EquivalentLoad;
    g.loadAsForce = true;
    g.FtFe = {40000, 50000};
    g.FtHe = {30000, 45000};
    g.KHbetaekv = 1.4;
    g.KHalfaekv = 1.05;
    g.Kvekv = 1.15;
    g.KFbetaekv = 1.3;
    g.KFalfaekv = 1.02;
    RecordingPort ui;
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results);
    // The stresses apply the factors of the equivalent load; the entered factors stay as they were.
    EXPECT_EQ(appliedKHbeta(g), 1.4);
    EXPECT_EQ(appliedKHalfa(g), 1.05);
    EXPECT_EQ(appliedKFbeta(g), 1.3);
    EXPECT_EQ(appliedKFalfa(g), 1.02);
    EXPECT_EQ(appliedKv(g), 1.15);
    EXPECT_EQ(g.KHbeta, 1.3);
    EXPECT_EQ(g.KHalfa, 1.1);
    EXPECT_EQ(g.KFbeta, 1.2);
    EXPECT_EQ(g.KFalfa, 1.1);
    EXPECT_EQ(g.Kv, 1.2);
    EXPECT_DOUBLE_EQ(g.KH, 2.113125); // 1.25 * 1.4 * 1.05 * 1.15
    EXPECT_DOUBLE_EQ(g.KF, 1.906125); // 1.25 * 1.15 * 1.3 * 1.02
    // sqrt(3 Ft / 9600) with 30000 and 45000 N
    EXPECT_NEAR(g.SigmaH0[1] / contactFactorProduct(g), 3.0618622, 1e-7);
    EXPECT_NEAR(g.SigmaH0[2] / contactFactorProduct(g), 3.75, 1e-12);
    // Ft / 240 YF YSg with 40000 and 50000 N
    EXPECT_NEAR(g.SigmaF0[1] / bendingFactorProduct(g, 1), 750, 1e-9);
    EXPECT_NEAR(g.SigmaF0[2] / bendingFactorProduct(g, 2), 910.4166667, 1e-6);
}

TEST(Stresses, OneLevelFillsTheFirstLevelWithStressCyclesAndDamage) {
    GearPair g = pairWithEnteredFactors();
    g.p = 5;
    RecordingPort ui;
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results);
    EXPECT_EQ(g.p, 1);
    for (int gear : {1, 2}) {
        EXPECT_EQ(g.levelSigmaF[gear][1], g.SigmaF[gear]);
        EXPECT_EQ(g.levelSigmaH[gear][1], g.SigmaH[gear]);
        EXPECT_EQ(g.levelNF[gear][1], g.NL[gear]);
        EXPECT_EQ(g.levelNH[gear][1], g.NL[gear]);
        EXPECT_EQ(g.levelDF[gear][1], g.DF[gear]);
        EXPECT_EQ(g.levelDH[gear][1], g.DH[gear]);
    }
}

TEST(Stresses, PreciseSpectrumLeavesTheLevelsToTheSpectrum) {
    GearPair g = pairWithEnteredFactors();
    g.loadInputMethod = LoadInput::Spectrum;
    g.KA = 1; // as choosing Miner or Haibach for a spectrum sets it
    g.TFe = g.THe = {2000, 2000};
    g.DF = {0.25, 0.5};
    RecordingPort ui;
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results);
    EXPECT_EQ(g.p, 5);
    EXPECT_EQ(g.DF[2], 0.5);
    // The highest level (4000 N·m, Ft = 100000 N, level factors 1) keeps the spectrum's stress,
    // not the stress of the equivalent load.
    const double sigmaF = 100000 / (60.0 * 4) * 2.5 * 1.8 * bendingFactorProduct(g, 1);
    EXPECT_NEAR(g.levelSigmaF[1][5], sigmaF, 1e-9 * sigmaF);
    EXPECT_NEAR(g.SigmaF[1], g.SigmaFekv[1], 1e-9 * sigmaF);
}

TEST(Stresses, ZeroStressStopsTheRunInsteadOfAnInfiniteSafetyFactor) {
    GearPair g = pairWithEnteredFactors();
    g.loadAsForce = true;
    g.Ftjm = 0; // the torque alone passes the input check
    RecordingPort ui;
    EXPECT_EQ(runCalculation(g, ui), RunOutcome::Stopped);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{
                  "Calculation is invalid - SigmaH01 cannot be calculated from the present data."});
    EXPECT_FALSE(std::isinf(g.SH[1]));
}

// Factors entered directly in the data set (the dialogs refuse such values) that would give a stress,
// permissible stress or safety factor of 0 or below: the run stops naming the first such result.
struct NonPositiveCase {
    const char* name;
    void (*enter)(GearPair& g);
    const char* symbol;
};

const NonPositiveCase kNonPositiveResults[] = {
    {"NegativeZBGivesANegativeContactStress", [](GearPair& g) { g.ZB = -6.1e-10; }, "SigmaH1"},
    {"NegativeKAGivesNoRootOfTheContactStress", [](GearPair& g) { g.KA = -1; }, "SigmaH1"},
    {"NegativeFormFactorGivesANegativeNominalRootStress", [](GearPair& g) { g.YF[2] = -0.742; }, "SigmaF02"},
    {"ReferenceFactorOfZeroGivesNoPermissibleRootStress",
     [](GearPair& g) {
         g.directYdeltarelTref[2] = true;
         g.YdeltarelTref[2] = 0;
     },
     "SigmaFP2"},
    {"NegativeLubricantFactorGivesANegativePermissibleContactStress",
     [](GearPair& g) {
         g.directZLref[1] = true;
         g.ZLref[1] = -1;
     },
     "SigmaHP1"},
};

class NonPositiveResult : public ::testing::TestWithParam<NonPositiveCase> {};

TEST_P(NonPositiveResult, StopsTheRunNamingIt) {
    GearPair g = pairWithEnteredFactors();
    GetParam().enter(g);
    RecordingPort ui;
    EXPECT_EQ(runCalculation(g, ui), RunOutcome::Stopped);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{std::string("Calculation is invalid - ") + GetParam().symbol +
                                       " cannot be calculated from the present data."});
    EXPECT_FALSE(g.calculationValid);
}

INSTANTIATE_TEST_SUITE_P(Cases, NonPositiveResult, ::testing::ValuesIn(kNonPositiveResults),
                         [](const auto& info) { return std::string(info.param.name); });

struct OverloadCase {
    const char* name;
    LoadInput loadInputMethod;
    bool serviceLifeOn;
    // Flags in the order F1, H1, F2, H2.
    std::array<bool, kLoadCases> flags;
};

// One-level stresses F1 1200, H1 2400, F2 900, H2 2500; level 1 of a three-level spectrum
// F1 1000, H1 2401, F2 1101, H2 100; static limits 1100 and 2400.
const OverloadCase kOverloads[] = {
    {"OneLevelComparesItsStresses", LoadInput::OneLevel, false, {true, false, false, true}},
    {"ServiceLifeAddsTheHighestLevel", LoadInput::OneLevel, true, {true, true, true, true}},
    {"PreciseSpectrumComparesTheHighestLevel", LoadInput::Spectrum, false, {false, true, true, false}},
    {"DirectEquivalentLoadComparesBoth", LoadInput::EquivalentLoad, false, {true, true, true, true}},
};

class StaticOverload : public ::testing::TestWithParam<OverloadCase> {};

TEST_P(StaticOverload, FlagsAStressAboveTheStaticLimit) {
    const OverloadCase& c = GetParam();
    GearPair g = runnablePair();
    g.loadInputMethod = c.loadInputMethod;
    g.serviceLifeOn = c.serviceLifeOn;
    g.SigmaFPstat = {1100, 1100};
    g.SigmaHPstat = {2400, 2400};
    g.SigmaF = {1200, 900};
    g.SigmaH = {2400, 2500};
    g.p = 3;
    g.levelSigmaF[1][3] = 1000;
    g.levelSigmaH[1][3] = 2401;
    g.levelSigmaF[2][3] = 1101;
    g.levelSigmaH[2][3] = 100;
    g.staticOverload.fill(true);
    staticOverloadFlags(g);
    EXPECT_EQ(g.staticOverload, c.flags);
}

INSTANTIATE_TEST_SUITE_P(Cases, StaticOverload, ::testing::ValuesIn(kOverloads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MaximumStresses, AreTheOneLevelStressesOrThoseOfTheHighestLevel) {
    GearPair g = runnablePair();
    g.SigmaF = {300, 310};
    g.SigmaH = {1300, 1310};
    g.p = 4;
    g.levelSigmaF[1][4] = 400;
    g.levelSigmaF[2][4] = 410;
    g.levelSigmaH[1][4] = 1400;
    g.levelSigmaH[2][4] = 1410;
    maximumStresses(g);
    EXPECT_EQ(g.SigmaFmax, (PerGear<double>{300, 310}));
    EXPECT_EQ(g.SigmaHmax, (PerGear<double>{1300, 1310}));
    g.loadInputMethod = LoadInput::Spectrum;
    maximumStresses(g);
    EXPECT_EQ(g.SigmaFmax, (PerGear<double>{400, 410}));
    EXPECT_EQ(g.SigmaHmax, (PerGear<double>{1400, 1410}));
}

} // namespace
} // namespace gearcap
