// Load factors on the levels of a spectrum (ISO 6336-1 with each level's force and speed): the
// neutral values of an unloaded level, method C's spur/helical blend, method B's upper limit, and
// the run that leaves given level factors alone.
#include <gtest/gtest.h>

#include <cmath>

#include "factors/default_pair.h"
#include "factors/level_factors.h"
#include "geometry/contact_ratios.h"
#include "geometry/dimensions.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

// The start data set with the face widths and contact ratios that the run computes first.
GearPair startPair() {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    faceWidths(g);
    contactRatios(g, ui);
    return g;
}

// Level 2 of three carries no load (below 0.001 N).
class UnloadedLevel : public ::testing::TestWithParam<double> {};

TEST_P(UnloadedLevel, GetsTheNeutralFactors) {
    GearPair g = startPair();
    RecordingPort ui;
    g.p = 3;
    g.KHbetaGiven = false;
    g.FtLevel[1] = 50000;
    g.FtLevel[2] = GetParam();
    for (int i = 1; i <= 3; ++i) {
        g.levelSpeed[i] = 1000;
        g.KvLevel[i] = g.KHbetaLevel[i] = g.KFbetaLevel[i] = g.KHalfaLevel[i] = g.KFalfaLevel[i] = 1.7;
    }
    for (bool methodC : {false, true}) {
        if (methodC)
            testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelC(run, 2); });
        else
            testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelB(run, 2); });
        EXPECT_EQ(g.KvLevel[2], 1) << methodC;
    }
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KHbetaOfLevel(run, 2); });
    testing::runStage(g, ui, [&](gearcap::Run& run) { return TransverseFactorsOfLevel(run, 2); });
    EXPECT_EQ(g.KHbetaLevel[2], 1);
    EXPECT_EQ(g.KFbetaLevel[2], 1);
    EXPECT_EQ(g.KHalfaLevel[2], 1);
    EXPECT_EQ(g.KFalfaLevel[2], 1);
    EXPECT_EQ(g.KHalfaLevel[1], 1.7); // the other levels are not touched
    EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(LevelFactors, UnloadedLevel, ::testing::Values(0.0, 0.000999, -5.0));

TEST(KvOfLevelC, BetweenSpurAndHelicalByTheOverlapRatio) {
    GearPair g = testing::defaultPair();
    RecordingPort ui;
    g.IT = {5, 6};
    g.Epsilonbeta = 0.5;
    g.levelSpeed[2] = 3000; // v = 12.566 m/s, vzu = 2.2479, K3 = 1.2685
    g.FtLevel[2] = 30000;   // w = 500 N/mm
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelC(run, 2); });
    // Spur (K1 14.9, K2 0.0193) 1.140008, helical (K1 13.3, K2 0.0087) 1.100657: half-way.
    EXPECT_NEAR(g.KvLevel[2], 1.120332, 1e-6);
    g.Epsilonbeta = 1;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelC(run, 2); });
    EXPECT_NEAR(g.KvLevel[2], 1.100657, 1e-6);
}

TEST(KvOfLevelC, LineLoadOfAtLeast100AndNoKA) {
    GearPair g = testing::defaultPair();
    RecordingPort ui;
    g.IT = {6, 6};
    g.KA = 1.5;
    g.levelSpeed[1] = 3000;
    g.FtLevel[1] = 3000; // 50 N/mm counts as 100
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelC(run, 1); });
    const double atLimit = g.KvLevel[1];
    g.FtLevel[1] = 6000;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelC(run, 1); });
    EXPECT_DOUBLE_EQ(g.KvLevel[1], atLimit);
    // (14.9/100 + 0.0193) 2.2479 1.2685 + 1
    EXPECT_NEAR(atLimit, 1.479903, 1e-6);
}

TEST(KvOfLevelB, DirectValueIsLimitedToTwoInTheSupercriticalRange) {
    GearPair g = startPair();
    RecordingPort ui;
    g.FtLevel[1] = 50000;
    g.levelSpeed[1] = 1000;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelB(run, 1); });
    const double nE1 = g.nE1;
    ASSERT_GT(nE1, 0);
    g.directKv = true;
    g.KvLevel[1] = 2.5;
    g.levelSpeed[1] = 1.0 * nE1; // main resonance: no limit
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelB(run, 1); });
    EXPECT_EQ(g.KvLevel[1], 2.5);
    g.levelSpeed[1] = 2 * nE1; // supercritical
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelB(run, 1); });
    EXPECT_EQ(g.KvLevel[1], 2);
}

TEST(KvOfLevelB, LevelSpeedAndForceGiveTheResonanceRatio) {
    GearPair g = startPair();
    RecordingPort ui;
    g.FtLevel[1] = 50000;
    g.levelSpeed[1] = 1000;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelB(run, 1); });
    const double slow = g.KvLevel[1];
    g.levelSpeed[1] = 2000;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KvOfLevelB(run, 1); });
    const double fast = g.KvLevel[1];
    // Subcritical: Kv - 1 grows with N = n / nE1.
    ASSERT_LT(2000 / g.nE1, g.NS);
    EXPECT_NEAR(fast - 1, 2 * (slow - 1), 1e-9);
}

TEST(KHbetaOfLevel, GivenKHbetaOnlyFormsKFbetaOfTheLevels) {
    GearPair g = startPair();
    RecordingPort ui;
    g.p = 2;
    g.KHbetaGiven = true;
    g.FtLevel[1] = 50000;
    g.KHbetaLevel[1] = 1.4;
    g.KHbetaLevel[2] = 1.2;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return KHbetaOfLevel(run, 1); });
    EXPECT_EQ(g.KHbetaLevel[1], 1.4);
    // KFbeta = KHbeta^NF with 0 < NF < 1.
    EXPECT_GT(g.KFbetaLevel[1], 1);
    EXPECT_LT(g.KFbetaLevel[1], 1.4);
    EXPECT_NEAR(std::log(g.KFbetaLevel[2]) / std::log(1.2), std::log(g.KFbetaLevel[1]) / std::log(1.4),
                1e-12);
}

// The start spectrum evaluated by Miner, its level factors given or computed.
GearPair minerSpectrum(bool factorsGiven) {
    GearPair g = startPair();
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = SpectrumMethod::Miner;
    g.noLevelFactors = factorsGiven;
    return g;
}

TEST(LevelFactors, RunLeavesGivenLevelFactorsAlone) {
    GearPair g = minerSpectrum(true);
    RecordingPort ui;
    for (int i = 1; i <= g.p; ++i) {
        g.KvLevel[i] = 1.05;
        g.KHbetaLevel[i] = 1.2;
        g.KHalfaLevel[i] = 1.1;
        g.KFalfaLevel[i] = 1.15;
    }
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    for (int i = 1; i <= g.p; ++i) {
        EXPECT_EQ(g.KvLevel[i], 1.05) << i;
        EXPECT_EQ(g.KHbetaLevel[i], 1.2) << i;
        EXPECT_EQ(g.KHalfaLevel[i], 1.1) << i;
        EXPECT_EQ(g.KFalfaLevel[i], 1.15) << i;
        EXPECT_DOUBLE_EQ(g.KHLevel[i], 1.05 * 1.2 * 1.1) << i;
    }
}

TEST(LevelFactors, RunRefreshesComputedLevelFactors) {
    GearPair g = minerSpectrum(false);
    RecordingPort ui;
    g.KHbetaGiven = false;
    for (int i = 1; i <= g.p; ++i) {
        g.levelSpeed[i] = 1000;
        g.FtLevel[i] = 2000 * g.spectrumY[i] / g.d[1];
        g.KvLevel[i] = g.KHalfaLevel[i] = 1;
    }
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << ::testing::PrintToString(ui.messageTexts());
    // The run computes Kv and KHalfa, KFalfa of every level for the next Calculation.
    for (int i = 1; i <= g.p; ++i)
        EXPECT_GT(g.KvLevel[i], 1) << i;
}

} // namespace
} // namespace gearcap
