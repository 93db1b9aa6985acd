// The Calculation command: the input completeness check, the outcomes and the driver's stops.
#include <functional>
#include <gtest/gtest.h>

#include "run/calculation_run.h"
#include "support/runnable_pair.h"

namespace gearcap {
namespace {

using testing::RecordingPort;
using testing::runnablePair;

// Drives the input check and the whole calculation on a runnable pair that each test alters, with
// a recording port in place of the user interface. A table of cases, each a setup function with
// the messages it should cause, feeds one parameterised test of checkInputs. The tests after it
// call runCalculation and compare its outcome, the recorded messages and dialogs, and the results
// left in the pair. Forces and stresses still at 0 show that a run ended before it reached them.
struct InputCase {
    const char* name;
    std::function<void(GearPair&)> setUp;
    std::vector<std::string> messages; // in order; empty: the inputs are complete
};

// Fills the equivalent forces and the equivalent torques for both gears, so a case can spoil a
// single value and know that nothing else is missing. It leaves loadAsForce alone: a case that
// wants the forces checked sets it, the torque cases keep the pair's own setting.
void spectrumWithEquivalentLoads(GearPair& g) {
    g.loadInputMethod = LoadInput::Spectrum;
    g.FtFe = g.FtHe = {30000, 30000};
    g.TFe = g.THe = {1200, 1200};
}

const InputCase kInputCases[] = {
    {"Defaults", [](GearPair&) {}, {}},
    {"OneLevelWithoutLoad", [](GearPair& g) { g.Ftjm = g.Tjm = 0; }, {"Not specified load input."}},
    {"OneLevelWithTorqueOnly", [](GearPair& g) { g.Ftjm = 0; }, {}},
    {"HaibachForcesMissingOne",
     [](GearPair& g) {
         spectrumWithEquivalentLoads(g);
         g.loadAsForce = true;
         // One zero among the four forces is enough to fail; the other three stay at 30000.
         g.FtHe[2] = 0;
         g.spectrumY[2] = 0; // not reached: the check stops
     },
     {"Not every equivalent force is calculated yet: enter the spectrum."}},
    {"HaibachTorquesMissingOne",
     [](GearPair& g) {
         spectrumWithEquivalentLoads(g);
         // A negative equivalent torque counts as missing, just as zero does.
         g.TFe[1] = -5;
     },
     {"Not every equivalent torque is calculated yet: enter the spectrum."}},
    {"MinerNeedsNoEquivalentLoads",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::Spectrum;
         // The equivalent loads are not filled in by this setup, yet with Miner the check passes.
         g.spectrumMethod = SpectrumMethod::Miner;
     },
     {}},
    {"LevelLoadMissingStopsBeforeCycles",
     [](GearPair& g) {
         spectrumWithEquivalentLoads(g);
         // A load and a cycle number are both missing. Only the load message is expected, which
         // fixes the order: loads first, then cycles.
         g.spectrumY[3] = 0;
         g.spectrumX[1] = 0;
     },
     {"Not entered all the load inputs of the spectrum."}},
    {"LevelCyclesMissing",
     [](GearPair& g) {
         spectrumWithEquivalentLoads(g);
         // Works only while the pair's p is at least 5, because levels beyond p are not read.
         g.spectrumX[5] = 0;
     },
     {"Not entered all the cycle inputs of the spectrum."}},
    {"LevelsBeyondPAreNotRead",
     [](GearPair& g) {
         spectrumWithEquivalentLoads(g);
         // With p = 3 the zeros at levels 4 and 5 lie outside the spectrum and must not raise a
         // message.
         g.p = 3;
         g.spectrumY[4] = g.spectrumX[5] = 0;
     },
     {}},
    {"DirectForcesMissingOne",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::EquivalentLoad;
         g.loadAsForce = true;
         g.FtFe = g.FtHe = {30000, 30000};
         g.FtFe[2] = 0;
     },
     {"Not entered all the forces."}},
    {"DirectTorquesMissingOne",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::EquivalentLoad;
         g.TFe = g.THe = {1200, 1200};
         // The forces are not set here: with loadAsForce off, the torques alone decide.
         g.THe[1] = 0;
     },
     {"Not entered all the torque moments."}},
    {"DirectTorquesComplete",
     [](GearPair& g) {
         g.loadInputMethod = LoadInput::EquivalentLoad;
         g.TFe = g.THe = {1200, 1200};
     },
     {}},
};

class CheckInputs : public ::testing::TestWithParam<InputCase> {};

// The check stops at its first failure, so a case has one message or none, and the focus moves
// exactly as often as a message is shown.
TEST_P(CheckInputs, ShowsTheFirstFailureAndMovesTheFocusToLoad) {
    const InputCase& c = GetParam();
    GearPair g = runnablePair();
    c.setUp(g);
    RecordingPort ui;
    checkInputs(g, ui);
    EXPECT_EQ(ui.messageTexts(), c.messages);
    EXPECT_EQ(g.inputsComplete, c.messages.empty());
    EXPECT_EQ(ui.focusedCommands.size(), c.messages.size());
    for (MainCommand command : ui.focusedCommands)
        EXPECT_EQ(command, MainCommand::Load);
}

// GoogleTest accepts only unique names of letters, digits and underscores here, so a new case
// needs such a name.
INSTANTIATE_TEST_SUITE_P(Cases, CheckInputs, ::testing::ValuesIn(kInputCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The factor 2000 is 2 for the radius times 1000 for a torque in N·m over a diameter in mm. With
// one level of load, both the bending and the contact force equal this nominal force.
TEST(RunCalculation, DefaultsGiveTheNominalForceOfTheTorqueAndAllResults) {
    GearPair g = runnablePair();
    RecordingPort ui;
    EXPECT_EQ(runCalculation(g, ui), RunOutcome::Results);
    // Ft = 2000 T / d1 = 2000 * 2500 / 80.
    EXPECT_DOUBLE_EQ(g.Ftjm, 62500);
    EXPECT_DOUBLE_EQ(g.FtF, 62500);
    EXPECT_DOUBLE_EQ(g.FtH, 62500);
    EXPECT_TRUE(g.calculationValid);
    EXPECT_GT(g.SigmaH[1], 0);
    EXPECT_GT(g.SF[2], 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(RunCalculation, IncompleteInputsChangeNothingElse) {
    GearPair g = runnablePair();
    // Both must be 0: a torque without a force would still count as complete input.
    g.Ftjm = g.Tjm = 0;
    RecordingPort ui;
    EXPECT_EQ(runCalculation(g, ui), RunOutcome::Incomplete);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Not specified load input."});
    EXPECT_EQ(g.FtF, 0);
    EXPECT_EQ(g.SigmaH[1], 0);
}

TEST(RunCalculation, ApproximateSpectrumMethodsComputeNoStresses) {
    for (SpectrumMethod method : {SpectrumMethod::ApproximateHaibach, SpectrumMethod::ApproximateMiner}) {
        // A fresh pair for each method, so that the zeros checked below cannot depend on the
        // previous pass.
        GearPair g = runnablePair();
        g.spectrumMethod = method; // looked at alone, even with one level of load
        RecordingPort ui;
        EXPECT_EQ(runCalculation(g, ui), RunOutcome::Schematization) << switchCode(method);
        EXPECT_EQ(g.FtF, 0);
        EXPECT_EQ(g.SigmaF[1], 0);
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST(RunCalculation, SpectrumFormsTheTotalFactorsOfEveryLevelBeforeTheDriver) {
    GearPair g = runnablePair();
    spectrumWithEquivalentLoads(g);
    g.p = 3;
    g.directKFbeta = true; // keeps the level values of KFbeta as stored
    // Level 4 gets factors too, although p is 3. If the product were formed beyond p, KHLevel[4]
    // would become 1.98 and not stay at 1.0.
    for (int i = 1; i <= 4; ++i) {
        g.KvLevel[i] = 1.1;
        g.KHbetaLevel[i] = 1.5;
        g.KHalfaLevel[i] = 1.2;
        g.KFbetaLevel[i] = 1.4;
        g.KFalfaLevel[i] = 1.3;
    }
    RecordingPort ui;
    // The outcome is not compared, since this test is about the level factors only.
    runCalculation(g, ui);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(g.KHLevel[i], 1.98) << i;  // 1.1 * 1.5 * 1.2
        EXPECT_DOUBLE_EQ(g.KFLevel[i], 2.002) << i; // 1.1 * 1.4 * 1.3
    }
    EXPECT_EQ(g.KHLevel[4], 1.0); // beyond p
}

TEST(RunCalculation, TotalContactRatioBelowOneStopsAndOpensTheGeometry) {
    GearPair g = runnablePair();
    g.da = {84, 164}; // Epsilonalfa = 0.885
    // The effective tip diameters are stored apart from da, so they have to be changed along with
    // it.
    g.daEffective = g.da;
    RecordingPort ui;
    EXPECT_EQ(runCalculation(g, ui), RunOutcome::Stopped);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"The total contact ratio εγ is below 1. Change the gear geometry."});
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, DialogId::Geometry);
    EXPECT_FALSE(g.calculationValid);
    EXPECT_EQ(g.SigmaH[1], 0);
}

// Unlike a total contact ratio below 1, this case only shows its message: the outcome is still
// Results and the root stress is computed.
TEST(RunCalculation, VirtualContactRatioOfTwoAndAHalfWarnsAndGoesOn) {
    GearPair g = runnablePair();
    // Deep racks whose root form circles leave the tips room: the pinion's 0.232 mm and the wheel's
    // 10.404 mm along the line of action (41.042 mm) from their tangent points, the tips reaching to
    // 0.449 and 10.742 mm from them; Epsilonalfa = Epsilonalfan = (30.301 + 40.593 - 41.042) / 11.809
    // = 2.5279, the pinion not undercut (xmin1 = -0.020).
    g.haPStar = {1.45, 1.15};
    g.da = {96.56, 170.87};
    g.daEffective = g.da;
    RecordingPort ui;
    EXPECT_EQ(runCalculation(g, ui), RunOutcome::Results);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Factor Epsilonalfan >= 2.5 - calculation is invalid.\r"
                                       "        But it is possible to resume."});
    EXPECT_NEAR(g.Epsilonalfan, 2.52794, 1e-5);
    EXPECT_GT(g.SigmaF[1], 0);
}

TEST(RunCalculation, FailedRimCheckStopsBeforeAnyForce) {
    GearPair g = runnablePair();
    // A rim of exactly 0 already stops the run, and FtF at 0 shows that the dimensions are checked
    // ahead of the forces.
    g.sR[2] = 0;
    RecordingPort ui;
    EXPECT_EQ(runCalculation(g, ui), RunOutcome::Stopped);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"The rim thickness sr2 is negative: change it."});
    EXPECT_EQ(g.FtF, 0);
}

TEST(RunCalculation, MaximumStressesAreSetForTheResults) {
    GearPair g = runnablePair();
    RecordingPort ui;
    // Asserted because the comparisons below prove nothing for a run that ended early: maximum and
    // stress could both still hold their start values.
    ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results);
    EXPECT_EQ(g.SigmaFmax[1], g.SigmaF[1]);
    EXPECT_EQ(g.SigmaHmax[2], g.SigmaH[2]);
}

} // namespace
} // namespace gearcap
