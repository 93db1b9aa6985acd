// The load factors of the default pair as the calculation run computes them. Hand calculation with
// the stiffness of the dimensions stage for this pair: c' = 12.6926, cgamaalfa = 18.7392,
// cgamabeta = 15.9283 N/(mm·µm), Epsilonalfa = Epsilongama = 1.63519.
#include <gtest/gtest.h>

#include "factors/load_factors.h"
#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

GearPair startedPair() {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    return g;
}

TEST(DefaultPairRun, KvByMethodBIsSubcritical) {
    GearPair g = startedPair();
    RecordingPort ui;
    runCalculation(g, ui);
    // mred = 0.016940 (wheel rim q2 = 40/159), nE1 = 30000/(20 pi) sqrt(18.7392/0.016940) = 15880,
    // N = 0.06297; Bp = 12.6926 (17.854 - 1.339)/1041.67 = 0.20124, Bf = 12.6926 (20 - 1.5)/1041.67
    // = 0.22542, Bk = 1: Kv = N (0.32 Bp + 0.34 Bf + 0.23) + 1.
    EXPECT_NEAR(g.mred, 0.016940, 1e-6);
    EXPECT_NEAR(g.nE1, 15880, 1);
    EXPECT_EQ(g.NS, 0.85);
    EXPECT_NEAR(g.Kv, 1.02336, 1e-5);
    // X = 18.7392 (17.854 - 1.339) / (63960 / 60) = 0.29: F below 1.
    EXPECT_EQ(g.KHalfa, 1.0);
    EXPECT_EQ(g.KFalfa, 1.0);
    EXPECT_EQ(g.KHbeta, 1.0);
    KFbetaFromKHbeta(g);
    EXPECT_EQ(g.KFbeta, 1.0);
}

TEST(DefaultPairRun, KHbetaByMethodCAndKFbetaFromIt) {
    GearPair g = startedPair();
    g.KHbetaMethod = KHbetaSource::MethodC;
    g.KHbetaGiven = false;
    RecordingPort ui;
    runCalculation(g, ui);
    // Fm = 62500 Kv = 63960; K' = 0.8 (80/70 < 1.15); fsh = 3.13244 * 0.023 (Fm/60) 0.5625 = 43.201;
    // compensatory: Fbetax = |1.33 fsh - 7| = 50.457; ybeta = 6 (case hardened); Fbetay = 44.457;
    // M = Fbetay 15.9283 / (2 Fm / 60) = 0.3321: KHbeta = 1.3321.
    EXPECT_NEAR(g.fsh, 43.201, 1e-3);
    EXPECT_EQ(g.fHbeta5, 7);
    EXPECT_NEAR(g.Fbetay, 44.457, 1e-3);
    EXPECT_NEAR(g.KHbeta, 1.3321, 1e-4);
    KFbetaFromKHbeta(g); // the bending stage's step
    // NF from bwF / h = 60 / 9 = 6.667: 1 / (1 + 0.15 + 0.0225) = 0.85288.
    EXPECT_NEAR(g.NF, 0.85288, 1e-5);
    EXPECT_NEAR(g.KFbeta, 1.2771, 1e-4);
}

TEST(DefaultPairRun, DirectKHalfaStillComputesKFalfaAtItsLimit) {
    GearPair g = startedPair();
    g.fpTByGrade[1] = false;
    g.fpTact[1] = 300; // X about 5: F far above both limits
    g.directKHalfa = true;
    g.KHalfa = 1.05;
    RecordingPort ui;
    runCalculation(g, ui);
    EXPECT_EQ(g.KHalfa, 1.05);
    EXPECT_NEAR(g.KFalfa, 1.63519 / (0.25 * 1.63519 + 0.75), 1e-4);
}

} // namespace
} // namespace gearcap
