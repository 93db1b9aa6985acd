// The main window's logic: the method choices, the results view and the drawn result symbols.
#include <gtest/gtest.h>

#include "presentation/main_window_logic.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// Drives the main window's decisions without a window: run outcomes and method choices go in, and
// the changed data in g and the flags of a ResultsView are compared. The constructor prepares g
// through programStart, so a test starts from the default pair and changes only what it is about.
// The choose functions alter g and the view in place and return whether they acted. The
// parameterized suites for the hypothesis, the symbols and the tool tips derive from this fixture,
// while the plain tests at the end need only the field tables of the two result columns.
class MainWindowLogic : public ::testing::Test {
  protected:
    // Both members are constructed before this body runs, whatever their place below the
    // constructor. GoogleTest builds a new fixture for each test, so a change to g does not reach
    // the next one.
    MainWindowLogic() { programStart(g, ui); }

    // Every part of the results view shown, as after a valid run with warnings and service life on.
    static ResultsView everythingShown() { return {true, true, true, true, true, true, true}; }

    testing::RecordingPort ui;
    GearPair g;
};

TEST_F(MainWindowLogic, AValidRunShowsTheColumnsAndTheirCommands) {
    // Set by hand, since no calculation runs here. viewAfterRun takes the count from g: 0 leaves
    // the restrictions hidden, 2 shows them.
    g.validityWarnings = 0;
    ResultsView view = viewAfterRun(g, RunOutcome::Results, hiddenResults());
    EXPECT_TRUE(view.columns);
    EXPECT_TRUE(view.resultsToSave);
    EXPECT_TRUE(view.drawResults);
    EXPECT_TRUE(view.damages);
    EXPECT_FALSE(view.validityRestrictions);
    EXPECT_FALSE(view.schematization);

    g.validityWarnings = 2;
    EXPECT_TRUE(viewAfterRun(g, RunOutcome::Results, hiddenResults()).validityRestrictions);
}

TEST_F(MainWindowLogic, AStoppedRunHidesEveryResultButTheServiceLifeMarker) {
    // Starts with every flag set, so that a flag the stopped run left standing shows up in the
    // comparison.
    ResultsView view = viewAfterRun(g, RunOutcome::Stopped, everythingShown());
    ResultsView expected = hiddenResults();
    expected.serviceLifeMarker = true;
    EXPECT_EQ(view, expected);
}

TEST_F(MainWindowLogic, AnIncompleteInputChangesNothing) {
    // A full and an empty view are both tried: one alone could not tell an unchanged view from one
    // that is set or cleared regardless.
    ResultsView shown = everythingShown();
    EXPECT_EQ(viewAfterRun(g, RunOutcome::Incomplete, shown), shown);
    EXPECT_EQ(viewAfterRun(g, RunOutcome::Incomplete, hiddenResults()), hiddenResults());
}

TEST_F(MainWindowLogic, AnApproximateSpectrumShowsOnlyTheSchematizationGroup) {
    ResultsView view = viewAfterRun(g, RunOutcome::Schematization, hiddenResults());
    ResultsView expected = hiddenResults();
    // Saving is offered here although the columns stay hidden, so resultsToSave must not be
    // derived from columns.
    expected.schematization = expected.resultsToSave = true;
    EXPECT_EQ(view, expected);
}

TEST_F(MainWindowLogic, TheDestructionNoticeIsDueWhenAnyCounterOfTheSpectrumIsSet) {
    g.loadInputMethod = LoadInput::Spectrum;
    EXPECT_FALSE(destructionNoticeDue(g));
    // Only one counter is raised, so a check that waited for all of them would fail here.
    g.destructionCount[WheelContact] = 1;
    EXPECT_TRUE(destructionNoticeDue(g));
    // The counters of an earlier spectrum say nothing about a run of one level.
    g.loadInputMethod = LoadInput::OneLevel;
    EXPECT_FALSE(destructionNoticeDue(g));
}

TEST_F(MainWindowLogic, InternalAndBackToExternalResetsTheInputsAndLeavesKHbetaDirect) {
    ResultsView view = everythingShown();
    // Values away from the defaults make the reset visible: 7 has to return to 4, the spectrum to
    // one level and KHbeta to direct input.
    g.mn = 7;
    g.loadInputMethod = LoadInput::Spectrum;
    g.KHbetaGiven = false;
    g.KHbetaMethod = KHbetaSource::ContactPattern;

    ASSERT_TRUE(chooseGearing(g, ui, view, Gearing::Internal));
    EXPECT_EQ(g.gearingType, Gearing::Internal);
    // The sign of z[2] follows the gearing: -40 for the internal pair, 40 again after the way
    // back.
    EXPECT_EQ(g.z[2], -40);
    EXPECT_EQ(view, hiddenResults());

    // Set once more, so that the return to external gearing is seen to reset the inputs by itself,
    // whatever the first choice left here.
    g.mn = 7;
    ASSERT_TRUE(chooseGearing(g, ui, view, Gearing::External));
    EXPECT_EQ(g.gearingType, Gearing::External);
    EXPECT_EQ(g.mn, 4);
    EXPECT_EQ(g.z[2], 40);
    EXPECT_EQ(g.loadInputMethod, LoadInput::OneLevel);
    EXPECT_EQ(g.KHbeta, 1.3);
    EXPECT_TRUE(g.KHbetaGiven);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    // Direct input ticked again: a spectrum's levels take the given KHbeta, as the box gives it.
    EXPECT_EQ(g.KHbetaLevel[1], 1.3);
    EXPECT_EQ(g.KHbetaLevel[20], 1.3);
    EXPECT_EQ(g.KHbetaekv, 1.3);
    // The working centre distance of the default pair, (20 + 40) * 4 / 2.
    EXPECT_NEAR(g.aw, 120, 1e-9);
}

TEST_F(MainWindowLogic, TheGearingChoiceIsIgnoredWhileADataFileIsLoaded) {
    ResultsView view = everythingShown();
    // With the guard set the choice has to do nothing at all: it returns false and leaves gearing,
    // inputs and view alone. A reset at this moment would put defaults over values just read from
    // the file.
    g.loadingGuard = true;
    g.mn = 7;
    EXPECT_FALSE(chooseGearing(g, ui, view, Gearing::Internal));
    EXPECT_EQ(g.gearingType, Gearing::External);
    EXPECT_EQ(g.mn, 7);
    EXPECT_EQ(view, everythingShown());
}

TEST_F(MainWindowLogic, MethodCForcesOneLevelLoadingAndKHbetaByMethodC) {
    ResultsView view = everythingShown();
    // Both start values are ones that method C has to replace: the spectrum by one level, and
    // variant "c" by "a", as no fsh2 has been entered so far. The last part of the test shows the
    // other outcome.
    g.loadInputMethod = LoadInput::Spectrum;
    g.methodCVariant = "c";

    ASSERT_TRUE(chooseKvMethod(g, view, KvMethod::C));
    EXPECT_TRUE(kvByMethodC(g));
    EXPECT_EQ(g.loadInputMethod, LoadInput::OneLevel);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::MethodC);
    EXPECT_EQ(g.methodCVariant, "a");
    EXPECT_FALSE(g.KHbetaGiven);
    EXPECT_FALSE(g.noLevelFactors);
    EXPECT_EQ(view, hiddenResults());

    // The view is filled again so that the repeated choice of C can be seen to hide nothing. The
    // return value false tells the caller that there is nothing to update.
    view = everythingShown();
    EXPECT_FALSE(chooseKvMethod(g, view, KvMethod::C));
    EXPECT_EQ(view, everythingShown());

    // Leaving method C has to undo what it forced on KHbeta; otherwise a run by method B would
    // still take KHbeta from method C.
    ASSERT_TRUE(chooseKvMethod(g, view, KvMethod::B));
    EXPECT_FALSE(kvByMethodC(g));
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    EXPECT_TRUE(g.KHbetaGiven);
    EXPECT_TRUE(g.noLevelFactors); // a later spectrum computes no level factors of method C
    EXPECT_EQ(view, hiddenResults());

    // The first approach of method C: a deformation entered above 0 takes variant "c", as the
    // approach's own button has it, or the entered fsh2 would stay in the data set unused.
    g.fsh2 = 8;
    g.methodCEntered[kFsh2Entered] = true;
    // Starting from "b", neither the old variant nor the "a" of the first choice can pass for the
    // expected "c".
    g.methodCVariant = "b";
    ASSERT_TRUE(chooseKvMethod(g, view, KvMethod::C));
    EXPECT_EQ(g.methodCVariant, "c");
}

// One choice of a hypothesis: the method in force before, what is chosen and where, and what must
// hold afterwards. The origin matters: going from Haibach to Miner hides the columns when chosen
// in the main window and keeps them when chosen in the service life dialog.
struct HypothesisCase {
    const char* name;
    SpectrumMethod spectrumMethod;
    Hypothesis chosen;
    HypothesisOrigin origin;
    SpectrumMethod expectedSpectrumMethod;
    bool columnsStayShown;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one inherited through MainWindowLogic.
class HypothesisChoice : public MainWindowLogic, public ::testing::WithParamInterface<HypothesisCase> {};

TEST_P(HypothesisChoice, SetsTheMethodAndHidesWhatNoLongerHolds) {
    const HypothesisCase& c = GetParam();
    g.spectrumMethod = c.spectrumMethod;
    // Marks of an earlier spectrum, one in each array. They must fall to 0 if the method before
    // the choice was approximate and stay at 1.2 and 5000 if it was precise.
    g.KaFekv[1] = 1.2;
    g.FtHe[2] = 5000;
    ResultsView view = everythingShown();

    ASSERT_TRUE(chooseHypothesis(g, view, c.chosen, c.origin));
    // Checked beside the stored method, because two methods read back as one hypothesis: Miner and
    // ApproximateMiner both give Hypothesis::Miner.
    EXPECT_EQ(hypothesis(g), c.chosen);
    EXPECT_EQ(g.spectrumMethod, c.expectedSpectrumMethod);
    EXPECT_EQ(view.columns, c.columnsStayShown);
    // Judged by the method of the case and not by g, which already holds the new one. What has to
    // be cleared depends on the results that were there before the choice.
    const bool approximate = !preciseMethod(c.spectrumMethod);
    // Demands that the schematization group is hidden only after an approximate method; after a
    // precise one the expectation holds whatever the flag is.
    EXPECT_FALSE(view.schematization && approximate);
    EXPECT_EQ(g.KaFekv[1], approximate ? 0 : 1.2);
    EXPECT_EQ(g.FtHe[2], approximate ? 0 : 5000);
}

constexpr auto kMiner = Hypothesis::Miner;
constexpr auto kHaibach = Hypothesis::Haibach;

// An approximate method goes to the approximate method of the hypothesis: fig. A.3 is Haibach's,
// eq. A.2 Miner's.
INSTANTIATE_TEST_SUITE_P(
    MainWindowLogic, HypothesisChoice,
    ::testing::Values(HypothesisCase{"MinerHidesResults", SpectrumMethod::Haibach, kMiner,
                                     HypothesisOrigin::MainWindow, SpectrumMethod::Miner, false},
                      HypothesisCase{"HaibachHidesResults", SpectrumMethod::Miner, kHaibach,
                                     HypothesisOrigin::MainWindow, SpectrumMethod::Haibach, false},
                      HypothesisCase{"FromServiceLifeKeepsResults", SpectrumMethod::Haibach, kMiner,
                                     HypothesisOrigin::ServiceLifeDialog, SpectrumMethod::Miner, true},
                      HypothesisCase{"MinerTakesEquationA2", SpectrumMethod::ApproximateHaibach, kMiner,
                                     HypothesisOrigin::MainWindow, SpectrumMethod::ApproximateMiner, true},
                      HypothesisCase{"HaibachTakesFigureA3", SpectrumMethod::ApproximateMiner, kHaibach,
                                     HypothesisOrigin::MainWindow, SpectrumMethod::ApproximateHaibach, true}),
    [](const auto& info) { return std::string(info.param.name); });

// After an approximate spectrum only the schematization group and Save data are shown; the choice
// clears the approximate results, so nothing is left to save.
TEST_F(MainWindowLogic, AHypothesisAfterTheSchematizationLeavesNothingToSave) {
    g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
    ResultsView view = viewAfterRun(g, RunOutcome::Schematization, hiddenResults());
    // Asserted first, since the comparison at the end would prove nothing if the view had been
    // empty from the start.
    ASSERT_TRUE(view.resultsToSave && view.schematization);
    ASSERT_TRUE(chooseHypothesis(g, view, Hypothesis::Miner, HypothesisOrigin::MainWindow));
    EXPECT_EQ(view, hiddenResults());
}

TEST_F(MainWindowLogic, TheSameHypothesisAgainChangesNothing) {
    ResultsView view = everythingShown();
    // The current hypothesis is read from g and handed back, so the test holds whichever one the
    // defaults set.
    EXPECT_FALSE(chooseHypothesis(g, view, hypothesis(g), HypothesisOrigin::MainWindow));
    EXPECT_EQ(view, everythingShown());
}

// A field's plain symbol with the letter and index drawn for it, once for one load level and once
// for a spectrum. A field that is not marked for the equivalent load has the same entry twice:
// SigmaF1 turns from "F1" to "F1eq", SigmaFP1ref stays "FP1ref".
struct SymbolCase {
    const char* symbol;
    ResultSymbol oneLevel;
    ResultSymbol spectrum;
};

class ResultSymbols : public MainWindowLogic, public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(ResultSymbols, DrawTheLetterAndTheIndexOfTheLoadInput) {
    const SymbolCase& c = GetParam();
    g.loadInputMethod = LoadInput::OneLevel;
    EXPECT_EQ(resultSymbol(g, c.symbol), c.oneLevel);
    g.loadInputMethod = LoadInput::Spectrum;
    EXPECT_EQ(resultSymbol(g, c.symbol), c.spectrum);
    // The table has no third column for this: an equivalent load must be drawn exactly like a
    // spectrum.
    g.loadInputMethod = LoadInput::EquivalentLoad;
    EXPECT_EQ(resultSymbol(g, c.symbol), c.spectrum);
}

// The strings are compared exactly, so the blank counts: the stresses and KF take "eq" directly
// after the index, Kv, KFalfa and KHbeta take it after a blank. The symbol also names the test, so
// it may hold only letters, digits and underscores and must not occur twice.
INSTANTIATE_TEST_SUITE_P(MainWindowLogic, ResultSymbols,
                         ::testing::Values(SymbolCase{"SigmaF1", {"σ", "F1"}, {"σ", "F1eq"}},
                                           SymbolCase{"SigmaHP2", {"σ", "HP2"}, {"σ", "HP2eq"}},
                                           SymbolCase{"SigmaFP1ref", {"σ", "FP1ref"}, {"σ", "FP1ref"}},
                                           SymbolCase{"SigmaH2max", {"σ", "H2max"}, {"σ", "H2max"}},
                                           SymbolCase{"SF1", {"S", "F1"}, {"S", "F1"}},
                                           SymbolCase{"KF", {"K", "F"}, {"K", "Feq"}},
                                           SymbolCase{"Kv", {"K", "V"}, {"K", "V eq"}},
                                           SymbolCase{"KFalfa", {"K", "Fα"}, {"K", "Fα eq"}},
                                           SymbolCase{"KHbeta", {"K", "Hβ"}, {"K", "Hβ eq"}},
                                           SymbolCase{"KA", {"K", "A"}, {"K", "A"}},
                                           SymbolCase{"Epsilonalfa", {"ε", "α"}, {"ε", "α"}},
                                           SymbolCase{"fepsilon", {"f", "ε"}, {"f", "ε"}},
                                           SymbolCase{"YdeltarelT2", {"Y", "δrelT2"}, {"Y", "δrelT2"}},
                                           SymbolCase{"Zbeta", {"Z", "β"}, {"Z", "β"}},
                                           SymbolCase{"fZCa", {"f", "ZCa"}, {"f", "ZCa"}},
                                           SymbolCase{"YSg1", {"Y", "Sg1"}, {"Y", "Sg1"}}),
                         [](const auto& info) { return std::string(info.param.symbol); });

// The tip is compared as a whole: drawn symbol, colon, quantity, then gear and equivalent load
// where they apply, and the unit in square brackets. A quantity without a unit, such as
// Epsilonbeta, ends without brackets.
struct ToolTipCase {
    const char* name;
    LoadInput loadInputMethod;
    const char* symbol;
    const char* tip;
};

// The quantities by ISO 6336's names, the gear, the equivalent load of a spectrum and the unit.
const ToolTipCase kToolTips[] = {
    {"RootStress", LoadInput::OneLevel, "SigmaF1", "σF1: tooth root stress of the pinion [MPa]"},
    {"EquivalentContactStress", LoadInput::Spectrum, "SigmaH2",
     "σH2eq: contact stress of the wheel at the equivalent load [MPa]"},
    {"StaticLimitKeepsItsIndex", LoadInput::Spectrum, "SigmaFP1stat",
     "σFP1stat: static permissible tooth root stress of the pinion [MPa]"},
    {"EquivalentLoadFactor", LoadInput::EquivalentLoad, "KFbeta",
     "KFβ eq: face load factor for the tooth root stress at the equivalent load"},
    {"ElasticityFactorInRootMPa", LoadInput::OneLevel, "ZE", "ZE: elasticity factor [√MPa]"},
    {"FactorOfThePairHasNoGear", LoadInput::OneLevel, "Epsilonbeta", "εβ: overlap ratio"},
    {"NotchFactor", LoadInput::OneLevel, "YSg2",
     "YSg2: stress correction factor with the grinding notch of the wheel"},
    {"PittingSafety", LoadInput::OneLevel, "SH1", "SH1: safety factor against pitting of the pinion"},
};

class ResultToolTips : public MainWindowLogic, public ::testing::WithParamInterface<ToolTipCase> {};

TEST_P(ResultToolTips, NameTheQuantityTheGearAndTheUnit) {
    g.loadInputMethod = GetParam().loadInputMethod;
    // Stays null if neither column has the symbol, and the assertion then stops the test before
    // the pointer is used. The search runs on after a hit, so a symbol of both columns, such as
    // Kv, would give the contact field.
    const ResultField* found = nullptr;
    for (auto column : {bendingColumn(), contactColumn()})
        for (const ResultField& field : column)
            if (field.symbol == GetParam().symbol) found = &field;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(resultToolTip(g, *found), GetParam().tip);
}

INSTANTIATE_TEST_SUITE_P(MainWindowLogic, ResultToolTips, ::testing::ValuesIn(kToolTips),
                         [](const auto& info) { return std::string(info.param.name); });

// Every result says what it is; the stresses are in MPa.
TEST(ResultColumns, EveryFieldNamesItsQuantityAndUnit) {
    for (auto column : {bendingColumn(), contactColumn()})
        for (const ResultField& field : column) {
            EXPECT_FALSE(field.quantity.name.empty()) << field.symbol;
            // The prefix picks out the stresses, so a stress added to a column later is held to
            // MPa without a change here.
            if (field.symbol.starts_with("Sigma")) {
                EXPECT_EQ(field.quantity.unit, "MPa") << field.symbol;
            }
        }
}

// The symbols of each line of a column, as the window lays them out.
std::vector<std::vector<std::string>> lineSymbols(std::span<const ResultField> column) {
    std::vector<std::vector<std::string>> symbols;
    for (const ResultLine& line : resultLines(column)) {
        // The entry is opened before its fields are added, so a line without fields would show as
        // an empty entry instead of vanishing from the count.
        symbols.emplace_back();
        for (const ResultField* field : line)
            symbols.back().emplace_back(field->symbol);
    }
    return symbols;
}

TEST(ResultLines, PairPinionAndWheelAndLeaveTheSingleFactorsAlone) {
    const auto bending = lineSymbols(bendingColumn());
    // Stops the test before the indexing below could read past the end. The 37 bending fields make
    // 18 pairs and the single fepsilon, hence 19 lines.
    ASSERT_EQ(bending.size(), 19u);
    EXPECT_EQ(bending[0], (std::vector<std::string>{"SigmaF1", "SigmaF2"}));
    EXPECT_EQ(bending[6], (std::vector<std::string>{"KF", "Kv"}));
    EXPECT_EQ(bending[9], (std::vector<std::string>{"YDT", "Ybeta"}));
    // Taken simply two by two, fepsilon would be joined with YN1 and each later pair would be
    // split between pinion and wheel.
    EXPECT_EQ(bending[14], (std::vector<std::string>{"fepsilon"}));
    EXPECT_EQ(bending[18], (std::vector<std::string>{"YX1", "YX2"}));

    const auto contact = lineSymbols(contactColumn());
    // 34 fields in 18 lines: 16 pairs and the two single factors KA and fZCa. KA must not draw
    // Zepsilon into its line, as that one belongs with Zbeta.
    ASSERT_EQ(contact.size(), 18u);
    EXPECT_EQ(contact[7], (std::vector<std::string>{"KHalfa", "KHbeta"}));
    EXPECT_EQ(contact[8], (std::vector<std::string>{"KA"}));
    EXPECT_EQ(contact[9], (std::vector<std::string>{"Zepsilon", "Zbeta"}));
    EXPECT_EQ(contact[10], (std::vector<std::string>{"ZE", "ZH"}));
    EXPECT_EQ(contact[11], (std::vector<std::string>{"ZB", "ZD"}));
    EXPECT_EQ(contact[12], (std::vector<std::string>{"fZCa"}));
    EXPECT_EQ(contact[17], (std::vector<std::string>{"ZV1", "ZV2"}));
}

} // namespace
} // namespace gearcap
