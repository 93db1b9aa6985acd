// The printed S-N plot: its ranges fitted to the course, the working point and the levels, and a
// legend that names every line with its values.
#include "report/sn_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gearcap {
namespace {

// Pinion bending of one level: static limit 900 MPa up to 1000 cycles, knee 400 MPa at 3·10^6,
// Haibach exponent 10 beyond it, the working point 300 MPa at 10^8 cycles.
class SnPlotOfOneLevel : public ::testing::Test {
  protected:
    SnPlotOfOneLevel() {
        g.decisiveCase = PinionBending;
        g.spectrumMethod = SpectrumMethod::Haibach;
        g.loadInputMethod = LoadInput::OneLevel;
        g.course.q = 6;
        g.course.qHaibach = 10;
        g.course.Nlim = 3e6;
        g.course.Nstat = 1e3;
        g.course.sigmaRef = 400;
        g.course.sigmaStat = 900;
        g.NL = {1e8, 5e7};
        g.decisiveStress = 300;
        g.SF = {1.3, 1.4};
        g.SH = {1.2, 1.1};
    }

    std::vector<const PictureText*> texts(const Picture& picture) const {
        std::vector<const PictureText*> found;
        for (const PictureItem& item : picture.items)
            if (const auto* text = std::get_if<PictureText>(&item.shape)) found.push_back(text);
        return found;
    }
    bool hasText(const Picture& picture, const std::string& content) const {
        const auto all = texts(picture);
        return std::any_of(all.begin(), all.end(), [&](const PictureText* t) { return t->text == content; });
    }
    const PictureCircle* firstCircle(const Picture& picture) const {
        for (const PictureItem& item : picture.items)
            if (const auto* circle = std::get_if<PictureCircle>(&item.shape)) return circle;
        return nullptr;
    }

    GearPair g;
};

// Cycles: 1000 / 10 and 3·10^6 · 100 with the point at 10^8 span 10² to 10⁹. Stress: 400 · (3·10^6 /
// 10^9)^(1/10) = 223.8 MPa at the right edge, / 1.1 = 203 rounds to 200; 900 · 1.1 = 990 to 1000.
TEST_F(SnPlotOfOneLevel, RangesFitTheCourseAndThePoint) {
    const SnPlotAxes axes = snPlotAxes(g);
    EXPECT_DOUBLE_EQ(axes.cycles.low, 1e2);
    EXPECT_DOUBLE_EQ(axes.cycles.high, 1e9);
    EXPECT_NEAR(axes.stress.low, 200, 1e-9);
    EXPECT_NEAR(axes.stress.high, 1000, 1e-9);
}

// With Miner the course stays at 400 MPa beyond the knee: the point at 300 MPa is the lowest value.
TEST_F(SnPlotOfOneLevel, MinerKeepsTheKneeStressAndTheRangeFollowsThePoint) {
    g.spectrumMethod = SpectrumMethod::Miner;
    g.decisiveStress = 250; // 250 / 1.1 = 227 rounds to 200
    EXPECT_NEAR(snPlotAxes(g).stress.low, 200, 1e-9);
    g.decisiveStress = 380; // 380 / 1.1 = 345 rounds to 300
    EXPECT_NEAR(snPlotAxes(g).stress.low, 300, 1e-9);
}

TEST_F(SnPlotOfOneLevel, LegendNamesEveryLineWithItsValues) {
    const Picture plot = snPlot(g);
    EXPECT_TRUE(hasText(
        plot, "S-N course of the permissible stress σFP1: knee σFP1ref = 400.0 MPa at NFlim1 = 3E+6"));
    EXPECT_TRUE(hasText(plot, "Static limit σFP1stat = 900.0 MPa"));
    EXPECT_TRUE(hasText(plot, "Beyond the knee by Haibach: exponent qF_1 = 10.000"));
    EXPECT_TRUE(hasText(plot, "Working point σF1 = 300.0 MPa at NL1 = 1E+8"));
    EXPECT_FALSE(hasText(plot, "Red: above the S-N course"));
    EXPECT_TRUE(hasText(plot, "Root stress σF1, permissible stress σFP1 [MPa]"));
    EXPECT_TRUE(hasText(plot, "Load cycles N [-]"));
}

TEST_F(SnPlotOfOneLevel, AxesCarryTheirGridValues) {
    const Picture plot = snPlot(g);
    for (const char* label : {"10²", "10⁵", "10⁹", "200", "500", "1000"})
        EXPECT_TRUE(hasText(plot, label)) << label;
    EXPECT_FALSE(hasText(plot, "10¹"));
    EXPECT_FALSE(hasText(plot, "2000"));
}

TEST_F(SnPlotOfOneLevel, AWorkingPointWithoutSafetyIsRedAndTheLegendSaysSo) {
    g.SF[1] = 0.9;
    const Picture plot = snPlot(g);
    ASSERT_NE(firstCircle(plot), nullptr);
    EXPECT_EQ(firstCircle(plot)->ink, Ink::Overload);
    EXPECT_TRUE(hasText(plot, "Red: above the S-N course"));
}

TEST_F(SnPlotOfOneLevel, WheelContactNamesItsOwnSymbols) {
    g.decisiveCase = WheelContact;
    g.spectrumMethod = SpectrumMethod::Miner;
    const Picture plot = snPlot(g);
    EXPECT_TRUE(hasText(plot, "Static limit σHP2stat = 900.0 MPa"));
    EXPECT_TRUE(hasText(plot, "Beyond the knee by Miner: σHP2ref kept"));
    EXPECT_TRUE(hasText(plot, "Working point σH2 = 300.0 MPa at NL2 = 5E+7"));
    EXPECT_EQ(firstCircle(plot)->ink, Ink::Wheel);
}

// Two levels of a spectrum: 500 MPa at 10^4 cycles (above the course's 10^4-cycle stress) and
// 250 MPa at 10^10 cumulative cycles, which widen both ranges.
TEST_F(SnPlotOfOneLevel, SpectrumLevelsWidenTheRangesAndHaveTheirLegend) {
    g.loadInputMethod = LoadInput::Spectrum;
    g.p = 2;
    g.course.levelStress[1] = 250;
    g.course.levelStress[2] = 950;
    g.Nr[1] = 1e10;
    g.Nr[2] = 1e4;
    g.Ncum[1] = 1e10 + 1e4;
    g.Ncum[2] = 1e4;
    g.NFekv = {2e7, 1e7};
    g.SigmaFekv = {350, 300};
    const SnPlotAxes axes = snPlotAxes(g);
    EXPECT_DOUBLE_EQ(axes.cycles.high, 1e11);
    EXPECT_NEAR(axes.stress.high, 2000, 1e-9); // 950 · 1.1 = 1045
    const Picture plot = snPlot(g);
    EXPECT_TRUE(hasText(plot, "Spectrum levels at their own load cycles n (class spectrum)"));
    EXPECT_TRUE(hasText(plot, "Spectrum levels at the cumulative load cycles N"));
    EXPECT_TRUE(hasText(plot, "Working point σF1ekv = 350.0 MPa at NF1ekv = 2E+7"));
    EXPECT_TRUE(hasText(plot, "Red: above the S-N course")); // 950 MPa lies above the static limit
}

} // namespace
} // namespace gearcap
