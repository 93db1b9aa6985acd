// The load spectrum end to end on the default pair, entered through the dialogs' field rules as
// gearcap-cli --set enters it: "O&k" of the spectrum dialog, then the Calculation command. The
// checks hold the results against ISO 6336-6: the stresses of the run at the equivalent loads are
// the equivalent stresses, the equivalent stress does the damage of the levels, the loads at the
// reference stresses reach them.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "base/validity_slots.h"
#include "factors/applied_load_factors.h"
#include "factors/field_access.h"
#include "factors/level_factors.h"
#include "loading/damage.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::RecordingPort;

std::string cell(const char* column, int level) {
    return std::string(column) + "(" + std::to_string(level) + ")";
}

class SpectrumRun : public ::testing::Test {
  protected:
    void SetUp() override { programStart(g, ui); }

    // The spectrum loading with `method`, the dialog opened, levels typed, `factors` pressed
    // ("factorsOne" or "computeFactors") and "O&k".
    void spectrum(int method, std::initializer_list<double> torques, std::initializer_list<double> cycles,
                  const char* factors) {
        ASSERT_TRUE(enter(g, ui, "loadInputMethod", "2").accepted);
        ASSERT_TRUE(enter(g, ui, "spectrumMethod", std::to_string(method)).accepted);
        ASSERT_TRUE(enter(g, ui, "enterSpectrum", "1").accepted);
        ASSERT_TRUE(enter(g, ui, "p", std::to_string(torques.size())).accepted);
        int level = 1;
        for (double T : torques)
            ASSERT_TRUE(enter(g, ui, cell("spectrumY", level++), std::to_string(T)).accepted);
        level = 1;
        for (double N : cycles)
            ASSERT_TRUE(enter(g, ui, cell("spectrumX", level++), std::to_string(N)).accepted);
        if (factors) {
            ASSERT_TRUE(enter(g, ui, factors, "1").accepted);
        }
        ASSERT_TRUE(enter(g, ui, "spectrumOk", "1").accepted) << ::testing::PrintToString(ui.messageTexts());
        ASSERT_TRUE(g.calculationValid) << ::testing::PrintToString(ui.messageTexts());
    }

    // sigma_eq on the case's S-N course does the damage D of the levels in Neq cycles (Miner's
    // rule above the knee stress).
    void expectDamageOfTheEquivalentStress(int gear, StressKind kind) {
        const bool bending = kind == StressKind::Bending;
        const SNCourse course = snCourse(g, gear, kind);
        const double sigmaEq = (bending ? g.SigmaFekv : g.SigmaHekv)[gear];
        const double Neq = (bending ? g.NFekv : g.NHekv)[gear];
        const Levels<double, RisingOrder>& d = (bending ? g.levelDF : g.levelDH)[gear];
        double D = 0;
        for (int k = 1; k <= g.p; ++k)
            D += d[k];
        ASSERT_GT(D, 0);
        ASSERT_GE(sigmaEq, course.sigmaRef);
        EXPECT_NEAR(Neq / (course.Nlim * std::pow(course.sigmaRef / sigmaEq, course.q)), D, 1e-9 * D)
            << gear << (bending ? " bending" : " contact");
    }

    GearPair g;
    RecordingPort ui;
};

// Under Miner levels below the knee stress do no damage: a spectrum of them has the equivalent stress
// 0, the one result of a valid run that may be 0.
TEST_F(SpectrumRun, MinerBelowTheKneeHasNoDamageAndAnEquivalentStressOfZero) {
    spectrum(3, {30, 20, 10}, {2e5, 2e6, 2e7}, "factorsOne");
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    for (int gear : {1, 2}) {
        EXPECT_EQ(g.SigmaFekv[gear], 0);
        EXPECT_EQ(g.SigmaHekv[gear], 0);
        for (int k = 1; k <= g.p; ++k)
            EXPECT_EQ(g.levelDF[gear][k] + g.levelDH[gear][k], 0) << gear << " " << k;
    }
}

TEST_F(SpectrumRun, MinerWithFactorsOne) {
    spectrum(3, {3000, 2500, 1000}, {2e5, 2e6, 2e7}, "factorsOne");
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    EXPECT_EQ(g.p, 3);
    EXPECT_EQ(g.KA, 1);
    EXPECT_EQ(g.KFekv, 1);
    EXPECT_EQ(g.KHekv, 1);

    // Level stresses in rising order: the highest level (k = 3) carries 3000 N·m, Ft = 75000 N.
    for (int gear : {1, 2}) {
        const double sigmaF =
            75000 / (g.bwF[gear] * g.mn) * g.YF[gear] * g.YSg[gear] * g.Ybeta * g.YB[gear] * g.YDT;
        EXPECT_NEAR(g.levelSigmaF[gear][3], sigmaF, 1e-9 * sigmaF) << gear;
        EXPECT_NEAR(g.levelSigmaF[gear][1] / g.levelSigmaF[gear][3], 1.0 / 3, 1e-12) << gear;
        EXPECT_NEAR(g.levelSigmaH[gear][1] / g.levelSigmaH[gear][3], std::sqrt(1.0 / 3), 1e-12) << gear;
    }
    // The wheel's cycles are half the pinion's.
    EXPECT_DOUBLE_EQ(g.levelNF[1][1], 1.8e7);
    EXPECT_DOUBLE_EQ(g.levelNF[2][1], 0.9e7);
    EXPECT_DOUBLE_EQ(g.Nr[1], 1.8e7); // the pinion's again after the evaluation

    for (int gear : {1, 2}) {
        expectDamageOfTheEquivalentStress(gear, StressKind::Bending);
        expectDamageOfTheEquivalentStress(gear, StressKind::Contact);
        // The run at the equivalent loads gives the equivalent stresses.
        EXPECT_NEAR(g.SigmaF[gear], g.SigmaFekv[gear], 1e-9 * g.SigmaF[gear]) << gear;
        EXPECT_NEAR(g.SigmaH[gear], g.SigmaHekv[gear], 1e-9 * g.SigmaH[gear]) << gear;
        EXPECT_NEAR(g.TFe[gear], g.FtFe[gear] * g.d[1] / 2000, 1e-9 * g.TFe[gear]);
        // The loads at the reference permissible stresses reach them.
        const double sigmaFref =
            g.FtFPref[gear] / (g.bwF[gear] * g.mn) * g.YF[gear] * g.YSg[gear] * g.Ybeta * g.YB[gear] * g.YDT;
        EXPECT_NEAR(sigmaFref, g.SigmaFPref[gear], 1e-9 * sigmaFref) << gear;
    }
    EXPECT_EQ(g.decisiveCase, PinionBending);
    for (int count : g.destructionCount)
        EXPECT_EQ(count, 0);
}

TEST_F(SpectrumRun, HaibachAboveTheStaticLimitTakesTheHighestLevelAndCountsIt) {
    spectrum(4, {14000, 2500, 1000}, {2e3, 2e6, 2e7}, "factorsOne");
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    ASSERT_GT(g.levelSigmaF[1][3], g.SigmaFPstat[1]);
    EXPECT_DOUBLE_EQ(g.SigmaFekv[1], g.levelSigmaF[1][3]);
    EXPECT_EQ(g.destructionCount[PinionBending], 1);
}

TEST_F(SpectrumRun, ComputedLevelFactorsGiveTheFactorsAtTheEquivalentLoads) {
    spectrum(4, {3000, 2500, 1000}, {2e5, 2e6, 2e7}, "computeFactors");
    const Levels<double, SpectrumOrder> KvOfLevels = g.KvLevel;
    const double FtOfLevelOne = g.FtLevel[1];
    ASSERT_FALSE(g.noLevelFactors);
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    EXPECT_FALSE(g.equivalentFactorsUnsettled);
    // Level 1 of the spectrum as it was.
    EXPECT_EQ(g.FtLevel[1], FtOfLevelOne);
    EXPECT_EQ(g.KvLevel[1], KvOfLevels[1]);
    EXPECT_GT(g.KvLevel[3], g.KvLevel[1]); // the lightest level has the largest dynamic factor

    // Kv at the four equivalent forces, the largest of them: the fixed point of the iteration.
    double Kv = 0;
    for (double Ft : {g.FtFe[1], g.FtFe[2], g.FtHe[1], g.FtHe[2]}) {
        g.FtLevel[1] = Ft;
        testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelB(run, 1); });
        Kv = std::max(Kv, g.KvLevel[1]);
    }
    EXPECT_NEAR(g.Kvekv, Kv, 1e-4);
    EXPECT_DOUBLE_EQ(g.KFekv, g.Kvekv * g.KFbetaekv * g.KFalfaekv);
    EXPECT_DOUBLE_EQ(g.KHekv, g.Kvekv * g.KHbetaekv * g.KHalfaekv);
    for (int gear : {1, 2}) {
        EXPECT_NEAR(g.SigmaF[gear], g.SigmaFekv[gear], 1e-9 * g.SigmaF[gear]) << gear;
        EXPECT_NEAR(g.SigmaH[gear], g.SigmaHekv[gear], 1e-9 * g.SigmaH[gear]) << gear;
    }
    // The main window shows the equivalent factors, which the stresses apply.
    EXPECT_EQ(appliedKv(g), g.Kvekv);
    EXPECT_EQ(appliedKHbeta(g), g.KHbetaekv);

    // The same seven factors at the loads of the reference permissible stresses, in their own fields.
    double KvRef = 0;
    for (double Ft : {g.FtFPref[1], g.FtFPref[2], g.FtHPref[1], g.FtHPref[2]}) {
        g.FtLevel[1] = Ft;
        testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelB(run, 1); });
        KvRef = std::max(KvRef, g.KvLevel[1]);
    }
    EXPECT_NEAR(g.Kvref, KvRef, 1e-4);
    EXPECT_NE(g.Kvref, g.Kvekv);
    EXPECT_DOUBLE_EQ(g.KFref, g.Kvref * g.KFbetaref * g.KFalfaref);
    EXPECT_DOUBLE_EQ(g.KHref, g.Kvref * g.KHbetaref * g.KHalfaref);
}

// The run checks the validity of Kv at the levels that carry load: a level without load keeps Kv 1
// and raises the small load slot only, however slowly it turns (vzu = 0.08 m/s at 100 1/min, below
// the 3 m/s of method B, where the loaded levels turn fast enough: vzu 3.7 and 4.5 m/s).
TEST_F(SpectrumRun, AnUnloadedLevelLeavesTheVelocityOfKvUnchecked) {
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "2").accepted);
    ASSERT_TRUE(enter(g, ui, "spectrumMethod", "4").accepted);
    ASSERT_TRUE(enter(g, ui, "enterSpectrum", "1").accepted);
    ASSERT_TRUE(enter(g, ui, "p", "3").accepted);
    const char* torques[] = {"3000", "2500", "0.0000001"};
    const char* cycles[] = {"2e5", "2e6", "2e7"};
    const char* speeds[] = {"5000", "6000", "100"};
    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(enter(g, ui, cell("spectrumY", level), torques[level - 1]).accepted);
        ASSERT_TRUE(enter(g, ui, cell("spectrumX", level), cycles[level - 1]).accepted);
        ASSERT_TRUE(enter(g, ui, cell("levelSpeed", level), speeds[level - 1]).accepted);
    }
    ASSERT_TRUE(enter(g, ui, "computeFactors", "1").accepted);
    ASSERT_TRUE(enter(g, ui, "spectrumOk", "1").accepted) << ::testing::PrintToString(ui.messageTexts());
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    EXPECT_EQ(g.KvLevel[3], 1.0);
    EXPECT_TRUE(validitySlot(g, kSlotSmallLoad).raised);
    EXPECT_FALSE(validitySlot(g, 20).raised);
}

TEST_F(SpectrumRun, ApproximateMethodGivesTheSchematizationOnly) {
    ASSERT_TRUE(enter(g, ui, "Tjm", "1000").accepted);
    spectrum(2, {3000, 2500, 1000}, {2e5, 2e6, 2e7}, nullptr);
    g.SigmaF = {0, 0};
    EXPECT_EQ(runCalculation(g, ui), RunOutcome::Schematization);
    EXPECT_EQ(g.SigmaF[1], 0);
    EXPECT_GT(g.KaFekv[1], 1);
}

TEST_F(SpectrumRun, DirectEquivalentLoadsAreTheFullLoadsOfTheFourCases) {
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "3").accepted);
    for (const char* symbol : {"TFe1", "THe1", "TFe2", "THe2"})
        ASSERT_TRUE(enter(g, ui, symbol, "2000").accepted);
    ASSERT_TRUE(enter(g, ui, "TFe2", "1000").accepted);
    ASSERT_TRUE(enter(g, ui, "loadingOk", "1").accepted);
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    EXPECT_EQ(g.KF, 1);
    EXPECT_EQ(g.KH, 1);
    // Ft = 2000 T / d1: 50000 N for the pinion, 25000 N for wheel bending.
    EXPECT_NEAR(g.SigmaF[1], 50000 / (g.bwF[1] * g.mn) * g.YF[1] * g.YSg[1] * g.Ybeta * g.YB[1] * g.YDT,
                1e-9);
    EXPECT_NEAR(g.SigmaF[2], 25000 / (g.bwF[2] * g.mn) * g.YF[2] * g.YSg[2] * g.Ybeta * g.YB[2] * g.YDT,
                1e-9);
}

} // namespace
} // namespace gearcap
