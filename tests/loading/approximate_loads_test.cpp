// Approximate equivalent loads of a spectrum by ISO 6336-6 annex A, equation A.2 and figure A.3,
// and the approximate application factors. Loads in N·m, cycles of the pinion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "loading/approximate_loads.h"
#include "loading/spectrum_levels.h"
#include "run/defaults.h"
#include "run/spectrum_stage.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::RecordingPort;

// Two levels in rising order: 1000 N·m for Nr(1) cycles, 2000 N·m for Nr(2) cycles.
RisingSpectrum twoLevels(double lowCycles, double highCycles) {
    RisingSpectrum s;
    s.p = 2;
    s.T[1] = 1000;
    s.T[2] = 2000;
    s.Nr[1] = lowCycles;
    s.Nr[2] = highCycles;
    s.Ncum[2] = highCycles;
    s.Ncum[1] = lowCycles + highCycles;
    return s;
}

TEST(EquationA2, KneeCutsTheLowerLevel) {
    // The knee 3e6 leaves 2e6 of the 4e6 cycles at 1000 N·m:
    // ((1000^6 2e6 + 2000^6 1e6) / 3e6)^(1/6) = 1000 22^(1/6).
    const EquivalentLoad load = equivalentLoadA2(twoLevels(4e6, 1e6), 3e6, 6);
    EXPECT_NEAR(load.Teq, 1673.9293, 1e-4);
    EXPECT_DOUBLE_EQ(load.Neq, 3e6);
}

TEST(EquationA2, WholeSpectrumBelowTheKneeIsTheQMeanOfAllLevels) {
    // ((1000^6 4e5 + 2000^6 1e5) / 5e5)^(1/6) = 1000 13.6^(1/6)
    const EquivalentLoad load = equivalentLoadA2(twoLevels(4e5, 1e5), 3e6, 6);
    EXPECT_NEAR(load.Teq, 1544.9810, 1e-4);
    EXPECT_DOUBLE_EQ(load.Neq, 5e5);
}

TEST(EquationA2, HighestLevelBeyondTheKneeAlone) {
    const EquivalentLoad load = equivalentLoadA2(twoLevels(1e6, 4e6), 3e6, 6);
    EXPECT_DOUBLE_EQ(load.Teq, 2000);
    EXPECT_DOUBLE_EQ(load.Neq, 3e6);
}

TEST(EquationA2, OneLevelIsItsLoad) {
    RisingSpectrum s;
    s.T[1] = 1500;
    s.Nr[1] = s.Ncum[1] = 1e5;
    EXPECT_DOUBLE_EQ(equivalentLoadA2(s, 3e6, 6).Teq, 1500);
    s.Nr[1] = s.Ncum[1] = 1e8;
    EXPECT_DOUBLE_EQ(equivalentLoadA2(s, 3e6, 6).Teq, 1500);
}

TEST(EquationA2, LargeExponentsStayFinite) {
    RisingSpectrum s = twoLevels(4e6, 1e6);
    s.T[1] = 1e5;
    s.T[2] = 2e5; // 2e5^26 is beyond a double
    const EquivalentLoad load = equivalentLoadA2(s, 3e6, 26);
    ASSERT_TRUE(std::isfinite(load.Teq));
    EXPECT_GT(load.Teq, 1e5);
    EXPECT_LT(load.Teq, 2e5);
}

TEST(FigureA3, CrossingOfTheKneeInterpolatedInLogLog) {
    // S(2) = 1e6, S(1) = 1e6 2^6 + 4e6 = 68e6 >= 3e6: log Tx = 3 - log(3/68) / log(68) log 2.
    const EquivalentLoad load = equivalentLoadA3(twoLevels(4e6, 1e6), 3e6, 6);
    EXPECT_NEAR(load.Teq, 1669.7533, 1e-4);
    // C0 = (Tx/1000)^6 (3e6 - 1e6 (2000/Tx)^6) = 1.018225e6 cycles at the lower level.
    EXPECT_NEAR(load.Neq, 2.018225e6, 1);
}

TEST(FigureA3, NoCrossingGivesTheQMeanOfEquationA2) {
    // S(1) = 1e4 2^6 + 4e4 = 6.8e5 stays below the knee.
    const RisingSpectrum s = twoLevels(4e4, 1e4);
    EXPECT_NEAR(equivalentLoadA3(s, 3e6, 6).Teq, equivalentLoadA2(s, 3e6, 6).Teq, 1e-9);
}

// The default pair (d1 80, z 20/40) with a spectrum of torques in spectrum order, cumulative cycles,
// knees 3e6 and exponents 6 (contact qH/2 = 6).
class ApproximateSpectrum : public ::testing::Test {
  protected:
    void SetUp() override {
        programStart(g, ui);
        g.loadInputMethod = LoadInput::Spectrum;
        g.spectrumMethod = SpectrumMethod::ApproximateMiner;
        g.Tjm = 1000;
        g.NFlim = g.NHlim = {3e6, 3e6};
        g.qF = {6, 6};
        g.qH = {12, 12};
        levels({2000, 1000}, {1e6, 5e6});
    }

    void levels(std::initializer_list<double> Y, std::initializer_list<double> X) {
        g.p = static_cast<int>(Y.size());
        int i = 1;
        for (double y : Y)
            g.spectrumY[i++] = y;
        i = 1;
        for (double x : X)
            g.spectrumX[i++] = x;
        for (i = 1; i <= g.p; ++i)
            g.levelSpeed[i] = 1000;
    }

    GearPair g;
    RecordingPort ui;
};

TEST_F(ApproximateSpectrum, EquationA2ForThePinionAndTheWheel) {
    testing::runStage(g, ui, spectrumStage);
    EXPECT_NEAR(g.TFe[1], 1673.9293, 1e-4);
    EXPECT_NEAR(g.THe[1], 1673.9293, 1e-4);
    EXPECT_NEAR(g.KaFekv[1], 1.674, 5e-4);
    EXPECT_DOUBLE_EQ(g.NaFekv[1], 3e6);
    // The wheel turns half as often: 2e6 and 0.5e6 cycles, all below the knee.
    EXPECT_NEAR(g.TFe[2], 1544.9810, 1e-4);
    EXPECT_NEAR(g.KaHekv[2], 1.545, 5e-4);
    EXPECT_DOUBLE_EQ(g.NaHekv[2], 2.5e6);
    EXPECT_DOUBLE_EQ(g.KA, g.KaFekv[1]);
    // Only the current form is written; the pinion's cycles are back.
    EXPECT_EQ(g.FtFe[1], 0);
    EXPECT_DOUBLE_EQ(g.Nr[1], 4e6);
    EXPECT_DOUBLE_EQ(g.Ncum[1], 5e6);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ApproximateSpectrum, FactorsOfForcesAreThoseOfTorques) {
    g.loadAsForce = true;
    g.Ftjm = 25000; // 1000 N·m
    levels({50000, 25000}, {1e6, 5e6});
    testing::runStage(g, ui, spectrumStage);
    EXPECT_NEAR(g.FtFe[1], 1673.9293 * 25, 1e-2);
    EXPECT_NEAR(g.KaFekv[1], 1.674, 5e-4);
}

TEST_F(ApproximateSpectrum, FigureA3TakesTheCrossingOfTheKnee) {
    g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
    testing::runStage(g, ui, spectrumStage);
    EXPECT_NEAR(g.TFe[1], 1669.7533, 1e-4);
    EXPECT_NEAR(g.KA, 1.6698, 1e-4);
}

TEST_F(ApproximateSpectrum, FigureA3FallsBackToEquationA2WhenTheHighestLevelReachesTheKnee) {
    g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
    levels({2000, 1000}, {4e6, 5e6});
    testing::runStage(g, ui, spectrumStage);
    EXPECT_DOUBLE_EQ(g.TFe[1], 2000);
    EXPECT_DOUBLE_EQ(g.KaFekv[1], 2);
}

TEST_F(ApproximateSpectrum, ContactWithPittingTakesTheExponentNextToTheKnee) {
    g.NHlim = {5e7, 5e7};
    g.qHpit = {10, 10};
    EXPECT_DOUBLE_EQ(approximateContactExponent(g, 1), 6);
    g.pittingAllowed = {true, false};
    EXPECT_DOUBLE_EQ(approximateContactExponent(g, 1), 5);
    EXPECT_DOUBLE_EQ(approximateContactExponent(g, 2), 6);
    g.NHlim[1] = 1e7; // no part of the course beyond 10^7
    EXPECT_DOUBLE_EQ(approximateContactExponent(g, 1), 6);
}

TEST_F(ApproximateSpectrum, NoNominalLoadStopsInsteadOfAnInfiniteFactor) {
    g.Tjm = 0;
    g.KA = 1.3;
    testing::runStage(g, ui, spectrumStage);
    EXPECT_FALSE(g.calculationValid);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("KaF1ekv"), std::string::npos);
    EXPECT_EQ(g.KA, 1.3);
}

} // namespace
} // namespace gearcap
