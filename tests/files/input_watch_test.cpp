// What marks the data set changed: accepted fields and user's choices that change what Save data
// writes, and neither a refused or re-entered value nor a calculation run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_rules/field_registry.h"
#include "factors/field_access.h"
#include "files/data_file_support.h"
#include "files/input_watch.h"
#include "presentation/main_window_logic.h"
#include "run/calculation_run.h"

namespace gearcap {
namespace {

using testing::startedProgram;

struct Entry {
    const char* symbol;
    const char* text;
};

struct FieldCase {
    const char* name;
    std::vector<Entry> before; // entered by the program's own means, watched by nobody
    Entry entered;
    bool changes;
};

// The defaults: z1 = 20, the wheel's box "Full wheel" unticked, the reduced mass by ISO (so that
// its direct input is refused), one level loading, the spectrum's second level at 3000 N·m.
const FieldCase kFieldCases[] = {
    {"aNumberTyped", {}, {"z1", "23"}, true},
    {"theSameNumberAgain", {}, {"z1", "20"}, false},
    {"theSameNumberOtherwiseWritten", {}, {"z1", "20.000"}, false},
    {"aRefusedNumber", {}, {"z1", "x"}, false},
    {"aBoxTicked", {}, {"fullWheel", "1"}, true},
    {"aRefusedTick", {}, {"directJ", "1"}, false},
    {"anotherChoice", {}, {"loadInputMethod", "3"}, true},
    {"theChosenItemAgain", {}, {"loadInputMethod", "1"}, false},
    {"aText", {}, {"materialDesignation1", "18 CrNiMo 7-6"}, true},
    {"aSpectrumCell",
     {{"loadInputMethod", "2"}, {"spectrumMethod", "3"}, {"enterSpectrum", "1"}},
     {"spectrumY(2)", "2500"},
     true},
    {"aSpectrumCellRetyped",
     {{"loadInputMethod", "2"}, {"spectrumMethod", "3"}, {"enterSpectrum", "1"}},
     {"spectrumY(2)", "3000"},
     false},
};

class FieldInput : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldInput, MarksTheDataSetChangedOnlyWhenAcceptedWithAnotherValue) {
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    for (const Entry& entry : GetParam().before)
        ASSERT_TRUE(testing::enter(g, ui, entry.symbol, entry.text).accepted) << entry.symbol;
    ASSERT_FALSE(g.inputChanged);
    const FieldRule* rule = findFieldRule(GetParam().entered.symbol);
    ASSERT_NE(rule, nullptr);
    acceptInput(*rule, g, ui, GetParam().entered.text);
    EXPECT_EQ(g.inputChanged, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldInput, ::testing::ValuesIn(kFieldCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FieldInput, AChangeStaysMarkedWhenTheValueIsTypedBack) {
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    const FieldRule& z1 = *findFieldRule("z1");
    acceptInput(z1, g, ui, "23");
    acceptInput(z1, g, ui, "20");
    EXPECT_TRUE(g.inputChanged);
}

struct ChoiceCase {
    const char* name;
    bool (*choose)(GearPair& g, UserPort& ui, ResultsView& view);
    bool changes;
};

// The main window's choices from the defaults: external gearing, Kv by method B, Haibach.
const ChoiceCase kChoiceCases[] = {
    {"internalGearing",
     [](GearPair& g, UserPort& ui, ResultsView& view) {
         return chooseGearing(g, ui, view, Gearing::Internal);
     },
     true},
    {"kvByMethodC",
     [](GearPair& g, UserPort&, ResultsView& view) { return chooseKvMethod(g, view, KvMethod::C); }, true},
    {"kvByMethodBAgain",
     [](GearPair& g, UserPort&, ResultsView& view) { return chooseKvMethod(g, view, KvMethod::B); }, false},
    {"miner",
     [](GearPair& g, UserPort&, ResultsView& view) {
         return chooseHypothesis(g, view, Hypothesis::Miner, HypothesisOrigin::MainWindow);
     },
     true},
    {"haibachAgain",
     [](GearPair& g, UserPort&, ResultsView& view) {
         return chooseHypothesis(g, view, Hypothesis::Haibach, HypothesisOrigin::MainWindow);
     },
     false},
};

class WatchedChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(WatchedChoice, MarksTheDataSetChangedWhenItChangedAnInput) {
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    ResultsView view;
    const InputWatch watch(g);
    GetParam().choose(g, ui, view);
    watch.markChanges(g);
    EXPECT_EQ(g.inputChanged, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, WatchedChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A spectrum by Miner: its run writes the equivalent stresses and the level stresses that the data
// file keeps, and still no input changed.
TEST(CalculationRun, IsNoChangeOfInput) {
    for (bool spectrum : {false, true}) {
        GearPair g = startedProgram();
        testing::RecordingPort ui;
        if (spectrum) {
            for (Entry entry : {Entry{"loadInputMethod", "2"}, Entry{"spectrumMethod", "3"},
                                Entry{"enterSpectrum", "1"}, Entry{"spectrumOk", "1"}})
                ASSERT_TRUE(testing::enter(g, ui, entry.symbol, entry.text).accepted) << entry.symbol;
        }
        ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results) << spectrum;
        EXPECT_FALSE(g.inputChanged) << spectrum;
        // A value re-entered after the run is no change either.
        acceptInput(*findFieldRule("z1"), g, ui, "20");
        EXPECT_FALSE(g.inputChanged) << spectrum;
    }
}

TEST(ProgramStart, IsNoChangeOfInput) {
    EXPECT_FALSE(startedProgram().inputChanged);
}

} // namespace
} // namespace gearcap

namespace gearcap {
namespace {

// The question before a change of gearing: asked only when inputs differ from the defaults of the
// gearing in force, as the dialogs show them.
struct GearingCase {
    const char* name;
    std::vector<Entry> entries; // typed before the change
    bool calculated;            // a Calculation ran after them
    Gearing to;
    bool asked;
};

const GearingCase kGearingCases[] = {
    {"AtTheStart", {}, false, Gearing::Internal, false},
    {"AfterACalculationOfTheDefaults", {}, true, Gearing::Internal, false},
    {"ATypedModule", {{"mn", "5"}}, false, Gearing::Internal, true},
    {"ATypedLoadAfterACalculation", {{"Tjm", "3000"}}, true, Gearing::Internal, true},
    {"AStudyMinimum", {{"SFmin", "1.4"}}, false, Gearing::Internal, true},
    {"TheInternalDefaultsBackToExternal", {{"gearingType", "2"}}, false, Gearing::External, false},
    {"TypedAfterTheChangeToInternal", {{"gearingType", "2"}, {"z1", "18"}}, false, Gearing::External, true},
    {"TheGearingInForce", {{"mn", "5"}}, false, Gearing::External, false},
};

class GearingQuestion : public ::testing::TestWithParam<GearingCase> {};

TEST_P(GearingQuestion, IsAskedWhenInputsWouldBeLost) {
    const GearingCase& c = GetParam();
    GearPair g = startedProgram();
    testing::RecordingPort ui;
    for (const Entry& entry : c.entries)
        ASSERT_TRUE(findFieldRule(entry.symbol)->accept(g, ui, entry.text).accepted) << entry.symbol;
    if (c.calculated) runCalculation(g, ui);
    for (bool answer : {false, true}) {
        ui.continueQuestions.clear();
        ui.continueAnswers = {answer};
        EXPECT_EQ(mayChangeGearing(g, ui, c.to), !c.asked || answer) << answer;
        const std::string name = c.to == Gearing::Internal ? "Internal" : "External";
        EXPECT_EQ(ui.continueQuestions,
                  c.asked
                      ? std::vector<std::string>{name + " gearing starts from its own defaults; your inputs "
                                                        "are replaced."}
                      : std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GearingQuestion, ::testing::ValuesIn(kGearingCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
