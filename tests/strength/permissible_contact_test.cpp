// Permissible contact stress: lubricant, velocity, roughness and work hardening factors, stress
// limits, the stopping check and the course with and without pitting permissible.
#include <gtest/gtest.h>

#include <cmath>

#include "base/angles.h"
#include "materials/material_kinds.h"
#include "materials/sn_class_parameters.h"
#include "run/defaults.h"
#include "strength/contact_influence_factors.h"
#include "strength/permissible_stresses.h"
#include "strength/work_hardening.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

class PermissibleContact : public ::testing::Test {
  protected:
    void SetUp() override { programStart(g, ui); }
    testing::RecordingPort ui;
    GearPair g;
};

TEST(ContactConstants, FollowTheAllowableStressNumber) {
    struct Case {
        double SigmaHlim, CZL, CZR;
    };
    const Case cases[] = {
        {1500, 0.91, 0.08},
        {1200, 1200 / 4375.0 + 0.6357, 0.32 - 0.24},
        {1000, 0.8642714285714286, 0.12},
        {850, 850 / 4375.0 + 0.6357, 0.32 - 0.17},
        {849, 0.83, 0.15},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(lubricantConstant(c.SigmaHlim), c.CZL, 1e-12) << c.SigmaHlim;
        EXPECT_NEAR(roughnessConstant(c.SigmaHlim), c.CZR, 1e-12) << c.SigmaHlim;
    }
}

TEST_F(PermissibleContact, DefaultCaseHardenedPairByHand) {
    testing::runStage(g, ui, permissibleContactStresses);
    ASSERT_TRUE(g.calculationValid);
    EXPECT_EQ(g.CZL[1], 0.91);
    EXPECT_NEAR(g.CZV[1], 0.93, 1e-15);
    EXPECT_EQ(g.CZR[2], 0.08);
    // ZL = 0.91 + 4·0.09/(1.2 + 134/170)²
    EXPECT_NEAR(g.ZLref[1], 0.91 + 0.36 / std::pow(1.2 + 134.0 / 170, 2), 1e-12);
    // vw = 80·π·1000/60000; ZV = 0.93 + 2·0.07/√(0.8 + 32/vw)
    const double vw = 80 * kPi / 60;
    EXPECT_NEAR(g.vw, vw, 1e-9);
    EXPECT_NEAR(g.v, vw, 1e-9); // d1 = dw1 without profile shift
    EXPECT_NEAR(g.ZVref[2], 0.93 + 0.14 / std::sqrt(0.8 + 32 / vw), 1e-12);
    // ρ1 = tan 20°·40 cos 20°, ρ2 = 2ρ1, ρred = 2ρ1/3; Rz10 = 4.8·(10/ρred)^(1/3); ZR = (3/Rz10)^0.08
    const double rho1 = 40 * std::sin(degToRad(20));
    EXPECT_NEAR(g.rhored, 2 * rho1 / 3, 1e-9);
    const double Rz10 = 4.8 * std::cbrt(10 / (2 * rho1 / 3));
    EXPECT_NEAR(g.Rz10, Rz10, 1e-9);
    EXPECT_NEAR(g.ZRref[1], std::pow(3 / Rz10, 0.08), 1e-9);
    EXPECT_NEAR(g.SigmaHPstat[1], 2400, 1e-9);
    EXPECT_NEAR(g.SigmaHPref[1], 1500 * g.ZLref[1] * g.ZVref[1] * g.ZRref[1], 1e-9);
    EXPECT_NEAR(g.SigmaHPref[1], 1411.18, 0.01);
    // Both gears case-hardened: no work hardening.
    EXPECT_EQ(g.ZW2ref, 1);
    EXPECT_EQ(g.ZW[2], 1);
    EXPECT_NEAR(g.NHstat[1], 5e7 * std::pow(g.SigmaHPref[1] / 2400, g.qH[1]), 1e-3);
}

TEST_F(PermissibleContact, LubricantFactorIsLimited) {
    g.viscosityAt50 = false;
    g.nu40 = 1; // the factor tends to CZL = 0.83 from above
    EXPECT_NEAR(lubricantFactor(0.83, g), 0.83 + 0.68 / std::pow(135.2, 2), 1e-12);
    g.nu40 = 1e-9;
    EXPECT_NEAR(lubricantFactor(0.83, g), 0.83, 1e-12);
    g.nu40 = 1e6;
    EXPECT_EQ(lubricantFactor(0.83, g), 1.15); // 0.83 + 0.68/1.2² = 1.302
    g.nu40 = 0;
    EXPECT_EQ(lubricantFactor(0.91, g), 0.91);
    g.viscosityAt50 = true;
    g.nu50 = 80; // X = 80: 0.91 + 0.36/2.2²
    EXPECT_NEAR(lubricantFactor(0.91, g), 0.91 + 0.36 / 4.84, 1e-12);
}

TEST_F(PermissibleContact, VelocityAndRoughnessFactorsAreLimited) {
    EXPECT_EQ(velocityFactor(0.85, 0.01), 0.9);
    EXPECT_EQ(velocityFactor(0.93, 0), 0.93);
    EXPECT_EQ(roughnessFactor(0.08, 3), 1);
    EXPECT_EQ(roughnessFactor(0.15, 1e4), 0.75);
    EXPECT_EQ(roughnessFactor(0.15, 1e-4), 1.15);
}

struct WorkHardeningCase {
    const char* name;
    std::string_view pinion;
    double HB1;
    std::string_view wheel;
    double HB2;
    double RzH; // both flanks, µm
    double ZW2ref;
    double ZW2stat;
};

class WorkHardening : public PermissibleContact, public ::testing::WithParamInterface<WorkHardeningCase> {};

TEST_P(WorkHardening, OfTheWheel) {
    const WorkHardeningCase& c = GetParam();
    g.materialType[1] = c.pinion;
    g.materialType[2] = c.wheel;
    for (int gear : {1, 2}) {
        g.hardnessUnit[gear] = "HWB";
        g.RzH[gear] = c.RzH;
    }
    g.hardness[1] = c.HB1;
    g.hardness[2] = c.HB2;
    testing::runStage(g, ui, permissibleContactStresses);
    EXPECT_NEAR(g.ZW2ref, c.ZW2ref, 1e-12);
    EXPECT_NEAR(g.ZW2stat, c.ZW2stat, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, WorkHardening,
    ::testing::Values(
        // Smooth flanks give RzH below 3, taken as 3: (3/RzH)^0.15 = 1.
        WorkHardeningCase{"CaseHardenedOnThroughHardened300", "Eh", 627, "V", 300, 0.5, 1.1, 1.025},
        WorkHardeningCase{"CaseHardenedOnSoftThroughHardened", "Eh", 627, "V", 120, 0.5, 1.2, 1.05},
        WorkHardeningCase{"CaseHardenedOnHardThroughHardened", "NT", 627, "V", 480, 0.5, 1, 1},
        // Rough flanks give RzH above 16, taken as 16: 1.1·(3/16)^0.15 = 0.856, limited to 1.
        WorkHardeningCase{"RoughFlanks", "Eh", 627, "V", 300, 200, 1, 1.025},
        // Default flanks: RzH = 4.8·(10/ρred)^0.33 / (170·vw/1500)^0.33 = 6.3272 µm, ZW2ref
        // = 1.2·(3/RzH)^0.15
        WorkHardeningCase{"CaseHardenedOnSoftWheelWithRoughness", "Eh", 627, "V", 120, 4.8,
                          1.0729224922431482, 1.05},
        WorkHardeningCase{"PinionSofterThanWheel", "V", 250, "V", 300, 4.8, 1, 1},
        // A = 0.00898·1.5 − 0.00829, u′ = 2
        WorkHardeningCase{"BothThroughHardened", "V", 300, "V", 200, 4.8, 1 + (0.00898 * 1.5 - 0.00829), 1},
        WorkHardeningCase{"BothThroughHardenedCloseHardness", "V", 230, "V", 200, 4.8, 1, 1},
        WorkHardeningCase{"BothThroughHardenedFarHardness", "V", 400, "V", 200, 4.8, 1.00698, 1},
        WorkHardeningCase{"CaseHardenedOnNodularIron", "Eh", 627, "GGGp", 200, 4.8, 1.1585882352941177, 1},
        WorkHardeningCase{"CaseHardenedOnSoftNodularIron", "Eh", 627, "GGGf", 150, 4.8, 1.2, 1},
        WorkHardeningCase{"NormalizedPinion", "St", 400, "V", 200, 4.8, 1, 1},
        WorkHardeningCase{"CaseHardenedWheel", "Eh", 627, "Eh", 627, 4.8, 1, 1}),
    [](const ::testing::TestParamInfo<WorkHardeningCase>& info) { return std::string(info.param.name); });

TEST_F(PermissibleContact, WorkHardeningAtTheRequiredLifeAndInTheWheelsLimits) {
    g.materialType[2] = "V";
    g.hardnessUnit[2] = "HWB";
    g.hardness[2] = 300;
    g.RzH[1] = g.RzH[2] = 0.5;
    g.NL[2] = std::sqrt(1e5 * 5e7); // halfway in log N: the geometric mean
    testing::runStage(g, ui, permissibleContactStresses);
    ASSERT_TRUE(g.calculationValid);
    EXPECT_NEAR(g.ZW[2], std::sqrt(1.1 * 1.025), 1e-12);
    EXPECT_NEAR(g.SigmaHPstat[2], 1500 * 1.6 * 1.025, 1e-9);
    EXPECT_NEAR(g.SigmaHPref[2], 1500 * g.ZLref[2] * g.ZVref[2] * g.ZRref[2] * 1.1, 1e-9);
}

// The wheel harder than the pinion forms no work hardening: the factors of an earlier pair do not
// remain, and the reported ZW2 is 1 at every life.
TEST_F(PermissibleContact, APinionSofterThanTheWheelReportsZW2OfOne) {
    g.materialType[2] = "V";
    g.hardnessUnit[2] = "HWB";
    g.hardness[2] = 300;
    g.RzH[1] = g.RzH[2] = 0.5;
    testing::runStage(g, ui, permissibleContactStresses);
    ASSERT_NEAR(g.ZW2ref, 1.1, 1e-12);
    g.materialType[1] = "V";
    g.hardnessUnit[1] = "HWB";
    g.hardness[1] = 250;
    for (double N : {1e4, 1e6, 1e9}) {
        g.NL[2] = N;
        testing::runStage(g, ui, permissibleContactStresses);
        EXPECT_EQ(g.ZW2ref, 1) << N;
        EXPECT_EQ(g.ZW2stat, 1) << N;
        EXPECT_EQ(g.ZW[2], 1) << N;
    }
}

TEST_F(PermissibleContact, DirectlyEnteredWorkHardeningIsKeptUnlimited) {
    g.directZW2ref = true;
    g.ZW2ref = 1.3;
    testing::runStage(g, ui, permissibleContactStresses);
    EXPECT_EQ(g.ZW2ref, 1.3);
    EXPECT_EQ(g.ZW2stat, 1);
}

TEST_F(PermissibleContact, FiftyDegreeViscosityIsTurnedInto40ForTheEquivalentRoughness) {
    g.materialType[2] = "V";
    g.hardnessUnit[2] = "HWB";
    g.hardness[2] = 300;
    g.viscosityAt50 = true;
    g.nu50 = 61.273;
    testing::runStage(g, ui, permissibleContactStresses);
    EXPECT_NEAR(g.nu40, 100.136, 1e-3);
}

struct ContactLifeCase {
    const char* name;
    double N;
    SpectrumMethod spectrumMethod;
    bool pitting;
    double expectedZN; // NaN: the static limit
};

class ContactLifeFactor : public PermissibleContact, public ::testing::WithParamInterface<ContactLifeCase> {};

TEST_P(ContactLifeFactor, FollowsTheCourse) {
    const ContactLifeCase& c = GetParam();
    if (c.pitting) setPittingAllowed(g, 1, true);
    g.NL[1] = c.N;
    g.spectrumMethod = c.spectrumMethod;
    testing::runStage(g, ui, permissibleContactStresses);
    ASSERT_TRUE(g.calculationValid);
    const double stat = g.SigmaHPstat[1];
    const double ref = g.SigmaHPref[1];
    const double expected = std::isnan(c.expectedZN) ? stat / ref : c.expectedZN;
    EXPECT_NEAR(g.ZN[1], expected, 1e-9);
    EXPECT_NEAR(g.SigmaHP[1], expected * ref, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ContactLifeFactor,
    ::testing::Values(
        ContactLifeCase{"AtTheStaticPoint", 1e5, SpectrumMethod::Haibach, false, NAN},
        ContactLifeCase{"AtTheKneeMiner", 5e7, SpectrumMethod::Miner, false, 1},
        ContactLifeCase{"BeyondTheKneeMiner", 1e9, SpectrumMethod::Miner, false, 1},
        ContactLifeCase{"HaibachAt1e10", 1e10, SpectrumMethod::Haibach, false, 0.85},
        // The default pair's static limit is 1.70 ref: the line of qH through the
        // bend reaches it at 2.87e5 cycles, not at the switch's 6e5.
        ContactLifeCase{"PittingBelowItsStaticEnd", 2e5, SpectrumMethod::Haibach, true, NAN},
        // ZN of ISO 6336-2 for limited pitting permissible: 1.3 (1e7/N)^(1/qH), with
        // qH = ln 500/ln 1.6 = 13.222469 as the data set holds it
        ContactLifeCase{"PittingOnTheLineOfQH", 6e5, SpectrumMethod::Haibach, true, 1.6082381371518475},
        ContactLifeCase{"PittingAtTheBend", 1e7, SpectrumMethod::Miner, true, 1.3},
        ContactLifeCase{"PittingAtTheKneeMiner", 1e9, SpectrumMethod::Miner, true, 1},
        // ref·(1e9/1e8)^(ln 1.3/ln 100) = ref·√1.3
        ContactLifeCase{"PittingBetweenTheBends", 1e8, SpectrumMethod::Haibach, true, std::sqrt(1.3)}),
    [](const ::testing::TestParamInfo<ContactLifeCase>& info) { return std::string(info.param.name); });

TEST_F(PermissibleContact, FiniteLifeLineJoinsTheStaticPointAndTheKnee) {
    g.NL[1] = std::sqrt(1e5 * 5e7);
    testing::runStage(g, ui, permissibleContactStresses);
    EXPECT_NEAR(g.SigmaHP[1], std::sqrt(g.SigmaHPstat[1] * g.SigmaHPref[1]), 1e-9);
    EXPECT_NEAR(g.ZN[1], g.SigmaHP[1] / g.SigmaHPref[1], 1e-12);
}

// The course with pitting permissible is one line: no step at the bend, none where it reaches the
// static limit, and that point is the static end the courses window and the service life read.
TEST_F(PermissibleContact, PittingCourseIsContinuousAtTheBendAndAtItsStaticEnd) {
    setPittingAllowed(g, 1, true);
    const auto permissibleAtCycles = [&](double N) {
        g.NL[1] = N;
        testing::runStage(g, ui, permissibleContactStresses);
        return g.SigmaHP[1];
    };
    const double atTheBend = permissibleAtCycles(1e7);
    EXPECT_NEAR(atTheBend, 1.3 * g.SigmaHPref[1], 1e-9);
    EXPECT_NEAR(g.SigmaHPpit[1], 1.3 * g.SigmaHPref[1], 1e-9);
    EXPECT_NEAR(permissibleAtCycles(1e7 * (1 + 1e-9)) / atTheBend, 1, 1e-9);
    // 1e7 (1.3 ref / stat)^qH with stat / ref = 2400 / 1411.18 and qH = 13.222469
    const double staticEnd = 1e7 * std::pow(1.3 * g.SigmaHPref[1] / g.SigmaHPstat[1], 13.222469);
    EXPECT_NEAR(g.NHstat[1] / staticEnd, 1, 1e-9);
    EXPECT_NEAR(permissibleAtCycles(staticEnd * (1 + 1e-9)) / g.SigmaHPstat[1], 1, 1e-9);
    EXPECT_EQ(permissibleAtCycles(staticEnd / 2), g.SigmaHPstat[1]);
}

// Smooth, slow-running flanks with ZL·ZV·ZR = 1.3: the static limit 1.6/1.3 ref lies below the
// bend 1.3 ref, so the course is held at the static limit beyond 10^7 cycles, up to where the line of
// qHpit reaches it.
TEST_F(PermissibleContact, PittingCourseNeverRisesAboveTheStaticLimit) {
    setPittingAllowed(g, 1, true);
    g.directZLref[1] = g.directZVref[1] = g.directZRref[1] = true;
    g.ZLref[1] = 1.3;
    g.ZVref[1] = g.ZRref[1] = 1;
    g.NL[1] = 1e7;
    testing::runStage(g, ui, permissibleContactStresses);
    ASSERT_TRUE(g.calculationValid);
    EXPECT_EQ(g.SigmaHP[1], g.SigmaHPstat[1]);
    // 1e9 (ref / stat)^qHpit = 1e9 (1.3 / 1.6)^(ln 100 / ln 1.3)
    EXPECT_NEAR(g.NHstat[1] / (1e9 * std::pow(1.3 / 1.6, std::log(100) / std::log(1.3))), 1, 1e-9);
}

TEST_F(PermissibleContact, HaibachStoresItsExponent) {
    g.NL[1] = 1e9;
    g.qH_[1] = 1;
    testing::runStage(g, ui, permissibleContactStresses);
    EXPECT_NEAR(g.qH_[1], std::log(5e7 / 1e10) / std::log(0.85), 1e-12);
}

TEST_F(PermissibleContact, SpectrumReachingTheStaticLimitIsHeldThere) {
    g.loadInputMethod = LoadInput::Spectrum;
    g.p = 2;
    g.NHekv[1] = g.NHekv[2] = 1e8;
    g.levelSigmaH[2][2] = 2400;
    testing::runStage(g, ui, permissibleContactStresses);
    EXPECT_EQ(g.SigmaHP[2], g.SigmaHPstat[2]);
    EXPECT_LT(g.SigmaHP[1], g.SigmaHPref[1]);
}

TEST_F(PermissibleContact, StaticLimitNotAboveTheReferenceStopsTheRun) {
    for (int gear : {1, 2}) {
        g.directZLref[gear] = g.directZVref[gear] = g.directZRref[gear] = true;
        g.ZLref[gear] = g.ZVref[gear] = g.ZRref[gear] = 1.2; // 1.728 > 1.6
    }
    g.ZLref[1] = 1; // the pinion passes
    testing::runStage(g, ui, permissibleContactStresses);
    EXPECT_FALSE(g.calculationValid);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Reference stress limit SigmaHP2ref can not be greater than the "
                                       "static stress limit SigmaHP2stat"});
    ui.clear();
    g.calculationValid = true;
    g.ZLref[1] = 1.2;
    testing::runStage(g, ui, permissibleContactStresses);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Reference stress limit SigmaHP1ref can not be greater than the "
                                       "static stress limit SigmaHP1stat"});
}

TEST_F(PermissibleContact, StaticLifeFactorFollowsTheClassAtEveryRun) {
    g.materialType[1] = "NVc";
    g.materialType[2] = "0";
    g.ZNstat[2] = 1.45;
    g.ZNstat[1] = 1.6;
    testing::runStage(g, ui, permissibleContactStresses);
    EXPECT_EQ(g.ZNstat[1], 1.1);
    EXPECT_EQ(g.ZNstat[2], 1.45);
}

} // namespace
} // namespace gearcap
