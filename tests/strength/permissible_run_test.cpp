// The default case-hardened pair through the whole calculation run.
#include <gtest/gtest.h>

#include <cmath>

#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

TEST(PermissibleStressesInTheRun, DefaultPairGivesEverySafetyFactor) {
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << (ui.messages.empty() ? "" : ui.messages[0].text);
    // Hand values of the contact course: SigmaHlim 1500 · ZL · ZV · ZR (see the contact tests).
    EXPECT_NEAR(g.SigmaHPref[1], 1411.18, 0.01);
    EXPECT_NEAR(g.SigmaHPstat[2], 2400, 1e-9);
    // Bending: SigmaFlim 425 · YST 2 · YNstat 2.5 · YdeltarelTst.
    for (int gear : {1, 2}) {
        EXPECT_NEAR(g.SigmaFPstat[gear], 2125 * g.YdeltarelTst[gear], 1e-9);
        EXPECT_NEAR(g.YdeltarelTst[gear], 0.44 * g.YS[gear] + 0.12, 1e-12);
        for (double S : {g.SF[gear], g.SH[gear]}) {
            EXPECT_TRUE(std::isfinite(S));
            EXPECT_GT(S, 0);
        }
        EXPECT_NEAR(g.SF[gear], g.SigmaFP[gear] / g.SigmaF[gear], 1e-12);
        EXPECT_NEAR(g.SH[gear], g.SigmaHP[gear] / g.SigmaH[gear], 1e-12);
    }
}

} // namespace
} // namespace gearcap
