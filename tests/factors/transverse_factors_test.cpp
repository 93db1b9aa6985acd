// Transverse load factors KHalfa and KFalfa.
#include <cmath>
#include <gtest/gtest.h>

#include "factors/accuracy.h"
#include "factors/default_pair.h"
#include "factors/transverse_factors.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::defaultPair;
using testing::RecordingPort;

// Measured pitch deviations with Alfat = 0 (fpb = fpT), no running-in, cgamaalfa 20, b 60.
GearPair transversePair(double fpT) {
    GearPair g = defaultPair();
    g.Alfat = 0;
    g.fpTByGrade = {false, false};
    // The wheel's 0 leaves the pinion's value as the pair's pitch deviation, so each test sets it
    // with one number.
    g.fpTact = {fpT, 0};
    g.ffalfaTByGrade = {false, false};
    // A profile deviation of 1 stays below the pitch deviations used here (10 or 100), so the
    // pitch governs unless a test raises ffalfaTact.
    g.ffalfaTact = {1, 1};
    g.materialType = {"0", "0"};
    updateDeviations(g); // the factors read the working deviations as they are
    return g;
}

TEST(TransverseFactorsOfForce, LimitsByTheContactRatios) {
    GearPair g = transversePair(100);
    // X = 20 * 100 / (6000 / 60) = 20 puts the unlimited factor at 0.8 * (0.9 + 0.4 * 20) = 7.12,
    // far above both limits, so the limits are what comes back.
    g.Epsilonalfa = g.Epsilongama = 1.6;
    g.Zepsilon = 0.9;
    RecordingPort ui;
    const TransverseFactorValues values =
        testing::inRun(g, ui, [&](gearcap::Run& run) { return transverseFactorsOfForce(run, 1, 6000); });
    EXPECT_NEAR(values.KHalfa, 1.2346, 5e-5); // 1 / 0.81
    EXPECT_NEAR(values.KFalfa, 1.3913, 5e-5); // 1.6 / 1.15
}

TEST(TransverseFactorsOfForce, TotalContactRatioTwoUsesTheFirstFormula) {
    GearPair g = transversePair(10);
    g.Epsilonalfa = 1.5;
    g.Epsilongama = 2;
    g.Zepsilon = 0.9;
    RecordingPort ui;
    // X = 20 * 10 / (24000 / 60) = 0.5: F = 0.9 + 0.4 X = 1.1, below both limits.
    const TransverseFactorValues values =
        testing::inRun(g, ui, [&](gearcap::Run& run) { return transverseFactorsOfForce(run, 1, 24000); });
    EXPECT_DOUBLE_EQ(values.KHalfa, 1.1);
    EXPECT_DOUBLE_EQ(values.KFalfa, 1.1);
    g.Epsilongama = 2.5;
    g.Epsilonalfa = 1.5; // F = 0.9 + 0.4 sqrt(2 * 1.5 / 2.5) X
    const TransverseFactorValues above =
        testing::inRun(g, ui, [&](gearcap::Run& run) { return transverseFactorsOfForce(run, 1, 24000); });
    // About 1.119, below the limit 2.5 / (1.5 * 0.81) = 2.06. The first formula would give 2.5 / 2
    // * 1.1 = 1.375, so the choice of formula shows.
    EXPECT_NEAR(above.KHalfa, 0.9 + 0.4 * std::sqrt(1.2) * 0.5, 1e-12);
}

TEST(TransverseFactorsOfForce, RunningInAboveTheDeviationGivesOne) {
    GearPair g = transversePair(10);
    g.materialType = {"St", "St"};
    g.SigmaHlim = {100, 100}; // yalfa = 160 * 10 / 100 = 16 > fpb
    RecordingPort ui;
    const TransverseFactorValues values =
        testing::inRun(g, ui, [&](gearcap::Run& run) { return transverseFactorsOfForce(run, 1, 24000); });
    // With the deviation used up by running-in the formula gives at most 0.9, so the exact 1.0 is
    // the lower bound of the factors.
    EXPECT_EQ(values.KHalfa, 1.0);
    EXPECT_EQ(values.KFalfa, 1.0);
}

TEST(TransverseFactorsOfForce, EqualPitchAndProfileSelectsThePitch) {
    GearPair g = transversePair(10);
    g.ffalfaTact = {10, 2};
    // -1 marks ffalfa as untouched: updateDeviations leaves it alone, and the factors overwrite it
    // when the profile deviation is the larger. At 10 against 10 the tie goes to the pitch; 10.5
    // tips it.
    g.ffalfa = -1;
    updateDeviations(g);
    RecordingPort ui;
    testing::inRun(g, ui, [&](gearcap::Run& run) { return transverseFactorsOfForce(run, 1, 24000); });
    EXPECT_EQ(g.ffalfa, -1); // the profile was not prepared
    EXPECT_EQ(g.fpbPair, 10);
    g.ffalfaTact = {10.5, 2};
    updateDeviations(g);
    testing::inRun(g, ui, [&](gearcap::Run& run) { return transverseFactorsOfForce(run, 1, 24000); });
    EXPECT_EQ(g.ffalfa, 10.5);
}

TEST(TransverseFactors, SpectrumAndEquivalentLoadLeaveThePairAtOne) {
    for (LoadInput method : {LoadInput::Spectrum, LoadInput::EquivalentLoad}) {
        GearPair g = transversePair(100);
        g.loadInputMethod = method;
        g.Ftjm = 6000;
        // Both start at 1.3 so that a reset is visible.
        g.KHalfa = g.KFalfa = 1.3;
        g.directKFalfa = true;
        RecordingPort ui;
        testing::runStage(g, ui, transverseFactors);
        EXPECT_EQ(g.KHalfa, 1.0) << switchCode(method);
        EXPECT_EQ(g.KFalfa, 1.3) << switchCode(method); // entered directly
    }
}

} // namespace
} // namespace gearcap
