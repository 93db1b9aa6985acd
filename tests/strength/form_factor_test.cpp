// Tooth form factor YF by method B: the critical section of pinion and wheel, external and internal
// gearing, the Teta search with its failure, the annulus's generated fillet and the direct input.
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>

#include "strength/bracket_search.h"
#include "strength/form_factor.h"
#include "strength/teta_search.h"
#include "strength_pairs.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::externalPair;
using testing::internalPair;
using testing::RecordingPort;

// The search stops at |F(Teta)| < 1e-6, so Teta is good to about 1e-6 rad and the section to about
// 1e-4 mm; the expected values are worked out with the exact root.
constexpr double kSectionTolerance = 2e-4;

struct SectionCase {
    const char* name;
    GearPair (*pair)();
    int gear;
    double sFn, roF, hFe, YF;
};

// Hand calculation of ISO 6336-3 method B for the default pairs (x = 0, rack 1.25 / 0.38, fepsilon 1
// for the external pair; the internal pair has Epsilonalfan 2.150 >= 2, so fepsilon 0.7).
const SectionCase kSectionCases[] = {
    // sFn1/mn = 1.945, hFe1/mn = 0.993, roF1/mn = 0.573: the known section of a 20-tooth gear.
    {"ExternalPinion", externalPair, 1, 7.778994, 2.291811, 3.971181, 1.593351},
    {"ExternalWheel", externalPair, 2, 8.520954, 2.118350, 4.180431, 1.384065},
    // zn1 = 22.0073, G = -0.57; Epsilonbeta >= 1: fepsilon = 1 / sqrt(1.614326).
    {"HelicalShiftedPinion", testing::helicalShiftedPair, 1, 8.520059, 1.888561, 3.736970, 0.963557},
    // RofP2* = 0: the fillet is the path of the cutter's tip corner; sFn, roF and the chord from the
    // cutting simulation tests/strength/cutting_simulation.py, hFe to the load point of method B.
    {"InternalWheelSharpCutter", [] { return internalPair(2.150020); }, 2, 11.405697, 0.323002, 4.636154,
     0.597741},
    // RofP2* = 0.2: the path of the tip rounding's centre offset by 0.8 mm (the simulation's section).
    {"InternalWheelRoundedCutter",
     [] {
         GearPair g = internalPair(2.150020);
         g.RofPStar[2] = 0.2;
         return g;
     },
     2, 11.443494, 1.031067, 4.509003, 0.577513},
    // RofP2* = 0.38 does not fit the tip of the 25-tooth cutter (at most about 0.37): method B's rack
    // equivalent to the cutter, rho = 0.38 + 0.87^1.95 / (3.156 * 1.036^25) = 0.479754, Teta 0.626813.
    {"InternalWheelRoundingWiderThanTheCutterTip",
     [] {
         GearPair g = internalPair(2.150020);
         g.RofPStar[2] = 0.38;
         return g;
     },
     2, 10.761820, 2.129984, 4.399663, 0.637157},
};

void PrintTo(const SectionCase& c, std::ostream* os) {
    *os << c.name;
}

class CriticalSection : public ::testing::TestWithParam<SectionCase> {};

TEST_P(CriticalSection, MatchesTheHandCalculation) {
    const SectionCase& c = GetParam();
    GearPair g = c.pair();
    RecordingPort ui;
    testing::runStage(g, ui, formFactors);
    EXPECT_TRUE(g.calculationValid);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NEAR(g.sFn[c.gear], c.sFn, kSectionTolerance);
    EXPECT_NEAR(g.roF[c.gear], c.roF, kSectionTolerance);
    EXPECT_NEAR(g.hFe[c.gear], c.hFe, kSectionTolerance);
    EXPECT_NEAR(g.YF[c.gear], c.YF, kSectionTolerance);
}

INSTANTIATE_TEST_SUITE_P(FormFactor, CriticalSection, ::testing::ValuesIn(kSectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormFactor, EquivalentRackRadiusOfTheDefaultCutter) {
    // 0 + 1.25^1.95 / (3.156 * 1.036^25) = 1.54526 / 7.63699.
    EXPECT_NEAR(*equivalentRackRootRadius(internalPair(2.150020)), 0.202229, 1e-6);
}

TEST(FormFactor, DirectlyEnteredYFKeepsItsValueButTheSectionIsComputed) {
    GearPair g = externalPair();
    g.directYF[1] = true;
    g.YF[1] = 2.2;
    RecordingPort ui;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return formFactor(run, 1); });
    EXPECT_EQ(g.YF[1], 2.2);
    EXPECT_NEAR(g.sFn[1], 7.778994, kSectionTolerance);
    EXPECT_NEAR(g.roF[1], 2.291811, kSectionTolerance);
    EXPECT_NEAR(g.hFe[1], 3.971181, kSectionTolerance);
}

struct ContactRatioCase {
    const char* name;
    double Epsilonbeta, Epsilonalfan, fepsilon;
};

const ContactRatioCase kContactRatioCases[] = {
    {"SpurBelow2", 0, 1.635, 1.0},
    {"SpurAt2", 0, 2.0, 0.7},
    {"HelicalBelow2", 0.5, 1.6, std::sqrt(1 - 0.5 + 0.5 / 1.6)},
    {"HelicalAbove2", 0.5, 2.2, std::sqrt(0.5 / 2 + 0.5 / 2.2)},
    {"TinyOverlapUsesTheHelicalRule", 5e-7, 2.2, std::sqrt((1 - 5e-7) / 2 + 5e-7 / 2.2)},
    {"FullOverlap", 1.4, 1.6, 1 / std::sqrt(1.6)},
};

void PrintTo(const ContactRatioCase& c, std::ostream* os) {
    *os << c.name;
}

class FepsilonRule : public ::testing::TestWithParam<ContactRatioCase> {};

TEST_P(FepsilonRule, FollowsTheOverlapRules) {
    const ContactRatioCase& c = GetParam();
    EXPECT_DOUBLE_EQ(formFactorContactRatioFactor(c.Epsilonbeta, c.Epsilonalfan), c.fepsilon);
}

INSTANTIATE_TEST_SUITE_P(FormFactor, FepsilonRule, ::testing::ValuesIn(kContactRatioCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The wheel's form factor reads nothing that the pinion's writes: with fepsilon formed first, the
// wheel computed before the pinion gives every result of the run's order (the internal pair has
// fepsilon 0.7, so a wheel left to the default 1 would show).
TEST(FormFactor, TheWheelFirstGivesTheSameResults) {
    for (GearPair (*pair)() :
         {externalPair, testing::helicalShiftedPair, +[] { return internalPair(2.150020); }}) {
        GearPair inOrder = pair();
        RecordingPort ui;
        testing::runStage(inOrder, ui, formFactors);
        GearPair wheelFirst = pair();
        wheelFirst.fepsilon = formFactorContactRatioFactor(wheelFirst.Epsilonbeta, wheelFirst.Epsilonalfan);
        testing::runStage(wheelFirst, ui, [&](gearcap::Run& run) { return formFactor(run, 2); });
        testing::runStage(wheelFirst, ui, [&](gearcap::Run& run) { return formFactor(run, 1); });
        EXPECT_TRUE(wheelFirst.calculationValid);
        EXPECT_EQ(wheelFirst.fepsilon, inOrder.fepsilon);
        using Field = PerGear<double> GearPair::*;
        const Field fields[] = {&GearPair::YF,   &GearPair::sFn,    &GearPair::roF,   &GearPair::hFe,
                                &GearPair::den,  &GearPair::Alfaen, &GearPair::Gamae, &GearPair::AlfaFen,
                                &GearPair::Teta, &GearPair::G,      &GearPair::H};
        for (Field field : fields) {
            EXPECT_EQ(wheelFirst.*field, inOrder.*field);
        }
    }
}

struct TetaCase {
    const char* name;
    double G, H, zn;
    std::optional<double> teta;
};

// F(Teta) = (2 G / zn) tan Teta - H - Teta.
const TetaCase kTetaCases[] = {
    {"DefaultPinion", -0.87, -0.8965536, 20, 0.805909},
    {"OnlyANegativeRoot", 0, 0.05, 20, -0.05},
    // Roots at -0.04002 and 1.17432: the scan goes on past the negative one.
    {"NegativeRootThenPositiveRoot", 5, 0.02, 20, 1.174317},
    {"NoRootInTheScannedRange", 0, -2, 20, std::nullopt},
};

void PrintTo(const TetaCase& c, std::ostream* os) {
    *os << c.name;
}

class TetaRoot : public ::testing::TestWithParam<TetaCase> {};

TEST_P(TetaRoot, IsTheFirstNonNegativeElseTheLastNegativeRoot) {
    const TetaCase& c = GetParam();
    const auto teta = tetaRoot(c.G, c.H, c.zn);
    ASSERT_EQ(teta.has_value(), c.teta.has_value());
    if (c.teta) {
        EXPECT_NEAR(*teta, *c.teta, 2e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(FormFactor, TetaRoot, ::testing::ValuesIn(kTetaCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The search as it reads, every point of the scan and of the bisection evaluated: tetaRoot must
// find the same bits while it evaluates the equation only near its root.
std::optional<double> everyPointScanned(double G, double H, double zn) {
    const double slope = 2 * G / zn;
    const auto F = [slope, H](double teta) { return slope * std::tan(teta) - H - teta; };
    std::optional<double> teta;
    BracketSearch scan{-0.08, 0.1, 1.5, 1e-6};
    for (auto root = firstRoot(F, scan); root; root = firstRoot(F, scan)) {
        teta = root;
        if (*root >= 0) break;
        scan.start = *root + 0.001;
    }
    return teta;
}

TEST(TetaRoot, TheSameBitsAsTheSearchThatEvaluatesEveryPoint) {
    std::mt19937_64 random(6336);
    // G = rho - hfP + x and H = 2 / zn (pi / 2 - E / mn) - pi / 3 of racks and shifts of all kinds,
    // G > 0 included (the equation may then rise and have two roots), and roots beyond the range.
    std::uniform_real_distribution<double> G(-1.8, 0.8), zn(4, 400), E(-0.5, 0.5), H(-1.5, 0.5);
    std::uniform_int_distribution<int> kind(0, 1);
    int found = 0;
    for (int k = 0; k < 60000; ++k) {
        const double z = zn(random);
        const double h = kind(random) ? 2 / z * (kPi / 2 - E(random)) - kPi / 3 : H(random);
        const double g = G(random);
        const auto expected = everyPointScanned(g, h, z);
        ASSERT_EQ(tetaRoot(g, h, z), expected) << "G " << g << " H " << h << " zn " << z;
        found += expected.has_value();
    }
    EXPECT_GT(found, 30000);
    // Roots on a point of the scan and of its bisection, where the equation's sign is in doubt.
    for (double root : {-0.08, 0.02, 0.12, 0.52, 0.57, 0.545, 0.5450005, 1.42, -0.03, 0.0})
        for (double g : {-0.87, -0.2, 0.0, -1.6}) {
            const double z = 20;
            const double h = 2 * g / z * std::tan(root) - root;
            for (double nudge : {-1e-6, -1e-9, 0.0, 1e-9, 1e-6})
                ASSERT_EQ(tetaRoot(g, h + nudge, z), everyPointScanned(g, h + nudge, z)) << root << " " << g;
        }
}

// A run keeps each gear's solved equation: the same G, H and zn take its root (here a planted one),
// any other equation is solved, and an equation without root is not kept.
TEST(TetaSearch, TakesTheRootOfTheSameEquationFromTheRun) {
    GearPair g;
    gearcap::Run run(g);
    const double G = -0.87;
    const double H = -0.8965536;
    run.parts.values.solvedTeta[1] = PairPartValues::SolvedTeta{G, H, 20, 0.25};
    EXPECT_EQ(tetaSearch(run, 1, G, H, 20), 0.25);
    EXPECT_EQ(tetaSearch(run, 1, G, H, 21), tetaRoot(G, H, 21));
    EXPECT_EQ(tetaSearch(run, 2, G, H, 20), tetaRoot(G, H, 20));
    EXPECT_EQ(tetaSearch(run, 1, 0, -2, 20), std::nullopt);
    EXPECT_EQ(run.parts.values.solvedTeta[1]->zn, 21);
}

// x = 3 (pinion) and 4 (wheel) give F > 0.17 all over -0.08 ... 1.5 rad.
class TetaFailure : public ::testing::TestWithParam<int> {
  protected:
    GearPair pairWithoutTeta() {
        GearPair g = externalPair();
        const int gear = GetParam();
        g.xE[gear] = gear == 1 ? 3 : 4;
        g.sFn[gear] = 7.5;
        g.YF[gear] = 1.8;
        return g;
    }
};

TEST_P(TetaFailure, AsksForTheFactorAndStopsWhenItIsNotEntered) {
    const int gear = GetParam();
    GearPair g = pairWithoutTeta();
    RecordingPort ui;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return formFactor(run, gear); });
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "It is impossible to calculate the auxiliary angle Teta (see formula 29, part 3).\r\r"
              "Therefore the factor YF" +
                  std::to_string(gear) + ". can not be calculated. Enter this factor directly.");
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, DialogId::OtherFactors);
    EXPECT_FALSE(g.calculationValid);
    EXPECT_EQ(g.roF[gear], 0.38 * 4);
    EXPECT_EQ(g.hFe[gear], 2 * 4);
    EXPECT_EQ(g.sFn[gear], 7.5);
    EXPECT_EQ(g.YF[gear], 1.8);
}

TEST_P(TetaFailure, GoesOnWithTheFactorEnteredInTheDialog) {
    const int gear = GetParam();
    GearPair g = pairWithoutTeta();
    RecordingPort ui;
    ui.inDialog = [&](DialogId) {
        g.directYF[gear] = true;
        g.YF[gear] = 2.1;
    };
    testing::runStage(g, ui, [&](gearcap::Run& run) { return formFactor(run, gear); });
    EXPECT_TRUE(g.calculationValid);
    EXPECT_EQ(g.YF[gear], 2.1);
    EXPECT_EQ(g.hFe[gear], 8);
}

INSTANTIATE_TEST_SUITE_P(FormFactor, TetaFailure, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Pinion" : "Wheel"; });

TEST(FormFactor, NegativePowerBaseOfTheCutterStopsTheRunAtTheCutterShift) {
    // x0 + haP1* + caP1* - RofP2* = -1.5 + 1.25 - 0 = -0.25.
    GearPair g = internalPair(2.150020);
    g.x0 = -1.5;
    g.YF[2] = 1.8;
    RecordingPort ui;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return formFactor(run, 2); });
    EXPECT_FALSE(g.calculationValid);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The root radius of the rack equivalent to the Fellow cutter can not be calculated:\r"
              "x0 + ha1* + c1* - rof2* = -0.250 is negative.\r\r"
              "Therefore the factor YF2 can not be calculated. Change the Fellow cutter shift x0 or the "
              "basic rack.");
    EXPECT_EQ(ui.messages[0].caption, Caption::Error);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, DialogId::Geometry);
    EXPECT_EQ(ui.dialogs[0].focusField, "x0");
    EXPECT_EQ(g.YF[2], 1.8);
}

TEST(FormFactor, TipInsideTheBaseCircleStopsTheRunInsteadOfGivingNaN) {
    // da1 = 60 < db1 = 75.175: no outer point of single contact on the virtual gear.
    GearPair g = externalPair();
    g.daEffective[1] = 60;
    g.YF[1] = 1.8;
    RecordingPort ui;
    testing::runStage(g, ui, [&](gearcap::Run& run) { return formFactor(run, 1); });
    EXPECT_FALSE(g.calculationValid);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Impossible gearing parameters: den1 of the critical root section is not a "
              "finite number.\r\rTherefore the factor YF1 can not be calculated. Change "
              "gears geometry.");
    EXPECT_EQ(g.YF[1], 1.8);
    EXPECT_TRUE(std::isfinite(g.hFe[1]));
}

} // namespace
} // namespace gearcap
