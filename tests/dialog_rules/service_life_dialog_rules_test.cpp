// The service life dialog's operations and field rules: activation, the questions, the hypothesis
// boxes, clearing, "Enter spectrum", the spectrum stage while it is open, and what it shows.
#include <gtest/gtest.h>

#include "dialog_rules/field_registry.h"
#include "dialog_rules/loading_dialog_rules.h"
#include "dialog_rules/service_life_display.h"
#include "dialog_rules/service_life_fields.h"
#include "dialog_rules/spectrum_dialog_rules.h"
#include "factors/field_access.h"
#include "files/data_set_values.h"
#include "loading/service_life.h"
#include "run/service_life_stage.h"
#include "run/spectrum_stage.h"
#include "support/falling_spectrum.h"
#include "support/recording_port.h"
#include "support/run_stage.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::FallingSpectrum;
using testing::RecordingPort;

// The list is searched by symbol. An unknown symbol fails the test, but a reference still has to
// be returned, so the first rule stands in and the test runs on; look at this failure before any
// that follow it.
const FieldRule& serviceLifeRule(std::string_view symbol) {
    for (const FieldRule& rule : serviceLifeFields())
        if (rule.symbol == symbol) return rule;
    ADD_FAILURE() << "no rule " << symbol;
    return serviceLifeFields()[0];
}

// Goes straight to this dialog's own rule instead of through the general lookup that `enter` uses.
// That matters for a symbol such as R2, which the loading dialog has too, with other side effects.
Accept accept(GearPair& g, UserPort& ui, std::string_view symbol, std::string_view text) {
    return serviceLifeRule(symbol).accept(g, ui, text);
}

// A Haibach spectrum with valid finite lives, the dialog open.
GearPair withLives() {
    // The port is local, so whatever the evaluation reports is dropped here and a test sees just
    // the messages of its own port.
    RecordingPort ui;
    return testing::evaluatedSpectrum({.spectrumMethod = SpectrumMethod::Haibach, .p = 6}, ui);
}

// Samples the cleared state for both gears: the lives, the number of cycles, the equivalent loads
// and the stress. Drawing must be disabled as well, since there is no longer a result to draw.
void expectCleared(const GearPair& g) {
    for (int gear : {1, 2}) {
        EXPECT_EQ(g.LF[gear], 0);
        EXPECT_EQ(g.LH[gear], 0);
        EXPECT_EQ(g.NL[gear], 0);
        EXPECT_EQ(g.FtFe[gear], 0);
        EXPECT_EQ(g.THe[gear], 0);
        EXPECT_EQ(g.SigmaFekv[gear], 0);
    }
    EXPECT_FALSE(serviceLifeDrawEnabled(g));
}

// Opening the dialog changes no input, whatever the loading: it is turned into the spectrum only by
// "Enter spectrum" or a hypothesis box.
TEST(ServiceLifeDialog, ActivationChangesNoInput) {
    using enum SpectrumMethod;
    // Three kinds of loading times four methods give twelve combinations, each on a fresh pair so
    // that nothing carries over from the one before.
    for (LoadInput method : {LoadInput::OneLevel, LoadInput::Spectrum, LoadInput::EquivalentLoad}) {
        for (SpectrumMethod spectrum : {ApproximateHaibach, ApproximateMiner, Miner, Haibach}) {
            RecordingPort ui;
            GearPair g;
            programStart(g, ui);
            g.loadInputMethod = method;
            g.spectrumMethod = spectrum;
            // Nonzero values that differ between the gears make a clearing, a swap or a conversion
            // during activation show up in the comparison below.
            g.TFe = g.THe = {100, 200};
            g.FtFeEntered = {true, false};
            g.SigmaFekv = {300, 400};
            g.dataJustLoaded = true;
            const auto before = testing::allValues(g);
            activateServiceLifeDialog(g);
            auto after = testing::allValues(g);
            EXPECT_EQ(after["serviceLifeDialogOpen"], "1");
            EXPECT_EQ(after["dataJustLoaded"], "0");
            // The two flags that activation may change have just been checked, so they are put
            // back to their old values. The comparison of the whole map then covers every other
            // value without listing them.
            after["serviceLifeDialogOpen"] = before.at("serviceLifeDialogOpen");
            after["dataJustLoaded"] = before.at("dataJustLoaded");
            EXPECT_EQ(after, before) << switchCode(method) << " " << switchCode(spectrum);
        }
    }
}

// "Enter spectrum" and the other hypothesis box take the spectrum by Miner or Haibach with KA = 1;
// one level of load keeps its load and life for the return to it.
TEST(ServiceLifeDialog, EnterSpectrumTakesTheSpectrumWithMinerOrHaibach) {
    struct Case {
        SpectrumMethod before;
        SpectrumMethod after;
    };
    using enum SpectrumMethod;
    // An approximate method goes over to the precise one of the same hypothesis, and a precise one
    // stays as it is.
    for (Case c : {Case{ApproximateHaibach, Haibach}, Case{ApproximateMiner, Miner}, Case{Miner, Miner},
                   Case{Haibach, Haibach}}) {
        RecordingPort ui;
        GearPair g;
        programStart(g, ui);
        g.spectrumMethod = c.before;
        // KA starts away from 1 so that its reset is visible. The load and the two lives are
        // values that the kept copies can be recognised by further down.
        g.KA = 1.25;
        g.Tjm = 1800;
        g.NL = {4e6, 2e6};
        activateServiceLifeDialog(g);
        ASSERT_TRUE(accept(g, ui, "serviceLifeEnterSpectrum", "1").accepted);
        EXPECT_EQ(g.spectrumMethod, c.after) << switchCode(c.before);
        EXPECT_EQ(g.loadInputMethod, LoadInput::Spectrum);
        EXPECT_EQ(g.KA, 1);
        EXPECT_EQ(g.p, 5) << "the spectrum's own levels";
        EXPECT_TRUE(g.oneLevelKept);
        EXPECT_EQ(g.keptTjm, 1800);
        EXPECT_EQ(g.keptNL, (PerGear<double>{4e6, 2e6}));
    }
}

// Back to one level of load after a service life: the load and life typed for one level again, not
// the largest equivalent load.
TEST(ServiceLifeDialog, OneLevelAfterAServiceLifeTakesBackItsLoad) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    ASSERT_TRUE(enter(g, ui, "Tjm", "1800").accepted);
    // Read back after Tjm was entered, because the entry also sets the force that belongs to the
    // torque. The return to one level must restore both forms.
    const double Ftjm = g.Ftjm;
    const PerGear<double> NL = g.NL;
    activateServiceLifeDialog(g);
    ASSERT_TRUE(accept(g, ui, "serviceLifeEnterSpectrum", "1").accepted);
    // The method is now a precise one, which refuses "O&k" while the levels have no factors;
    // setting them to 1 is the shortest way past that.
    ASSERT_TRUE(enter(g, ui, "factorsOne", "1").accepted);
    ASSERT_TRUE(enter(g, ui, "spectrumOk", "1").accepted);
    ASSERT_TRUE(g.serviceLifeOn);
    serviceLifeBack(g);
    // Guards the checks that follow: if the equivalent load were 1800 too, they could not tell the
    // typed load from the calculated one.
    ASSERT_GT(std::max(g.TFe[1], g.THe[1]), 1800);
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "1").accepted);
    EXPECT_EQ(g.Tjm, 1800);
    EXPECT_EQ(g.Ftjm, Ftjm);
    EXPECT_EQ(g.NL, NL);
    EXPECT_FALSE(g.oneLevelKept);
    // A later spectrum of the loading dialog's own gives its equivalent load, as before.
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "2").accepted);
    ASSERT_TRUE(enter(g, ui, "spectrumMethod", "3").accepted);
    ASSERT_TRUE(enter(g, ui, "enterSpectrum", "1").accepted);
    ASSERT_TRUE(enter(g, ui, "factorsOne", "1").accepted);
    ASSERT_TRUE(enter(g, ui, "spectrumOk", "1").accepted);
    // With no kept load to return to, one level takes the greatest of the four equivalent torques:
    // both gears, bending and contact.
    const double largest = std::max({g.TFe[1], g.TFe[2], g.THe[1], g.THe[2]});
    ASSERT_TRUE(enter(g, ui, "loadInputMethod", "1").accepted);
    EXPECT_EQ(g.Tjm, largest);
}

TEST(ServiceLifeDialog, ActivationKeepsValidResultsAndClearsOthers) {
    GearPair g = withLives();
    ASSERT_TRUE(g.serviceLifeOn);
    // Copied before the dialog is closed and opened again, so that the comparison proves the lives
    // survived both steps.
    const PerGear<double> lives = g.LF;
    serviceLifeBack(g);
    EXPECT_FALSE(g.serviceLifeDialogOpen);
    activateServiceLifeDialog(g);
    EXPECT_EQ(g.LF, lives);
    EXPECT_TRUE(serviceLifeDrawEnabled(g));

    // Lives that no longer hold are cleared; the spectrum's loads and life stay.
    g.serviceLifeOn = false;
    // Activation must tell results from inputs here: the lives go to zero, while the number of
    // cycles and the equivalent loads, which belong to the spectrum, have to stay.
    const PerGear<double> NL = g.NL;
    const PerGear<double> loads = g.TFe;
    activateServiceLifeDialog(g);
    EXPECT_EQ(g.LF, (PerGear<double>{0, 0}));
    EXPECT_EQ(g.LH, (PerGear<double>{0, 0}));
    EXPECT_EQ(g.NL, NL);
    EXPECT_EQ(g.TFe, loads);
    EXPECT_FALSE(serviceLifeDrawEnabled(g));
}

TEST(ServiceLifeDialog, FirstActivationAfterLoadingKeepsTheLoadedLivesAndLoads) {
    GearPair g = withLives();
    serviceLifeBack(g);
    // The mark of freshly loaded data is used up by the first activation, as the last check shows;
    // a later activation no longer sees it.
    g.dataJustLoaded = true;
    const PerGear<double> lives = g.LH;
    const PerGear<double> loads = g.TFe;
    activateServiceLifeDialog(g);
    EXPECT_EQ(g.LH, lives);
    EXPECT_EQ(g.TFe, loads);
    EXPECT_FALSE(g.dataJustLoaded);
}

// The other box switches the hypothesis; the spectrum evaluated before is evaluated again, with the
// service life, as if it had been entered under that hypothesis.
TEST(ServiceLifeDialog, OtherHypothesisBoxSwitchesAndEvaluatesAgain) {
    RecordingPort ui;
    GearPair g = withLives();
    // KA serves as a tracer. An evaluation sets it to 1, so 1.5 surviving the first click shows
    // that nothing was evaluated, and 1 after the second shows that it was.
    g.KA = 1.5;
    ASSERT_TRUE(accept(g, ui, "serviceLifeHypothesis", "4").accepted);
    EXPECT_TRUE(g.serviceLifeOn) << "the box in force changes nothing";
    EXPECT_EQ(g.KA, 1.5);

    ASSERT_TRUE(accept(g, ui, "serviceLifeHypothesis", "3").accepted);
    EXPECT_EQ(g.spectrumMethod, SpectrumMethod::Miner);
    EXPECT_FALSE(haibach(g));
    EXPECT_EQ(g.KA, 1);
    // The yardstick is the same six-level spectrum evaluated under Miner from the start. Lives and
    // loads must agree with it, so nothing of the Haibach evaluation may linger after the switch.
    const GearPair miner = testing::evaluatedSpectrum({.spectrumMethod = SpectrumMethod::Miner, .p = 6}, ui);
    EXPECT_TRUE(g.serviceLifeOn);
    for (int gear : {1, 2}) {
        EXPECT_DOUBLE_EQ(g.LF[gear], miner.LF[gear]) << gear;
        EXPECT_DOUBLE_EQ(g.LH[gear], miner.LH[gear]) << gear;
        EXPECT_DOUBLE_EQ(g.TFe[gear], miner.TFe[gear]) << gear;
    }
    EXPECT_EQ(serviceLifeCaption(g), "Calculation of service life by Miner's hypothesis");
    // The boxes of this dialog stand for methods 3 and 4; the number of an approximate method is
    // refused.
    EXPECT_FALSE(accept(g, ui, "serviceLifeHypothesis", "2").accepted);

    // A spectrum never evaluated has its results cleared.
    g.TFe = g.THe = g.FtFe = g.FtHe = {0, 0};
    // With the four equivalent loads at zero there is no earlier evaluation to repeat, so the box
    // is accepted but the service life is switched off.
    ASSERT_TRUE(accept(g, ui, "serviceLifeHypothesis", "4").accepted);
    EXPECT_FALSE(g.serviceLifeOn);
    expectCleared(g);
}

TEST(ServiceLifeDialog, ChangingTheQuestionClearsTheCalculatedSafetyFactors) {
    RecordingPort ui;
    GearPair g = withLives();
    // Answering "0" to this question turns the opposite one on; the two flags must not be equal.
    // The safety factors are then the results sought, so they are cleared with the rest and shown
    // as zero.
    ASSERT_TRUE(accept(g, ui, "lifeForGivenSF", "0").accepted);
    EXPECT_TRUE(g.sfForGivenLife);
    EXPECT_FALSE(g.lifeForGivenSF);
    expectCleared(g);
    EXPECT_EQ(g.SFreq, (PerGear<double>{0, 0}));
    EXPECT_EQ(serviceSafetyFactorText(g, WheelContact), "0.0000");
    EXPECT_EQ(serviceLifeCaption(g), "Calculation of safety factor by Haibach's hypothesis");
}

TEST(ServiceLifeDialog, RequiredSafetyFactorsMustBePositive) {
    RecordingPort ui;
    GearPair g = withLives();
    // Zero, a negative number, a word and an empty text are refused with the same message, and the
    // stored factor keeps its 1.0. The port is cleared in each pass so that exactly one message is
    // expected.
    for (const char* text : {"0", "-1", "x", ""}) {
        ui.clear();
        EXPECT_FALSE(accept(g, ui, "SH2req", text).accepted) << text;
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"Invalid input"}) << text;
        EXPECT_EQ(g.SHreq[2], 1.0);
    }
    g = withLives();
    ASSERT_TRUE(accept(g, ui, "SF1req", "1.2345678").accepted);
    // The factor is stored with all the digits typed. Rounding happens in the text alone:
    // 1.2345678 is shown as 1.2346.
    EXPECT_EQ(g.SFreq[1], 1.2345678);
    EXPECT_EQ(fieldText(serviceLifeRule("SF1req"), g), "1.2346");
    EXPECT_FALSE(g.serviceLifeOn) << "entering a field marks the results invalid";
    expectCleared(g);
}

TEST(ServiceLifeDialog, NewPinionSpeedLeavesTheLevelFactorsOutOfDate) {
    RecordingPort ui;
    GearPair g = withLives();
    g.levelFactorsOutdated = false;
    // Entering the speed the field already shows is accepted without marking the level factors, so
    // leaving the field unchanged costs no recalculation. A different speed such as 1500 does mark
    // them.
    ASSERT_TRUE(accept(g, ui, "n1ekv", fieldText(serviceLifeRule("n1ekv"), g)).accepted);
    EXPECT_FALSE(g.levelFactorsOutdated);
    ASSERT_TRUE(accept(g, ui, "n1ekv", "1500").accepted);
    EXPECT_EQ(g.n1, 1500);
    EXPECT_TRUE(g.levelFactorsOutdated);
    // A refused speed must not reach the pair: n1 stays at the 1500 accepted before.
    EXPECT_FALSE(accept(g, ui, "n1ekv", "0").accepted);
    EXPECT_EQ(g.n1, 1500);
}

TEST(ServiceLifeDialog, StressRatioBeyondItsRangeIsRefused) {
    RecordingPort ui;
    GearPair g = withLives();
    // The ratio may be typed without its sign. 1.5 lies outside the range from -1.2 to 0 with
    // either sign and is refused, while 0.5 below is stored as -0.5.
    EXPECT_FALSE(accept(g, ui, "R2", "1.5").accepted);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Invalid input, coefficient R2 can be from -1.2 to 0 "});
    EXPECT_TRUE(accept(g, ui, "R1", "0.5").accepted);
    EXPECT_EQ(g.R[1], -0.5);
    // The addresses are compared, not the contents: the prefixed name has to lead to this dialog's
    // rule and not to the loading dialog's rule of the same symbol.
    EXPECT_EQ(findFieldRule("serviceLife.R2"), &serviceLifeRule("R2"));
    expectCleared(g); // entering a field of this dialog drops its results, unlike the loading dialog's R2
    g.R[2] = -0.12346;
    EXPECT_EQ(fieldText(serviceLifeRule("R2"), g), "-0.1235") << "four decimals in this dialog";
}

TEST(ServiceLifeDialog, EnterSpectrumOpensTheSpectrumDialogWithTheQuestionsCaption) {
    RecordingPort ui;
    GearPair g = withLives();
    // Set against the cycles so that the saved copy checked below is seen to follow the current
    // choice.
    g.lifeInCycles = false;
    ASSERT_TRUE(accept(g, ui, "serviceLifeEnterSpectrum", "1").accepted);
    EXPECT_FALSE(g.serviceLifeOn);
    expectCleared(g);
    EXPECT_FALSE(g.savedLifeInCycles);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].dialog, DialogId::Spectrum);
    EXPECT_EQ(spectrumDialogCaption(g), "Calculation of service life by Haibach's hypothesis");
    // The same spectrum dialog has two captions. Once the service life dialog is closed, the
    // caption speaks of the equivalent load again.
    serviceLifeBack(g);
    EXPECT_EQ(spectrumDialogCaption(g), "Precise calculation of an equivalent load and stress by Haibach");
}

TEST(ServiceLifeDialog, SpectrumStageComputesTheServiceLifeOnlyWhileTheDialogIsOpen) {
    RecordingPort ui;
    GearPair g = withLives();
    EXPECT_GT(g.LF[1], 0);
    serviceLifeBack(g);
    g.serviceLifeOn = false;
    // The old lives are wiped before the stage runs, since otherwise leftover values would look
    // like newly computed ones.
    g.LF = g.LH = {0, 0};
    testing::runStage(g, ui, spectrumStage);
    EXPECT_FALSE(g.serviceLifeOn);
    EXPECT_EQ(g.LF[1], 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ServiceLifeDialog, SpectrumAfterAStoppedRunGivesItsLives) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    activateServiceLifeDialog(g);
    // Set after activation and before the spectrum is entered: a stop left over from an earlier
    // run must not keep the new spectrum from getting its lives.
    g.calculationValid = false; // the last Calculation stopped
    serviceLifeEnterSpectrum(g, ui);
    ASSERT_TRUE(acceptSpectrum(g, ui).accepted);
    EXPECT_TRUE(g.serviceLifeOn);
    EXPECT_GT(g.LF[1], 0);
}

TEST(ServiceLifeDialog, CourseWithoutKneeStopsTheRunNamingIt) {
    RecordingPort ui;
    GearPair g = withLives();
    // Zero for the wheel alone. The message must name index 2, and the run must stop before the
    // pinion is calculated, although the pinion's own value was left alone.
    g.NHlim[2] = 0;
    g.LH = {0, 0};
    EXPECT_FALSE(testing::runStage(g, ui, [](gearcap::Run& run) { return serviceLife(run); }));
    EXPECT_FALSE(g.calculationValid);
    EXPECT_EQ(ui.messageTexts(),
              std::vector<std::string>{"Service life cannot be calculated - NHlim2 must be greater than 0."});
    EXPECT_EQ(g.LH[1], 0) << "no search ran";
}

TEST(ServiceLifeDialog, LifeForRequiredSafetyFactorsOfZeroStopsInsteadOfAnInfiniteLife) {
    RecordingPort ui;
    GearPair g = withLives();
    // Going to the other question and back is what brings the zeros in: the first call clears the
    // required factors and the second does not restore them. The assertion below confirms that
    // starting point.
    chooseServiceLifeQuestion(g, false); // safety factors for the given life: clearing zeroes them
    chooseServiceLifeQuestion(g, true);
    ASSERT_EQ(g.SHreq[1], 0);
    EXPECT_FALSE(testing::runStage(g, ui, [](gearcap::Run& run) { return serviceLife(run); }));
    EXPECT_EQ(
        ui.messageTexts(),
        std::vector<std::string>{
            "Service life cannot be calculated - the required safety factor SH1 must be greater than 0."});
    EXPECT_NE(g.LH[1], kInfiniteLife);
}

TEST(ServiceLifeDisplay, LivesInCyclesAndHours) {
    GearPair g = withLives();
    // The wheel has a negative number of teeth, so the conversion between the gears has to use its
    // magnitude; a negative life would result otherwise.
    g.z = {20, -50};
    g.n1 = 500;
    // The same multiple 4 of a spectrum of 3·10⁵ pinion cycles: 1.2·10⁶ pinion, 4.8·10⁵ wheel cycles.
    g.LF = {1.2e6, 1.2e6 * 20 / 50};
    g.LH = {kInfiniteLife, 5};
    g.lifeInCycles = true;
    EXPECT_EQ(serviceLifeText(g, PinionBending), "1.2E+6");
    EXPECT_EQ(serviceLifeText(g, WheelBending), "4.8E+5");
    EXPECT_EQ(serviceLifeText(g, PinionContact), "Infin.");
    EXPECT_EQ(serviceLifeText(g, WheelContact), "  5.0");
    g.lifeInCycles = false;
    EXPECT_EQ(serviceLifeText(g, PinionBending), "   40"); // 1.2·10⁶ / 60 / 500
    // The wheel turns at 500 · 20 / 50 = 200 rev/min, so its 4.8·10⁵ cycles take 4.8·10⁵ / 60 /
    // 200 = 40 hours, the same as the pinion.
    EXPECT_EQ(serviceLifeText(g, WheelBending), serviceLifeText(g, PinionBending));
    EXPECT_EQ(serviceLifeText(g, PinionContact), "Infin.");
    g.LF[1] = 0;
    EXPECT_EQ(serviceLifeText(g, PinionBending), "0");
    // A value exactly halfway is rounded up: 1234.5 appears as 1235, where rounding ties to the
    // even digit would give 1234.
    g.NLh = {1234.5, 1234.5};
    EXPECT_EQ(requiredLifeText(g, 2), " 1235");
}

TEST(ServiceLifeDisplay, CasesAboveTheirStaticLimitAreMarked) {
    GearPair g = withLives();
    // The second count is the one for pinion contact. A single nonzero count marks its own case
    // and is enough to mark the limit as exceeded for the whole dialog.
    g.destructionCount = {0, 2, 0, 0};
    EXPECT_TRUE(serviceLifeCaseExceeded(g, PinionContact));
    EXPECT_FALSE(serviceLifeCaseExceeded(g, WheelContact));
    EXPECT_TRUE(serviceLifeLimitExceeded(g));
    g.destructionCount = {0, 0, 0, 0};
    EXPECT_FALSE(serviceLifeLimitExceeded(g));
}

} // namespace
} // namespace gearcap
