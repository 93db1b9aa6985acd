// The calculation of the default pair rests on the computed contact ratios, face widths and stiffness.
#include <gtest/gtest.h>

#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

TEST(DefaultRun, UsesTheComputedContactRatiosAndMeshStiffness) {
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    g.cPrime = 1; // the start value must not survive the run
    runCalculation(g, ui);
    EXPECT_NEAR(g.Epsilonalfa, 1.635186, 1e-6);
    EXPECT_NEAR(g.daEffective[2], 168, 1e-6);
    EXPECT_EQ(g.b, 60);
    EXPECT_EQ(g.bwF[1], 60);
    EXPECT_NEAR(g.cPrime, 12.692575, 1e-6);
    EXPECT_NEAR(g.cgamaalfa, 18.739184, 1e-5);
}

} // namespace
} // namespace gearcap
