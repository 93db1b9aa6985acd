// Nominal tangential forces and the generating shift stage of the run.
#include <functional>
#include <gtest/gtest.h>

#include "run/calculation_run.h"
#include "support/run_stage.h"
#include "support/runnable_pair.h"

namespace gearcap {
namespace {

using testing::RecordingPort;
using testing::runnablePair;

// Checks the run stage that turns the entered load into tangential forces. A table row changes the
// standard pair, the shared test body runs `nominalForces` alone and compares the pair-wide Ftjm,
// FtF and FtH and the per-gear FtFeq and FtHeq with the row. Further tests cover two inputs that
// stop the run with a message, and the stage that fills the generating shifts xE. Setup, stage and
// checks pass their state through one `GearPair`.
struct ForceCase {
    const char* name;
    std::function<void(GearPair&)> setUp;
    double Ftjm, FtF, FtH;
    PerGear<double> FtFeq, FtHeq;
};

// d1 = 80 mm: Ft = 2000 T / 80 = 25 T.
const ForceCase kForces[] = {
    {"OneLevelTorque", [](GearPair&) {}, 62500, 62500, 62500, {0, 0}, {0, 0}},
    {"OneLevelForce",
     [](GearPair& g) {
         g.loadAsForce = true;
         g.Ftjm = 50000;
     },
     50000,
     50000,
     50000,
     {0, 0},
     {0, 0}},
    {"ApproximateSpectrumUsesTheNominalLoad",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::Spectrum;
         g.spectrumMethod = SpectrumMethod::ApproximateMiner;
         g.Tjm = 1000;
     },
     25000,
     25000,
     25000,
     {0, 0},
     {0, 0}},
    {"EquivalentTorquesZeroTakesTheDefaultForce",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::EquivalentLoad;
         g.TFe = {1000, 2000};
         // The zero for gear 2 takes the default force of 62500 N in FtHeq, but that substitute
         // stays out of the pair's values: FtH is 25 · 1500 = 37500 N, and Ftjm is the larger of
         // FtF = 50000 and FtH.
         g.THe = {1500, 0};
     },
     50000,
     50000,
     37500,
     {25000, 50000},
     {37500, 62500}},
    // A direct equivalent load is an equivalent load whatever approximate method the spectrum kept.
    {"EquivalentLoadBesideAnApproximateSpectrumMethod",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::EquivalentLoad;
         g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
         g.loadAsForce = true;
         g.FtFe = {30000, 20000};
         g.FtHe = {45000, 50000};
     },
     50000,
     30000,
     50000,
     {30000, 20000},
     {45000, 50000}},
    // An equivalent force of 0 from a spectrum is a case whose levels do no damage: its stress is 0.
    // The pair's forces, which the load factors read, take the default force.
    {"PreciseSpectrumWithoutDamageKeepsItsForcesZero",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::Spectrum;
         g.loadAsForce = true;
         g.FtFe = {0, 0};
         g.FtHe = {0, 0};
     },
     62500,
     62500,
     62500,
     {0, 0},
     {0, 0}},
    {"PreciseSpectrumOneForceZero",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::Spectrum;
         g.loadAsForce = true;
         // Unlike the zero of a direct equivalent load, this one is kept in FtFeq[2]. The pair's
         // values come from the larger entries, 40000 and 70000 N.
         g.FtFe = {40000, 0};
         g.FtHe = {70000, 65000};
     },
     70000,
     40000,
     70000,
     {40000, 0},
     {70000, 65000}},
};

class NominalForces : public ::testing::TestWithParam<ForceCase> {};

TEST_P(NominalForces, GiveTheForcesOfTheStressFormulas) {
    const ForceCase& c = GetParam();
    GearPair g = runnablePair();
    c.setUp(g);
    RecordingPort ui;
    testing::runStage(g, ui, nominalForces);
    EXPECT_DOUBLE_EQ(g.Ftjm, c.Ftjm);
    EXPECT_DOUBLE_EQ(g.FtF, c.FtF);
    EXPECT_DOUBLE_EQ(g.FtH, c.FtH);
    for (int gear : {1, 2}) {
        EXPECT_DOUBLE_EQ(g.FtFeq[gear], c.FtFeq[gear]) << gear;
        EXPECT_DOUBLE_EQ(g.FtHeq[gear], c.FtHeq[gear]) << gear;
    }
    // No row may stop the run; even the spectrum with four zero forces counts as a load.
    EXPECT_TRUE(g.calculationValid);
    EXPECT_TRUE(ui.messages.empty());
}

// GoogleTest needs these names unique and made of letters, digits and underscores, so a new row's
// `name` must follow that.
INSTANTIATE_TEST_SUITE_P(Cases, NominalForces, ::testing::ValuesIn(kForces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NominalForcesStop, WithoutAnyLoad) {
    GearPair g = runnablePair();
    // Both are cleared because the torque alone would still give a force.
    g.Ftjm = g.Tjm = 0;
    RecordingPort ui;
    testing::runStage(g, ui, nominalForces);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"There are no loading data."});
    EXPECT_FALSE(g.calculationValid);
}

TEST(NominalForcesStop, TorqueOnAPinionWithoutDiameterNamesTheForce) {
    GearPair g = runnablePair();
    // With d1 = 0 the conversion 2000 T / d1 has no finite result, so the stage has to stop before
    // it stores one.
    g.d[1] = 0;
    RecordingPort ui;
    testing::runStage(g, ui, nominalForces);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{
                  "Calculation is invalid - Ftjm cannot be calculated from the present data."});
    EXPECT_FALSE(g.calculationValid);
    EXPECT_EQ(g.Ftjm, 62500); // the old value stays
}

TEST(GeneratingShiftStage, SpanOfTenthOfAMillimetreIsNoMeasurement) {
    GearPair g = runnablePair();
    g.x = {0.3, -0.2};
    // A span of exactly 0.1 mm still counts as not measured, like the 0 of gear 2. The entered x
    // must then reach xE unchanged, although zW holds a tooth number for both gears.
    g.Wk = {0.1, 0};
    g.zW = {3, 5};
    RecordingPort ui;
    testing::runStage(g, ui, generatingShiftCoefficients);
    EXPECT_EQ(g.xE[1], 0.3);
    EXPECT_EQ(g.xE[2], -0.2);
}

} // namespace
} // namespace gearcap
