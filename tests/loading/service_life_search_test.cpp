// The damage balance of a case and the safety factor and life searches on worked spectra: the level
// stresses are made equal to Ft/10 (bending) so that each level stands at a chosen stress.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "dialog_rules/service_life_display.h"
#include "loading/service_life_search.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

struct Level {
    double sigma;  // bending stress, MPa
    double cycles; // pinion cycles of the level alone
};

// sigma_ref 300 MPa, static limit 600 MPa, knee 3·10⁶, q 6.2, q_ 11.2 on both bending courses;
// z1/z2 = 20/40; `levels` highest first, as the spectrum is entered.
GearPair workedPair(SpectrumMethod spectrumMethod, const std::vector<Level>& levels) {
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    g.loadInputMethod = LoadInput::Spectrum;
    g.spectrumMethod = spectrumMethod;
    g.loadAsForce = true;
    g.mn = 1;
    g.bwF = {10, 10};
    g.YF = g.YSg = g.YB = {1, 1};
    g.Ybeta = g.YDT = 1;
    g.z = {20, 40};
    g.SigmaFPref = {300, 300};
    g.SigmaFPstat = {600, 600};
    g.NFlim = {3e6, 3e6};
    g.NFstat = {1e3, 1e3};
    g.qF = {6.2, 6.2};
    g.qF_ = {11.2, 11.2};
    g.p = static_cast<int>(levels.size());
    double above = 0;
    for (int i = 1; i <= g.p; ++i) {
        const int k = risingIndex(g.p, i);
        g.spectrumY[i] = 10 * levels[i - 1].sigma;
        g.KFLevel[i] = 1;
        g.Nr[k] = levels[i - 1].cycles;
        above += levels[i - 1].cycles;
        g.Ncum[k] = above;
        g.levelSigmaF[1][k] = g.levelSigmaF[2][k] = levels[i - 1].sigma;
    }
    return g;
}

constexpr SpectrumMethod kMiner = SpectrumMethod::Miner;
constexpr SpectrumMethod kHaibach = SpectrumMethod::Haibach;

TEST(DamageBalance, FallsWithTheMultipliersAndCountsOnlyTheDamagingLevels) {
    // Miner: the level at sigma_ref does 1/3 per 10⁶ cycles, the one at half of it nothing.
    const GearPair miner = workedPair(kMiner, {{300, 1e6}, {150, 1e6}});
    EXPECT_NEAR(damageBalance(miner, PinionBending, 1, 1), 1 - 1.0 / 3, 1e-12);
    EXPECT_NEAR(damageBalance(miner, PinionBending, 1, 3), 0, 1e-12);
    // The wheel sees z1/|z2| of the pinion's cycles.
    EXPECT_NEAR(damageBalance(miner, WheelBending, 1, 1), 1 - 1.0 / 6, 1e-12);
    // Each level is judged at its scaled stress: S = 1.5 leaves the lower level below sigma_ref, S = 2
    // lifts it to sigma_ref, where it does 1/3 too.
    EXPECT_NEAR(damageBalance(miner, PinionBending, 1.5, 1), 1 - std::pow(1.5, 6.2) / 3, 1e-9);
    EXPECT_NEAR(damageBalance(miner, PinionBending, 2, 1), 1 - (std::pow(2, 6.2) + 1) / 3, 1e-9);
    // Haibach: the lower level damages on the line of q_.
    const GearPair haibach = workedPair(kHaibach, {{300, 1e6}, {150, 1e6}});
    EXPECT_NEAR(damageBalance(haibach, PinionBending, 1, 1), 1 - (1 + std::pow(0.5, 11.2)) / 3, 1e-12);
    // Without stress a level does no damage.
    EXPECT_EQ(damageBalance(haibach, PinionBending, 0, 1), 1);
}

TEST(LifeSearch, TwoLevelMinerSpectrumLastsThreeTimesItsCycles) {
    GearPair g = workedPair(kMiner, {{300, 1e6}, {150, 1e6}});
    g.SFreq = {1, 1};
    lifeSearch(g, PinionBending);
    // |balance| < 10⁻⁶ at the multiple 3 of 2·10⁶ cycles.
    EXPECT_NEAR(g.LF[1], 6e6, 6e6 * 1e-6);
    // The wheel's damage per multiple is half the pinion's: twice the multiple, in wheel cycles.
    lifeSearch(g, WheelBending);
    EXPECT_NEAR(g.LF[2], 6 * 1e6 * 2 * 0.5, 6e6 * 1e-6);
}

TEST(LifeSearch, BelowTheKneeStressMinerLastsForeverAndHaibachDoesNot) {
    const std::vector<Level> levels{{240, 1e6}, {150, 1e6}};
    GearPair miner = workedPair(kMiner, levels);
    lifeSearch(miner, PinionBending);
    EXPECT_EQ(miner.LF[1], kInfiniteLife);
    EXPECT_EQ(serviceLifeText(miner, PinionBending), "Infin.");

    GearPair haibach = workedPair(kHaibach, levels);
    lifeSearch(haibach, PinionBending);
    const double multiple = 3.0 / (std::pow(0.8, 11.2) + std::pow(0.5, 11.2));
    EXPECT_NEAR(haibach.LF[1], multiple * 2e6, multiple * 2e6 * 1e-6);
    EXPECT_EQ(serviceLifeText(haibach, PinionBending), "7.266E+7"); // 7.2661·10⁷

    // Beyond the multiple 2.5·10⁹ Haibach's life is infinite too.
    GearPair light = workedPair(kHaibach, {{30, 1e6}, {15, 1e6}});
    lifeSearch(light, PinionBending);
    EXPECT_EQ(light.LF[1], kInfiniteLife);
}

TEST(LifeSearch, RequiredSafetyFactorMultipliesTheStresses) {
    // At S = 1.25 the level of 240 MPa stands at sigma_ref: Haibach counts it on the line of q,
    // 3·10⁶ cycles.
    GearPair haibach = workedPair(kHaibach, {{240, 1e6}});
    haibach.SFreq[1] = 1.25;
    lifeSearch(haibach, PinionBending);
    EXPECT_NEAR(haibach.LF[1], 3e6, 3e6 * 1e-6);
    // Miner judges the level at its scaled stress too: 240 MPa below sigma_ref damages at S = 1.25,
    // and does nothing at S = 1.2.
    GearPair miner = workedPair(kMiner, {{240, 1e6}});
    miner.SFreq[1] = 1.25;
    lifeSearch(miner, PinionBending);
    EXPECT_NEAR(miner.LF[1], 3e6, 3e6 * 1e-6);
    miner.SFreq[1] = 1.2;
    lifeSearch(miner, PinionBending);
    EXPECT_EQ(miner.LF[1], kInfiniteLife);
}

// Miner's safety factor counts every level whose scaled stress reaches sigma_ref: 10⁶ cycles at
// 300 MPa and 10⁶ at 280 MPa. The upper level alone would allow S = 3^(1/6.2) = 1.19386, but from
// S = 300/280 on the lower level damages too: 1e6 S^6.2 + 1e6 (280 S / 300)^6.2 = 3e6 at S = 1.10102.
TEST(SafetyFactorSearch, MinerCountsTheLevelsAtTheirScaledStress) {
    GearPair g = workedPair(kMiner, {{300, 1e6}, {280, 1e6}});
    g.NFstat = {1, 1}; // no static limitation
    safetyFactorSearch(g, PinionBending);
    EXPECT_NEAR(g.SFreq[1], 1.1010154, 1e-6);
}

TEST(SafetyFactorSearch, FindsTheFactorThatConsumesTheSpectrumOnce) {
    // The knee's cycles at 150 MPa: S = 2 brings the level to sigma_ref.
    GearPair g = workedPair(kHaibach, {{150, 3e6}});
    g.NFstat = {1, 1}; // the level exceeds the static cycles: no static limitation
    safetyFactorSearch(g, PinionBending);
    EXPECT_NEAR(g.SFreq[1], 2, 2 * 1e-6);
}

TEST(SafetyFactorSearch, LightSpectrumGivesTwentyFive) {
    GearPair g = workedPair(kMiner, {{30, 10}, {20, 10}});
    g.sfForGivenLife = true;
    g.SFreq = {0, 0};
    safetyFactorSearch(g, PinionBending);
    EXPECT_EQ(g.SFreq[1], 25);
    EXPECT_EQ(serviceSafetyFactorText(g, PinionBending), "25.0000");
}

TEST(SafetyFactorSearch, StaticLimitCapsTheFactorWithinTheStaticCycles) {
    // 20 cycles at sigma_ref would allow S = (3·10⁶/20)^(1/6.2) ≈ 6.8368, but the level reaches the
    // static limit of 600 MPa at S = 2.
    GearPair g = workedPair(kHaibach, {{300, 20}});
    g.NFstat = {1e3, 1e3};
    safetyFactorSearch(g, PinionBending);
    EXPECT_EQ(g.SFreq[1], 2);
    // Beyond the static cycles the factor stands.
    g.NFstat = {10, 10};
    safetyFactorSearch(g, PinionBending);
    EXPECT_NEAR(g.SFreq[1], 6.8368087, 1e-5);
}

TEST(SafetyFactorSearch, BalanceJumpingAcrossZeroEndsAtTheJump) {
    // Miner: 10⁶ cycles at 300 MPa and 2·10⁶ at 260 MPa. Where the lower level reaches sigma_ref, at
    // S = 300/260, its damage 2/3 sets in at once and the balance steps from +0.19 to -0.48: no S
    // gives |balance| < 10⁻⁶, and the search ends at the step.
    GearPair g = workedPair(kMiner, {{300, 1e6}, {260, 2e6}});
    g.NFstat = {1, 1};
    const double step = 300.0 / 260;
    ASSERT_GT(damageBalance(g, PinionBending, step * (1 - 1e-12), 1), 0.1);
    ASSERT_LT(damageBalance(g, PinionBending, step, 1), -0.1);
    GearPair scanned = g;
    safetyFactorSearch(g, PinionBending);
    safetyFactorSearch(scanned, PinionBending, SearchForm::Scan);
    EXPECT_NEAR(g.SFreq[1], step, 1e-12);
    EXPECT_EQ(g.SFreq[1], scanned.SFreq[1]);
}

} // namespace
} // namespace gearcap
