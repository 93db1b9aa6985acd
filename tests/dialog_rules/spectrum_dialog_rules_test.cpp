// The spectrum dialog "Spectrum definition - level method": the level count, the cells and their
// notes, the kinds of the axes, the conversions of the life, "Reset", the level factor commands,
// "O&k" and "&Esc", reached by their symbols as gearcap-cli --set reaches them. The pair is the
// default one (d1 = 80 mm, z 20/40).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialog_rules/spectrum_dialog_rules.h"
#include "dialog_rules/spectrum_display.h"
#include "factors/field_access.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::RecordingPort;
using testing::shown;

// Builds the symbol of one cell, for example "spectrumX(3)". Levels count from 1, as the arrays of
// the pair are indexed in these tests.
std::string levelSymbol(const char* column, int level) {
    return std::string(column) + "(" + std::to_string(level) + ")";
}

// Googletest builds a new fixture for each test, so the pair and the recorded messages are never
// shared between tests. The helpers drive the dialog by entering symbols, so they pass through the
// same rules the tests examine.
class SpectrumDialog : public ::testing::Test {
  protected:
    // Starts the pair with its five default levels. A test that loops over several cases may call
    // this again to get back to that state.
    void SetUp() override { programStart(g, ui); }

    // The spectrum dialog opened by "Enter spectrum" with `method` of the four boxes.
    void open(int method) {
        // The order matters: the loading must be a spectrum before a method is chosen, and the
        // method is chosen before the dialog opens. A failed assertion leaves just this helper,
        // not the test that called it.
        ASSERT_TRUE(enter(g, ui, "loadInputMethod", "2").accepted);
        ASSERT_TRUE(enter(g, ui, "spectrumMethod", std::to_string(method)).accepted);
        ASSERT_TRUE(enter(g, ui, "enterSpectrum", "1").accepted);
        ui.clear();
    }

    // A new level count with the times and loads typed in, level by level.
    void type(std::initializer_list<double> X, std::initializer_list<double> Y) {
        // The level count comes from X alone, so Y should not be longer: a cell beyond the count
        // is refused. The count is entered first for the same reason.
        ASSERT_TRUE(enter(g, ui, "p", std::to_string(X.size())).accepted);
        int level = 1;
        for (double x : X)
            ASSERT_TRUE(enter(g, ui, levelSymbol("spectrumX", level++), std::to_string(x)).accepted);
        // Loads are typed after the times and start at level 1 again. std::to_string writes six
        // decimals, so a value below about 0.000001 would arrive as zero.
        level = 1;
        for (double y : Y)
            ASSERT_TRUE(enter(g, ui, levelSymbol("spectrumY", level++), std::to_string(y)).accepted);
        // Notes given while typing are dropped, which leaves a test with the messages of its own
        // steps.
        ui.clear();
    }

    // Collects the texts the user would see, not the stored numbers, for the levels in use, so the
    // length of the result also confirms the level count.
    std::vector<std::string> cells(const char* column) const {
        std::vector<std::string> texts;
        for (int level = 1; level <= g.p; ++level)
            texts.push_back(shown(g, levelSymbol(column, level)));
        return texts;
    }

    GearPair g;
    RecordingPort ui;
};

using Texts = std::vector<std::string>;

TEST_F(SpectrumDialog, LevelCountFromOneToTwenty) {
    open(4);
    // Both ends of the range, a negative number, a fraction, a word and an empty text. The word
    // fails as a number and gets a message of its own; the others get the one about the range. The
    // five levels stay in force throughout.
    for (const char* typed : {"21", "0", "-3", "2.5", "many", ""}) {
        ui.clear();
        EXPECT_FALSE(enter(g, ui, "p", typed).accepted) << typed;
        const std::string message = std::string(typed) == "many"
                                        ? "Invalid input: \"many\" is not a number"
                                        : "Number of load levels choose from 2 to 20";
        EXPECT_EQ(ui.messageTexts(), Texts{message}) << typed;
        EXPECT_EQ(g.p, 5) << typed;
    }
    EXPECT_TRUE(enter(g, ui, "p", "20").accepted);
    EXPECT_EQ(g.p, 20);
}

// A new level count keeps the times, loads and speeds of the levels that remain, and their factors
// while no level is added; the levels added start empty at the pinion speed.
TEST_F(SpectrumDialog, ANewLevelCountKeepsTheLevelsThatRemain) {
    open(3);
    ASSERT_TRUE(enter(g, ui, "levelSpeed(2)", "900").accepted);
    // Assigned after the level speed was entered, because that entry changes n1 as well. A value
    // unlike the levels' 1000 and 900 shows where an added level gets its speed from.
    g.n1 = 1200; // the pinion speed, which the levels added take
    ASSERT_TRUE(enter(g, ui, "computeFactors", "1").accepted);
    // Saved so that the check below can compare the computed factors themselves, which shows that
    // shortening the spectrum neither resets nor recomputes them.
    const std::array<double, 3> KHbeta{g.KHbetaLevel[1], g.KHbetaLevel[2], g.KHbetaLevel[3]};
    ASSERT_TRUE(enter(g, ui, "p", "3").accepted);
    EXPECT_EQ(cells("spectrumX"), (Texts{"3000", "20000", "50000"}));
    EXPECT_EQ(cells("spectrumY"), (Texts{"4000.0", "3000.0", "2000.0"}));
    EXPECT_EQ(cells("levelSpeed"), (Texts{"1000.0", "900.0", "1000.0"}));
    EXPECT_FALSE(factorCellsShownEmpty(g));
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(g.KHbetaLevel[level], KHbeta[level - 1]) << level;
    EXPECT_TRUE(computeFactorsEnabled(g));

    // Levels 4 and 5 come back empty: the loads they held before the spectrum was shortened are
    // gone. With zero loads among the levels, the factors cannot be computed and their cells are
    // blanked.
    ASSERT_TRUE(enter(g, ui, "p", "5").accepted);
    EXPECT_EQ(cells("spectrumX"), (Texts{"3000", "20000", "50000", "  0", "  0"}));
    EXPECT_EQ(cells("spectrumY"), (Texts{"4000.0", "3000.0", "2000.0", "  0", "  0"}));
    EXPECT_EQ(cells("levelSpeed"), (Texts{"1000.0", "900.0", "1000.0", "1200.0", "1200.0"}));
    EXPECT_TRUE(factorCellsShownEmpty(g));
    EXPECT_FALSE(computeFactorsEnabled(g));
    // The same count again keeps what was typed.
    ASSERT_TRUE(enter(g, ui, "spectrumX(4)", "60000").accepted);
    // Entering the count already in force must not count as a change, or the time just typed into
    // level 4 would be lost.
    ASSERT_TRUE(enter(g, ui, "p", "5").accepted);
    EXPECT_EQ(g.spectrumX[4], 60000);
}

// The ratio kinds keep their reference fixed: level 1 for j/1 and 1/j; for j/min the new last level,
// whose load a shorter spectrum takes as the reference, so that every load that remains stays.
TEST_F(SpectrumDialog, ANewLevelCountKeepsTheReferenceOfARatioKind) {
    struct Case {
        int kind; // the axisY item
        Texts shorter;
        double reference;
    };
    // The start loads 4000, 3000, 2000, 1000, 800 N·m.
    const Case cases[] = {{2, {"1.000", "1.333", "2.000"}, 4000},
                          {3, {"1.000", "0.750", "0.500"}, 4000},
                          {4, {"2.000", "1.500", "1.000"}, 2000}};
    // In the last case the five levels refer to 800 and level 1 shows 4000 / 800 = 5. With three
    // levels left the reference becomes 2000, and the same load shows 4000 / 2000 = 2.
    for (const Case& c : cases) {
        // Starts the pair afresh for each kind; the open dialog and the ratio kind of the previous
        // case would otherwise carry over.
        SetUp();
        open(1);
        ASSERT_TRUE(enter(g, ui, "axisY", std::to_string(c.kind)).accepted) << c.kind;
        ASSERT_TRUE(enter(g, ui, "p", "3").accepted);
        EXPECT_EQ(cells("spectrumY"), c.shorter) << c.kind;
        EXPECT_EQ(referenceLoad(g), c.reference) << c.kind;
        // The formula gives the start loads back: 4000, 3000 and 2000 for levels 1 to 3. Ratio and
        // reference may both change, but their combination must not.
        for (int level = 1; level <= 3; ++level)
            EXPECT_NEAR(absoluteLoad(g, level), 5000 - 1000 * level, 1e-9) << c.kind << " " << level;
    }
}

TEST_F(SpectrumDialog, OneLevelOnOkSwitchesTheLoadingToOneLevel) {
    open(4);
    type({100000}, {3000});
    // Method 4 asks for level factors even when there is a single level, so they are set to 1
    // before "O&k".
    ASSERT_TRUE(enter(g, ui, "factorsOne", "1").accepted);
    ASSERT_TRUE(enter(g, ui, "spectrumOk", "1").accepted) << ::testing::PrintToString(ui.messageTexts());
    EXPECT_EQ(g.loadInputMethod, LoadInput::OneLevel);
    EXPECT_EQ(g.p, 1);
    EXPECT_GT(g.Tjm, 0);
}

TEST_F(SpectrumDialog, RatioToTheFirstLevelAndBack) {
    open(1);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    // Each load is divided by that of level 1: 3000 / 4000 = 0.75 and 2000 / 4000 = 0.5. The
    // reference is kept as a torque and as a force, 2000 · 4000 / 80 = 100000 N.
    ASSERT_TRUE(enter(g, ui, "axisY", "3").accepted); // "Rate  j / 1"
    EXPECT_EQ(cells("spectrumY"), (Texts{"1.000", "0.750", "0.500"}));
    EXPECT_EQ(g.Tmax, 4000);
    EXPECT_DOUBLE_EQ(g.Ftmax, 100000);
    // Level 1 is the reference and always shows 1, so its cell is closed and the load is changed
    // through the reference field instead.
    EXPECT_FALSE(loadCellEnabled(g, 1));
    EXPECT_TRUE(loadCellEnabled(g, 2));
    EXPECT_FALSE(axisYChoiceEnabled(g, AxisY::MaxJ)); // a ratio is left through "Absolute values" only
    EXPECT_EQ(loadHeading(g).index, "Tj/T1");
    // Accepting turns the ratios back into torques, which is the form the evaluation works with.
    // The chosen kind itself is remembered, as opening the dialog again shows.
    ASSERT_TRUE(enter(g, ui, "spectrumOk", "1").accepted) << ::testing::PrintToString(ui.messageTexts());
    EXPECT_EQ(g.spectrumY[1], 4000);
    EXPECT_EQ(g.spectrumY[2], 3000);
    EXPECT_EQ(g.spectrumY[3], 2000);
    // Opened again, the levels show their ratios.
    ASSERT_TRUE(enter(g, ui, "enterSpectrum", "1").accepted);
    EXPECT_EQ(cells("spectrumY"), (Texts{"1.000", "0.750", "0.500"}));
}

TEST_F(SpectrumDialog, RatioOfTheFirstLevelToEachLevel) {
    open(1);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    ASSERT_TRUE(enter(g, ui, "axisY", "2").accepted); // "Rate  1/ j"
    EXPECT_EQ(cells("spectrumY"), (Texts{"1.000", "1.333", "2.000"}));
    // The ratio is T1 / Tj here, so 0.9 would mean a level of 4000 / 0.9 = 4444 N·m, above the
    // first one. Such a value is refused outright and not merely noted.
    EXPECT_FALSE(enter(g, ui, "spectrumY(2)", "0.9").accepted);
    EXPECT_EQ(ui.messageTexts(), Texts{"Invalid input"});
    ui.clear();
    // A ratio above the next one gets the order note but stays.
    EXPECT_TRUE(enter(g, ui, "spectrumY(2)", "2.5").accepted);
    EXPECT_EQ(ui.messageTexts(), Texts{"Value [2] must be smaller than the subsequent one [3]"});
}

TEST_F(SpectrumDialog, RatioToTheLowestLevel) {
    open(1);
    type({3000, 20000, 50000}, {4000, 2000, 1000});
    ASSERT_TRUE(enter(g, ui, "axisY", "4").accepted); // "Rate j / min"
    EXPECT_EQ(cells("spectrumY"), (Texts{"4.000", "2.000", "1.000"}));
    EXPECT_EQ(g.Tmin, 1000);
    EXPECT_FALSE(loadCellEnabled(g, 3));
    // The reference cell is refused even when the text equals the 1 it already holds.
    EXPECT_FALSE(enter(g, ui, "spectrumY(3)", "1").accepted);
    EXPECT_FALSE(enter(g, ui, "spectrumY(1)", "1").accepted); // the highest level must lie above the lowest
    EXPECT_EQ(g.spectrumY[1], 1);                             // kept as typed until it is typed again
    // Puts the valid ratio back, since the refused 1 is still stored and would spoil the
    // conversion to absolute loads below.
    ASSERT_TRUE(enter(g, ui, "spectrumY(1)", "4").accepted);
    // The reference load field scales the levels.
    EXPECT_FALSE(enter(g, ui, "Tmax", "900").accepted); // not shown for j/min
    // The ratios 4, 2 and 1 stay and the loads follow the new reference: 4 · 500 = 2000, 2 · 500 =
    // 1000 and 500.
    ASSERT_TRUE(enter(g, ui, "Tmin", "500").accepted);
    ASSERT_TRUE(enter(g, ui, "axisY", "1").accepted);
    EXPECT_EQ(cells("spectrumY"), (Texts{"2000.0", "1000.0", "500.0"}));
}

// One level of a ratio kind keeps its load cell open, whichever level the reference belongs to.
TEST_F(SpectrumDialog, OneLevelOfARatioKindKeepsItsLoadCellEnabled) {
    for (const char* kind : {"2", "3", "4"}) {
        SCOPED_TRACE(kind);
        open(1);
        type({3000, 20000}, {4000, 2000});
        ASSERT_TRUE(enter(g, ui, "axisY", kind).accepted);
        ASSERT_TRUE(enter(g, ui, "p", "1").accepted);
        EXPECT_EQ(g.spectrumY[1], 1);
        // A single level is its own reference. Closing its cell by the usual rule would leave no
        // load cell open, so it is exempt.
        EXPECT_TRUE(loadCellEnabled(g, 1));
        // Back to absolute loads and out of the dialog, so that the next kind starts from the same
        // state.
        ASSERT_TRUE(enter(g, ui, "axisY", "1").accepted);
        ASSERT_TRUE(enter(g, ui, "spectrumEsc", "1").accepted);
    }
}

TEST_F(SpectrumDialog, LevelForcesFollowTheShownRatiosInForceForm) {
    open(1);
    type({3000, 20000}, {4000, 2000});
    ASSERT_TRUE(enter(g, ui, "axisY", "2").accepted);
    EXPECT_DOUBLE_EQ(g.FtLevel[1], 100000); // 2000 T / d1
    // Level 2 shows the ratio 4000 / 2000 = 2, yet its force is that of 2000 N·m, half the force
    // of level 1. Forces must come from the absolute load and not from the number in the cell.
    EXPECT_DOUBLE_EQ(g.FtLevel[2], 50000);
}

TEST_F(SpectrumDialog, CumulativeAndPerLevelTimes) {
    open(1);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    // Each cumulative time gives up the one before it: 20000 - 3000 = 17000 and 50000 - 20000 =
    // 30000.
    ASSERT_TRUE(enter(g, ui, "cumulativeX", "0").accepted); // "Relatively"
    EXPECT_EQ(cells("spectrumX"), (Texts{"3000", "17000", "30000"}));
    EXPECT_EQ(timeHeading(g).index, "rj");
    // Without this rule the differences would be taken a second time and give 14000 and 13000.
    ASSERT_TRUE(enter(g, ui, "cumulativeX", "0").accepted); // the active kind changes nothing
    EXPECT_EQ(cells("spectrumX"), (Texts{"3000", "17000", "30000"}));
    ASSERT_TRUE(enter(g, ui, "cumulativeX", "1").accepted);
    EXPECT_EQ(cells("spectrumX"), (Texts{"3000", "20000", "50000"}));
}

TEST_F(SpectrumDialog, PerLevelCyclesToHoursWithTheLevelSpeeds) {
    open(4);
    // Switched before the times are typed, so that they are taken as the cycles of each level and
    // not converted afterwards.
    ASSERT_TRUE(enter(g, ui, "cumulativeX", "0").accepted);
    type({3000, 17000, 30000}, {4000, 3000, 2000});
    ASSERT_TRUE(enter(g, ui, "levelSpeed(3)", "500").accepted);
    ASSERT_TRUE(enter(g, ui, "lifeInCycles", "0").accepted);
    // Cycles are divided by 60 times the speed of their own level: 3000 / 60000 = 0.05, 17000 /
    // 60000 = 0.2833 and 30000 / (60 · 500) = 1 hour.
    EXPECT_DOUBLE_EQ(g.spectrumX[1], 0.05);
    EXPECT_NEAR(g.spectrumX[2], 0.2833, 1e-4);
    EXPECT_DOUBLE_EQ(g.spectrumX[3], 1.0);
    EXPECT_EQ(cells("spectrumX"), (Texts{"0.05", "0.28", "1.00"}));
    // The life is the sum of the levels, 50000 pinion cycles in 1.3333 hours. Both gears run for
    // the same hours, but the wheel with twice the teeth makes half the cycles.
    EXPECT_DOUBLE_EQ(g.NL[1], 50000);
    EXPECT_NEAR(g.NLh[1], 1.3333, 1e-4);
    EXPECT_DOUBLE_EQ(g.NLh[2], g.NLh[1]);
    EXPECT_DOUBLE_EQ(g.NL[2], 25000);
    // 50000 / 1.3333 / 60 = 625 rev/min, the one speed at which the pinion would make the same
    // cycles in the same time.
    EXPECT_NEAR(g.n1, 625, 1e-9); // the equivalent speed NL1 / NL1h / 60
    EXPECT_EQ(timeHeading(g).letter, "L");
    EXPECT_EQ(timeHeading(g).index, "hrj");
    // And back to the same cycles.
    ASSERT_TRUE(enter(g, ui, "lifeInCycles", "1").accepted);
    EXPECT_EQ(cells("spectrumX"), (Texts{"3000", "17000", "30000"}));
}

TEST_F(SpectrumDialog, CumulativeHoursToCycles) {
    open(4);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    ASSERT_TRUE(enter(g, ui, "levelSpeed(3)", "500").accepted);
    ASSERT_TRUE(enter(g, ui, "lifeInCycles", "0").accepted);
    // Even cumulative times are converted step by step, each increment at its own level's speed,
    // and then added up. Dividing the total 50000 by the last speed would give 1.667 hours instead
    // of 1.333.
    EXPECT_DOUBLE_EQ(g.spectrumX[2], 0.05 + 17000.0 / 60000);
    EXPECT_DOUBLE_EQ(g.spectrumX[3], 0.05 + 17000.0 / 60000 + 1.0);
    EXPECT_DOUBLE_EQ(g.NLh[1], g.spectrumX[3]);
    ASSERT_TRUE(enter(g, ui, "spectrumX(3)", "2.5").accepted); // 2.1667 h more at 500 rev/min
    ASSERT_TRUE(enter(g, ui, "lifeInCycles", "1").accepted);
    // Back again, just the increment of level 3 uses its 500 rev/min: 2.1667 h · 30000 cycles per
    // hour = 65000, which with the 20000 before it makes 85000.
    EXPECT_NEAR(g.spectrumX[3], 20000 + (2.5 - 0.05 - 17000.0 / 60000) * 30000, 1e-6);
    EXPECT_DOUBLE_EQ(g.NL[1], g.spectrumX[3]);
    EXPECT_DOUBLE_EQ(g.NL[2], g.NL[1] / 2);
}

TEST_F(SpectrumDialog, CumulativeTimesOutOfOrderStopTheOk) {
    open(1);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    // A time out of order is accepted with a note, so the user may still correct its neighbours;
    // it is "O&k" that refuses it.
    ASSERT_TRUE(enter(g, ui, "spectrumX(3)", "15000").accepted);
    EXPECT_EQ(ui.messageTexts(), Texts{"Value [3] must be greater than the previous one [2]"});
    ui.clear();
    const Accept result = enter(g, ui, "spectrumOk", "1");
    EXPECT_FALSE(result.accepted);
    // The focus goes to the first time cell, not to the one that is wrong, and the dialog stays
    // open for the correction.
    EXPECT_EQ(result.focus, "spectrumX(1)");
    EXPECT_EQ(ui.messageTexts(), Texts{"Invalid cycles (hours) of the levels."});
    EXPECT_TRUE(g.spectrumDialogOpen);
}

TEST_F(SpectrumDialog, TimeAboveTheNextGetsItsNote) {
    open(1);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    // Level 3 was typed by the helper, so it counts as a neighbour and 60000 is compared with its
    // 50000.
    ASSERT_TRUE(enter(g, ui, "spectrumX(2)", "60000").accepted);
    EXPECT_EQ(ui.messageTexts(), Texts{"Value [2] must be smaller than the subsequent one [3]"});
}

// Typing the levels top-down over the start spectrum (3000, 20000, 50000, ... cumulative cycles):
// the next level still holds a value from before, which is no neighbour to compare with; the order
// is checked where the dialog checks the whole spectrum, at O&k.
TEST_F(SpectrumDialog, CellsTypedInOrderGetNoNoteAgainstAStaleNextLevel) {
    open(4);
    ASSERT_EQ(g.p, 5);
    // Level 1 becomes 100000 while level 2 still holds 20000 from the start spectrum. The entry is
    // in order as far as it has been typed, so no note may appear.
    for (int level = 1; level <= 5; ++level)
        ASSERT_TRUE(enter(g, ui, levelSymbol("spectrumX", level), std::to_string(100000 * level)).accepted);
    // Googletest evaluates the text after << just when the check fails, so front() is not reached
    // with an empty list.
    EXPECT_TRUE(ui.messageTexts().empty()) << ui.messageTexts().front();
}

// A next level beyond p is no neighbour either, even when it holds a smaller value.
TEST_F(SpectrumDialog, TheLastLevelHasNoSubsequentNote) {
    open(1);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    // Level 4 gets a smaller value and the mark of a typed cell, so that nothing but the level
    // count can hold back the note.
    g.spectrumX[4] = 100;
    g.timeCellTyped[4] = true;
    ASSERT_TRUE(enter(g, ui, "spectrumX(3)", "60000").accepted);
    EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(SpectrumDialog, LoadsOutOfOrderGiveOneMessageForEachLevel) {
    open(1);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    // Both entries are accepted and stored. 5000 is compared with the 4000 above it, and 6000 with
    // the 5000 just typed, not with the load level 2 had before.
    ASSERT_TRUE(enter(g, ui, "spectrumY(2)", "5000").accepted);
    ASSERT_TRUE(enter(g, ui, "spectrumY(3)", "6000").accepted);
    EXPECT_EQ(ui.messageTexts(), (Texts{"Value [2] must be smaller than the previous one [1]",
                                        "Value [3] must be smaller than the previous one [2]"}));
    ui.clear();
    const Accept result = enter(g, ui, "spectrumOk", "1");
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.focus, "spectrumY(1)");
    // The same message comes twice because levels 2 and 3 are both out of order.
    EXPECT_EQ(ui.messageTexts(), (Texts{"Invalid loads of the levels.", "Invalid loads of the levels."}));
}

// "O&k" without the dialog opened (gearcap-cli) sees absolute loads, which fall for every kind.
TEST_F(SpectrumDialog, OkOnClosedDialogChecksTheAbsoluteLoads) {
    open(1);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    ASSERT_TRUE(enter(g, ui, "spectrumEsc", "1").accepted);
    // The kind changes while the dialog is closed, so the stored loads stay 4000, 3000 and 2000. A
    // check that expected the rising order of this kind would wrongly refuse them.
    ASSERT_TRUE(enter(g, ui, "axisY", "2").accepted); // "Rate  1/ j"
    ASSERT_TRUE(enter(g, ui, "Tjm", "3000").accepted);
    ui.clear();
    EXPECT_TRUE(enter(g, ui, "spectrumOk", "1").accepted) << ::testing::PrintToString(ui.messageTexts());
    EXPECT_EQ(g.spectrumY[2], 3000);
}

TEST_F(SpectrumDialog, RefusedCellValueIsStoredAsTyped) {
    open(1);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    EXPECT_FALSE(enter(g, ui, "spectrumX(2)", "-5").accepted);
    // Refusing does not restore the old value; the cell keeps what was typed so that the user can
    // correct it. Code that reads the levels before "O&k" must therefore expect values that are
    // not valid.
    EXPECT_EQ(g.spectrumX[2], -5);
    EXPECT_EQ(ui.messageTexts(), Texts{"Invalid input"});
    ui.clear();
    // "O&k" then finds the level missing.
    EXPECT_FALSE(enter(g, ui, "spectrumOk", "1").accepted);
    // A negative time counts as missing, so the message is the one for zero values.
    EXPECT_EQ(ui.messageTexts(), Texts{"Incomplete input: some values are zero."});
}

TEST_F(SpectrumDialog, CellsBeyondTheLevelCountTakeNothing) {
    open(1);
    type({3000, 20000}, {4000, 3000});
    // Unlike a refused value within the spectrum, one beyond the level count is not stored. The
    // zero below also shows that shortening the spectrum emptied level 3.
    EXPECT_FALSE(enter(g, ui, "spectrumX(3)", "1000").accepted);
    EXPECT_FALSE(enter(g, ui, "spectrumY(3)", "1000").accepted);
    EXPECT_EQ(g.spectrumX[3], 0);
}

TEST_F(SpectrumDialog, ApproximateMethodNeedsTheNominalLoad) {
    open(2);
    type({3000, 20000}, {4000, 3000});
    // Torque and force are both zeroed, since either of them would describe the nominal load.
    g.Tjm = g.Ftjm = 0;
    const Accept result = enter(g, ui, "spectrumOk", "1");
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.focus, "Tjm");
    EXPECT_EQ(ui.messageTexts(), Texts{"Incomplete input: the nominal torque (force) is missing."});
}

TEST_F(SpectrumDialog, PreciseMethodNeedsItsLevelFactors) {
    for (int method : {3, 4}) {
        open(method);
        type({3000, 20000}, {4000, 3000});
        // Confirms that typing the loads has blanked the factors; if they were still shown, the
        // refusal below would have another cause.
        ASSERT_TRUE(factorCellsShownEmpty(g));
        const Accept result = enter(g, ui, "spectrumOk", "1");
        EXPECT_FALSE(result.accepted);
        EXPECT_EQ(result.focus, "computeFactors");
        EXPECT_EQ(ui.messageTexts(), Texts{"Incomplete input: enter or compute the factors of the levels."});
        EXPECT_EQ(shown(g, "KHbeta(1)"), "");
    }
}

TEST_F(SpectrumDialog, LevelFactorCellRules) {
    open(3);
    type({3000, 20000}, {4000, 3000});
    // Cleared beforehand so that the typed cell is seen to set them. A single typed factor turns
    // every factor group to direct input, not just its own.
    g.noLevelFactors = g.KHbetaGiven = false;
    ASSERT_TRUE(enter(g, ui, "KHalfa(1)", "0.95").accepted);
    EXPECT_EQ(g.KHalfaLevel[1], 0.95);
    EXPECT_TRUE(g.noLevelFactors); // a typed factor is used as it stands
    EXPECT_TRUE(g.KHbetaGiven && g.directKHalfa && g.directKFalfa && g.directKv);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::DirectInput);
    EXPECT_TRUE(enter(g, ui, "KFalfa(2)", "0.95").accepted);
    // These two factors may not lie below 1, whereas 0.95 was taken for KHalfa and KFalfa. The
    // limit itself is allowed, as the entry of 1 for Kv shows.
    for (const char* symbol : {"KHbeta(1)", "Kv(2)"}) {
        ui.clear();
        EXPECT_FALSE(enter(g, ui, symbol, "0.95").accepted) << symbol;
        EXPECT_EQ(ui.messageTexts(), Texts{"Invalid input"}) << symbol;
    }
    EXPECT_TRUE(enter(g, ui, "Kv(2)", "1").accepted);
    EXPECT_EQ(shown(g, "KHalfa(1)"), "0.950");
}

TEST_F(SpectrumDialog, NarrowLayoutTakesNoFactorsOrSpeeds) {
    open(1);
    type({3000, 20000}, {4000, 3000});
    // The approximate methods use the narrow layout, which has no cells for factors or speeds, so
    // their symbols are refused as well.
    EXPECT_FALSE(spectrumWideLayout(g));
    EXPECT_FALSE(enter(g, ui, "KHbeta(1)", "1.2").accepted);
    EXPECT_FALSE(enter(g, ui, "levelSpeed(1)", "1200").accepted);
}

TEST_F(SpectrumDialog, FactorsOneFixesTheLevelsAndThePair) {
    open(4);
    type({3000, 20000}, {4000, 3000});
    // One factor of a level and one of the pair are moved away from 1, so that both sets are seen
    // to be reset.
    g.KvLevel[2] = 1.4;
    g.KHbeta = 1.3;
    ASSERT_TRUE(enter(g, ui, "factorsOne", "1").accepted);
    EXPECT_EQ(g.KvLevel[2], 1);
    EXPECT_EQ(g.KHbeta, 1);
    EXPECT_TRUE(g.noLevelFactors && g.KHbetaGiven && g.directKv);
    EXPECT_FALSE(factorCellsShownEmpty(g));
    EXPECT_EQ(cells("KHbeta"), (Texts{"1.000", "1.000"}));
}

TEST_F(SpectrumDialog, ComputeFactorsGivesEveryLevelItsFactors) {
    open(4);
    // The last load is 0.00002 N·m, which gives 2000 · 0.00002 / 80 = 0.0005 N, just under the
    // limit tested below and still large enough to survive the six decimals of the helper.
    type({3000, 20000, 50000}, {4000, 2000, 0.0005 * 80 / 2000});
    ASSERT_TRUE(computeFactorsEnabled(g));
    ASSERT_TRUE(enter(g, ui, "computeFactors", "1").accepted);
    // Computing takes back what direct input had set, so that the pair's factors are calculated as
    // well.
    EXPECT_FALSE(g.noLevelFactors || g.KHbetaGiven || g.directKHalfa || g.directKFalfa || g.directKv);
    EXPECT_EQ(g.KHbetaMethod, KHbetaSource::MethodC);
    for (int level = 1; level <= 2; ++level) {
        EXPECT_GT(g.KvLevel[level], 1) << level;
        EXPECT_GE(g.KHbetaLevel[level], 1) << level;
        // The total factors are products of the three parts of the same level; contact and bending
        // share Kv and differ in the other two.
        EXPECT_DOUBLE_EQ(g.KHLevel[level], g.KvLevel[level] * g.KHbetaLevel[level] * g.KHalfaLevel[level]);
        EXPECT_DOUBLE_EQ(g.KFLevel[level], g.KvLevel[level] * g.KFbetaLevel[level] * g.KFalfaLevel[level]);
    }
    // The lower load has the larger dynamic factor (method B, subcritical range).
    EXPECT_GT(g.KvLevel[2], g.KvLevel[1]);
    // Level 3 carries less than 0.001 N: the neutral factors.
    EXPECT_EQ(cells("Kv")[2], "1.000");
    EXPECT_EQ(g.KHLevel[3], 1);
    EXPECT_EQ(g.KFLevel[3], 1);
}

TEST_F(SpectrumDialog, ComputeFactorsNeedsEveryLoad) {
    open(4);
    ASSERT_TRUE(enter(g, ui, "p", "7").accepted);
    // Levels 6 and 7 were added empty. Filling one of them leaves the other without a load, which
    // is enough to refuse the command.
    ASSERT_TRUE(enter(g, ui, "spectrumY(6)", "700").accepted);
    EXPECT_FALSE(enter(g, ui, "computeFactors", "1").accepted);
}

TEST_F(SpectrumDialog, LoadCellEmptiesTheFactorCells) {
    open(4);
    type({3000, 20000}, {4000, 3000});
    ASSERT_TRUE(enter(g, ui, "factorsOne", "1").accepted);
    // A new load blanks the factors of every level, including level 1, whose own load did not
    // change.
    ASSERT_TRUE(enter(g, ui, "spectrumY(2)", "2500").accepted);
    EXPECT_EQ(shown(g, "KHbeta(1)"), "");
    EXPECT_EQ(g.KHbetaLevel[1], 1);                              // the stored factors stay
    ASSERT_TRUE(enter(g, ui, "spectrumX(2)", "25000").accepted); // a time leaves them shown as they are
    EXPECT_EQ(shown(g, "KHbeta(1)"), "");
}

TEST_F(SpectrumDialog, ResetClearsTheLevels) {
    open(1);
    type({3000, 20000, 50000}, {4000, 3000, 2000});
    ASSERT_TRUE(enter(g, ui, "axisY", "3").accepted);
    // Differs from the start speed, so that the check of level 20 shows the reset reaching all the
    // way to the last possible level and not stopping at the three in use.
    g.n1 = 1500;
    ASSERT_TRUE(enter(g, ui, "resetSpectrum", "1").accepted);
    EXPECT_EQ(cells("spectrumX"), (Texts{"  0", "  0", "  0"}));
    EXPECT_EQ(cells("spectrumY"), (Texts{"1.000", "  0", "  0"})); // the reference level stays fixed at 1
    EXPECT_EQ(g.levelSpeed[20], 1500);
    EXPECT_FALSE(computeFactorsEnabled(g));
}

TEST_F(SpectrumDialog, NominalSpeedsPutEveryLevelAtTheSpeedOfThePinion) {
    open(4);
    type({3000, 20000}, {4000, 3000});
    ASSERT_TRUE(enter(g, ui, "levelSpeed(2)", "500").accepted);
    // Entering a level speed has moved n1 to the equivalent speed, so the pinion speed must be set
    // again before the command can hand it to the levels.
    ASSERT_NE(g.n1, 1000);
    g.n1 = 1000;
    ASSERT_TRUE(enter(g, ui, "nominalSpeeds", "1").accepted);
    EXPECT_EQ(g.levelSpeed[2], 1000);
    EXPECT_DOUBLE_EQ(g.n1, 1000);
    // With both levels at 1000 rev/min the 20000 cycles take 20000 / 60000 = 0.3333 hours, and the
    // equivalent speed is n1 itself.
    EXPECT_DOUBLE_EQ(g.NLh[1], 20000.0 / 60000);
    EXPECT_TRUE(factorCellsShownEmpty(g));
}

TEST_F(SpectrumDialog, EscGivesBackTheLoadingSwitchesWithTheSpectrumInTheirForms) {
    open(1);
    type({3000, 20000}, {4000, 3000});
    // Equivalent loads and their marks are filled in to show that "&Esc" clears them.
    g.FtFe = g.TFe = {10, 20};
    g.FtHeEntered = {true, true};
    ASSERT_TRUE(enter(g, ui, "axisY", "3").accepted);
    ASSERT_TRUE(enter(g, ui, "loadAsForce", "1").accepted);
    ASSERT_TRUE(enter(g, ui, "lifeInCycles", "0").accepted);
    // At d1 = 80 mm this is a torque of 1600 N·m. The 2500 N·m expected below is the load from
    // before the dialog opened, with its force 2000 · 2500 / 80 = 62500 N.
    ASSERT_TRUE(enter(g, ui, "Ftjm", "40000").accepted);
    ASSERT_TRUE(enter(g, ui, "spectrumEsc", "1").accepted);
    EXPECT_FALSE(g.loadAsForce);
    EXPECT_TRUE(g.lifeInCycles);
    EXPECT_EQ(g.Tjm, 2500);
    EXPECT_EQ(g.Ftjm, 62500);
    EXPECT_FALSE(g.spectrumDialogOpen);
    // Absolute torques and cycles again, as the restored switches say.
    EXPECT_DOUBLE_EQ(g.spectrumY[1], 4000);
    EXPECT_DOUBLE_EQ(g.spectrumY[2], 3000);
    EXPECT_DOUBLE_EQ(g.spectrumX[2], 20000);
    EXPECT_EQ(g.FtFe[1], 0);
    EXPECT_EQ(g.TFe[2], 0);
    EXPECT_FALSE(g.FtHeEntered[1]);
}

TEST_F(SpectrumDialog, ClosingByTheEscKeyLeavesTheLoadsAbsolute) {
    open(1);
    type({3000, 20000}, {4000, 3000});
    ASSERT_TRUE(enter(g, ui, "axisY", "3").accepted);
    g.FtFe = {10, 20};
    // Called directly because the key does not go through a symbol. It still has to turn the ratio
    // 0.75 back into 3000 N·m.
    closeSpectrumDialog(g);
    EXPECT_FALSE(g.spectrumDialogOpen);
    EXPECT_DOUBLE_EQ(g.spectrumY[2], 3000);
    EXPECT_EQ(g.FtFe[2], 20); // the key skips the steps of "&Esc"
}

TEST_F(SpectrumDialog, OkEvaluatesTheSpectrum) {
    open(2);
    type({1e6, 5e6}, {2000, 1000});
    // The nominal load equals the lower level, so the equivalent load must come out above it and
    // the application factor above 1.
    g.Tjm = 1000;
    ASSERT_TRUE(enter(g, ui, "spectrumOk", "1").accepted);
    EXPECT_FALSE(g.spectrumDialogOpen);
    EXPECT_DOUBLE_EQ(g.NL[1], 5e6);
    EXPECT_GT(g.TFe[1], 1000);
    EXPECT_GT(g.KaFekv[1], 1);
    // The pair has a single KA, so it takes the largest of the four factors and covers both gears
    // in bending and contact.
    EXPECT_EQ(g.KA, std::max({g.KaFekv[1], g.KaFekv[2], g.KaHekv[1], g.KaHekv[2]}));
}

struct TimeTextCase {
    double X;
    const char* text;
};

TEST(SpectrumDisplay, TimesByTheirSize) {
    // The values sit at the changes of format: two decimals below 10, whole numbers from 10, and
    // from 100000 an exponent with at most four digits, so 123456 becomes 1.235E+5. Trailing zeros
    // are dropped, as 1E+5 shows.
    const TimeTextCase cases[] = {{0, "  0"},       {0.25, "0.25"},   {9.994, "9.99"},     {10, "10"},
                                  {99999, "99999"}, {100000, "1E+5"}, {123456, "1.235E+5"}};
    for (const TimeTextCase& c : cases)
        EXPECT_EQ(spectrumTimeText(c.X), c.text) << c.X;
}

// One combination of the dialog's choices with the labels expected for it. The name becomes part
// of the test's name.
struct SampleCase {
    const char* name;
    bool asForce;
    AxisY kind;
    bool cycles;
    bool cumulative;
    std::array<std::string, 3> marks;
    std::array<std::string, 3> times;
    const char* axisX;
};

// Together the rows use every kind of load axis. The sample loads stand as 4 : 2 : 1, so the ratio
// kinds give 1, 0.5, 0.25 or 1, 2, 4 or 4, 2, 1. In the time labels "h" marks hours and "r" times
// of each level.
const SampleCase kSamples[] = {
    {"AbsoluteTorquesCumulativeCycles",
     false,
     AxisY::Absolute,
     true,
     true,
     {"160", "80", "40"},
     {"1", "2", "3"},
     "N"},
    {"AbsoluteForcesPerLevelHours",
     true,
     AxisY::Absolute,
     false,
     false,
     {"4000", "2000", "1000"},
     {"hr1", "hr2", "hr3"},
     "L"},
    {"ToTheFirstLevel", false, AxisY::JMax, true, false, {"1", "0,5", "0,25"}, {"r1", "r2", "r3"}, "N"},
    {"FirstLevelToEach", false, AxisY::MaxJ, false, true, {"1", "2", "4"}, {"h1", "h2", "h3"}, "L"},
    {"ToTheLowestLevel", true, AxisY::JMin, true, true, {"4", "2", "1"}, {"1", "2", "3"}, "N"},
};

class SampleSpectrum : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleSpectrum, LabelsFollowTheChoices) {
    const SampleCase& c = GetParam();
    // The pair is not put through programStart, so no spectrum has been entered and the labels
    // have to follow from the choices set here.
    GearPair g;
    g.loadAsForce = c.asForce;
    setAxisYKind(g, c.kind);
    g.spectrumDialogOpen = true;
    g.lifeInCycles = c.cycles;
    g.cumulativeX = c.cumulative;
    const SampleSpectrumLabels labels = sampleSpectrumLabels(g);
    EXPECT_EQ(labels.marks, c.marks);
    EXPECT_EQ(labels.levelTimes, c.times);
    EXPECT_EQ(labels.axisX.letter, c.axisX);
    EXPECT_EQ(labels.cumulative, c.cumulative);
}

// Googletest needs these names to be unique and free of spaces and punctuation, which a new row in
// the table must respect.
INSTANTIATE_TEST_SUITE_P(SpectrumDisplay, SampleSpectrum, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
