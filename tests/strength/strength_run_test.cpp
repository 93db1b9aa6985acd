// The bending and contact factors through the whole Calculation command of the default pairs.
#include <gtest/gtest.h>

#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

GearPair startedPair(Gearing gearingType) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    if (gearingType == Gearing::Internal) {
        g.gearingType = Gearing::Internal;
        resetToDefaults(g, ui);
    }
    return g;
}

// Expected values: the hand calculations of the form factor and contact factor tests, with the
// tolerance of the Teta search.
TEST(StrengthRun, ExternalDefaultPairGetsItsComputedFactors) {
    GearPair g = startedPair(Gearing::External);
    RecordingPort ui;
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results);
    EXPECT_NEAR(g.YF[1], 1.593351, 2e-4);
    EXPECT_NEAR(g.YF[2], 1.384065, 2e-4);
    EXPECT_NEAR(g.YS[1], 1.815975, 2e-4);
    EXPECT_NEAR(g.ZH, 2.494573, 1e-6);
    EXPECT_NEAR(g.ZE, 189.8117, 1e-4);
    EXPECT_NEAR(g.ZB, 1.062339, 1e-5);
    EXPECT_EQ(g.ZD, 1.0);
}

TEST(StrengthRun, InternalDefaultPairGetsItsComputedFactors) {
    GearPair g = startedPair(Gearing::Internal);
    RecordingPort ui;
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results);
    // Its flanks mesh over Epsilonalfa 1.769 only (the annulus tip limited to the pinion's root form
    // circle), below 2: fepsilon 1 and YF2 = 0.597741 / 0.7; ZB as with the tip-to-tip 2.150.
    EXPECT_EQ(g.fepsilon, 1.0);
    EXPECT_NEAR(g.YF[2], 0.597741 / 0.7, 2e-4);
    EXPECT_NEAR(g.roF[2], 0.323002, 2e-4);
    EXPECT_NEAR(g.ZB, 1.169287, 1e-5);
    EXPECT_EQ(g.ZD, 1.0);
}

} // namespace
} // namespace gearcap
