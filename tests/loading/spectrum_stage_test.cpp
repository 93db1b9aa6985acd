// The spectrum stage's building blocks: the level cycles in rising order, the wheel's cycles, the
// destruction counters and the equivalent factors interpolated between the levels' factors.
#include <gtest/gtest.h>

#include "loading/equivalent_factors.h"
#include "loading/spectrum_levels.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

// Three levels of the default pair (z 20/40) in spectrum order.
GearPair threeLevels(bool cumulative, bool cycles) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    g.loadInputMethod = LoadInput::Spectrum;
    g.p = 3;
    g.cumulativeX = cumulative;
    g.lifeInCycles = cycles;
    const double Y[] = {4000, 3000, 2000};
    const double speed[] = {1000, 1000, 500};
    for (int i = 1; i <= 3; ++i) {
        g.spectrumY[i] = Y[i - 1];
        g.levelSpeed[i] = speed[i - 1];
    }
    return g;
}

void times(GearPair& g, double a, double b, double c) {
    g.spectrumX[1] = a;
    g.spectrumX[2] = b;
    g.spectrumX[3] = c;
}

TEST(LevelCycles, CumulativeCyclesInRisingOrder) {
    GearPair g = threeLevels(true, true);
    times(g, 3000, 20000, 50000);
    g.NLh[2] = 777;
    levelCycles(g);
    // k = 1 is the lowest load, spectrum level 3.
    EXPECT_EQ(g.Nr[1], 30000);
    EXPECT_EQ(g.Nr[2], 17000);
    EXPECT_EQ(g.Nr[3], 3000);
    EXPECT_EQ(g.Ncum[1], 50000);
    EXPECT_EQ(g.Ncum[2], 20000);
    EXPECT_EQ(g.Ncum[3], 3000);
    EXPECT_EQ(g.levelLoad[1], 2000);
    EXPECT_EQ(g.levelLoad[3], 4000);
    EXPECT_EQ(g.NL[1], 50000);
    EXPECT_EQ(g.NL[2], 25000);
    EXPECT_NEAR(g.NLh[1], 0.05 + 17000.0 / 60000 + 1.0, 1e-12);
    EXPECT_EQ(g.NLh[2], 777); // the life in cycles leaves the wheel's hours
}

TEST(LevelCycles, HoursPerLevelWithTheLevelSpeeds) {
    GearPair g = threeLevels(false, false);
    times(g, 0.05, 17000.0 / 60000, 1.0);
    g.NL[2] = 777;
    levelCycles(g);
    EXPECT_NEAR(g.Nr[1], 30000, 1e-9);
    EXPECT_NEAR(g.Nr[2], 17000, 1e-9);
    EXPECT_NEAR(g.Nr[3], 3000, 1e-9);
    EXPECT_NEAR(g.NL[1], 50000, 1e-9);
    EXPECT_NEAR(g.NLh[1], 1.33333, 1e-5);
    EXPECT_EQ(g.NLh[2], g.NLh[1]);
    EXPECT_EQ(g.NL[2], 777); // the life in hours leaves the wheel's cycles
}

TEST(LevelCycles, WheelCyclesAndBack) {
    GearPair g = threeLevels(true, true);
    times(g, 3000, 20000, 50000);
    levelCycles(g);
    cyclesToWheel(g);
    EXPECT_EQ(g.Ncum[1], 25000);
    EXPECT_EQ(g.Nr[1], 15000);
    EXPECT_EQ(g.Nr[2], 8500);
    EXPECT_EQ(g.Nr[3], 1500);
    cyclesToPinion(g);
    EXPECT_EQ(g.Nr[2], 17000);
    EXPECT_EQ(g.Ncum[1], 50000);
}

TEST(CountDestructiveLevels, LevelsStrictlyAboveTheStaticLimit) {
    GearPair g = threeLevels(true, true);
    g.SigmaFPstat = {1000, 900};
    g.SigmaHPstat = {2000, 1800};
    for (int k = 1; k <= 3; ++k) {
        g.levelSigmaF[1][k] = 900 + 50 * k; // 950, 1000, 1050
        g.levelSigmaF[2][k] = 100;
        g.levelSigmaH[1][k] = 1900 + 50 * k; // 1950, 2000, 2050
        g.levelSigmaH[2][k] = 1700 + 50 * k; // 1750, 1800, 1850
    }
    g.levelSigmaF[2][4] = 5000; // beyond p
    countDestructiveLevels(g);
    EXPECT_EQ(g.destructionCount[PinionBending], 1);
    EXPECT_EQ(g.destructionCount[WheelBending], 0);
    EXPECT_EQ(g.destructionCount[PinionContact], 1);
    EXPECT_EQ(g.destructionCount[WheelContact], 1);
}

// Level stresses (rising) of the bending cases 100, 200, 300 MPa and of the contact cases 500, 700,
// 900 MPa; the level factors in spectrum order, so that rising k = 1 is spectrum level 3.
GearPair interpolationLevels() {
    GearPair g;
    g.p = 3;
    const double KvOfLevels[] = {1.1, 1.2, 1.4}; // spectrum order
    for (int i = 1; i <= 3; ++i) {
        g.KvLevel[i] = KvOfLevels[i - 1];
        g.KFalfaLevel[i] = 1 + 0.1 * i;
        g.KFbetaLevel[i] = 1.5;
        g.KHalfaLevel[i] = 2 - 0.2 * i;
        g.KHbetaLevel[i] = 1.3;
    }
    for (int gear : {1, 2})
        for (int k = 1; k <= 3; ++k) {
            g.levelSigmaF[gear][k] = 100 * k;
            g.levelSigmaH[gear][k] = 300 + 200 * k;
        }
    return g;
}

TEST(EquivalentFactorsByInterpolation, OnTheStraightLineBetweenTheEnclosingLevels) {
    const GearPair g = interpolationLevels();
    CaseStresses stresses;
    stresses.sigmaF = {250, 150};
    stresses.sigmaH = {600, 500};
    const EquivalentFactorSet set = equivalentFactorsByInterpolation(g, stresses);
    // Pinion bending between k = 2 (Kv 1.2) and k = 3 (Kv 1.1): 1.15; wheel bending 1.3; pinion
    // contact between k = 1 (Kv 1.4) and k = 2: 1.3; wheel contact at k = 1: 1.4.
    EXPECT_DOUBLE_EQ(set.Kv, 1.4);
    // KFalfa rising 1.3, 1.2, 1.1: pinion 1.15, wheel 1.25.
    EXPECT_DOUBLE_EQ(set.KFalfa, 1.25);
    EXPECT_DOUBLE_EQ(set.KFbeta, 1.5);
    // KHalfa rising 1.4, 1.6, 1.8: pinion 1.5, wheel 1.4.
    EXPECT_DOUBLE_EQ(set.KHalfa, 1.5);
    EXPECT_DOUBLE_EQ(set.KHbeta, 1.3);
    EXPECT_DOUBLE_EQ(set.KH(), 1.4 * 1.5 * 1.3);
    EXPECT_DOUBLE_EQ(set.KF(), 1.4 * 1.5 * 1.25);
}

TEST(EquivalentFactorsByInterpolation, BeyondTheLevelsTheNearestLevel) {
    const GearPair g = interpolationLevels();
    CaseStresses stresses;
    stresses.sigmaF = {350, 50};
    stresses.sigmaH = {950, 950};
    const EquivalentFactorSet set = equivalentFactorsByInterpolation(g, stresses);
    EXPECT_DOUBLE_EQ(set.KFalfa, 1.3); // wheel bending below the lowest level: k = 1
    EXPECT_DOUBLE_EQ(set.KHalfa, 1.8); // above the highest level: k = 3, spectrum level 1
    EXPECT_DOUBLE_EQ(set.Kv, 1.4);
}

TEST(EquivalentFactorsByInterpolation, OneLevel) {
    GearPair g = interpolationLevels();
    g.p = 1;
    CaseStresses stresses;
    stresses.sigmaF = {40, 100};
    stresses.sigmaH = {100, 100};
    EXPECT_DOUBLE_EQ(equivalentFactorsByInterpolation(g, stresses).Kv, 1.1);
}

} // namespace
} // namespace gearcap
