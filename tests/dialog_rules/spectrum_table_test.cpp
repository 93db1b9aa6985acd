// Spectrum tables: their headers, their errors, and the lines that enter them into the spectrum dialog.
#include <gtest/gtest.h>

#include "dialog_rules/spectrum_table.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// Feeds small tables as text to readSpectrumTable and checks what comes back: a table with its
// kinds, levels and line numbers, or nothing, with the reason in error. Two parameterized suites
// draw on lists of texts and expected results, one for headers and one for refusals. The later
// tests pass a parsed table together with a started GearPair to spectrumTableLines, which gives
// the entries for the dialog or refuses with a reason of its own. Line numbers count from 1 in the
// text and are carried from the table into those entries.
struct HeaderCase {
    const char* name;
    const char* text;
    bool asForce;
    bool inHours;
    bool cumulative;
    bool withSpeeds;
};

class SpectrumTableHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SpectrumTableHeaders, NameTheKinds) {
    const HeaderCase& c = GetParam();
    std::string error;
    // The data row gets a third cell only when the header has a speed column, since a row with too
    // few cells is refused. In TimeFirstWithSpeed the 3000 stands under cycles and 1e5 under
    // torque, which does not matter here because only the kinds and the line number are checked.
    const auto table =
        readSpectrumTable(std::string(c.text) + "\n3000,1e5" + (c.withSpeeds ? ",900" : "") + "\n", error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->asForce, c.asForce);
    EXPECT_EQ(table->inHours, c.inHours);
    EXPECT_EQ(table->cumulative, c.cumulative);
    EXPECT_EQ(table->withSpeeds, c.withSpeeds);
    ASSERT_EQ(table->levels.size(), 1u);
    EXPECT_EQ(table->levels[0].line, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpectrumTableHeaders,
    ::testing::Values(
        HeaderCase{"TorqueCycles", "torque [N·m],cycles", false, false, false, false},
        HeaderCase{"ForceCumulativeHours", "Force [N], Cumulative hours [h]", true, true, true, false},
        HeaderCase{"TimeFirstWithSpeed", "cycles,torque [Nm],speed [rev/min]", false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadTableCase {
    const char* name;
    const char* text;
    const char* error;
};

class BadSpectrumTables : public ::testing::TestWithParam<BadTableCase> {};

TEST_P(BadSpectrumTables, AreRefusedWithTheReason) {
    std::string error;
    EXPECT_FALSE(readSpectrumTable(GetParam().text, error));
    // Only the beginning of the message is compared, so a case need not spell out all of it. When
    // the message is shorter than expected, substr returns what there is and the comparison fails.
    EXPECT_EQ(error.substr(0, std::string(GetParam().error).size()), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BadSpectrumTables,
    ::testing::Values(
        BadTableCase{"MissingTimeColumn", "torque [N·m]\n3000\n", "line 1: no time column"},
        BadTableCase{"MissingLoadColumn", "# duty\ncycles\n1e5\n", "line 2: no load column"},
        BadTableCase{"OtherUnit", "torque [kN·m],cycles\n3,1e5\n", "line 1: the unit of \"torque [kN·m]\""},
        BadTableCase{"UnknownColumn", "load,cycles\n3,1e5\n", "line 1: \"load\" is no column"},
        BadTableCase{"MissingCell", "torque,cycles\n3000\n", "line 2: 1 cells where the header names 2"},
        BadTableCase{"NoHeader", "# nothing\n", "no header line"},
        BadTableCase{"TwoLoadColumns", "torque [N·m], force [N], cycles\n3000,1,1e5\n",
                     "line 1: two load columns, \"torque [N·m]\" and \"force [N]\"; a table has one"},
        BadTableCase{"TwoTimeColumns", "hours,torque,cumulative cycles\n1,3000,1e5\n",
                     "line 1: two time columns, \"hours\" and \"cumulative cycles\"; a table has one"},
        BadTableCase{"TwoSpeedColumns", "torque,cycles,speed,n1\n3000,1e5,900,900\n",
                     "line 1: two speed columns, \"speed\" and \"n1\"; a table has one"},
        // The dialog's O&k would refuse these only after all levels, with a message on no line.
        BadTableCase{"EqualLoads", "torque,cycles\n3000,1e5\n2000,1e5\n# same\n3e3,1e6\n",
                     "lines 2 and 5: the same load 3000 on two levels; each level needs a load of its own"},
        BadTableCase{"CumulativeNotRising", "force,cumulative cycles\n3000,1e5\n2000,2e5\n1000,2e5\n",
                     "lines 3 and 4: the cumulative cycles 2e5 and 2e5 do not rise; each sum must be greater "
                     "than the one before it"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same table as editors write it: with a byte-order mark, with CR LF, LF or CR alone.
TEST(SpectrumTableText, ReadsTheSameWithAnyLineEndsAndAByteOrderMark) {
    const std::string lines[] = {"# duty", "torque [N·m];cycles", "3000;1e5", "", "2000;9e5"};
    for (const std::string start : {"", "\xEF\xBB\xBF"})
        for (const std::string end : {"\n", "\r\n", "\r"}) {
            std::string text = start;
            for (const std::string& line : lines)
                text += line + end;
            std::string error;
            const auto table = readSpectrumTable(text, error);
            ASSERT_TRUE(table) << error << ::testing::PrintToString(text);
            EXPECT_EQ(table->headerLine, 2);
            ASSERT_EQ(table->levels.size(), 2u);
            EXPECT_EQ(table->levels[1].line, 5);
            EXPECT_EQ(table->levels[1].load, "2000");
            EXPECT_EQ(table->levels[1].time, "9e5");
        }
}

std::vector<std::string> cellsOf(const std::vector<CaseLine>& lines, const std::string& column) {
    std::vector<std::string> values;
    for (const CaseLine& line : lines)
        if (line.symbol.starts_with(column + "("))
            values.push_back(line.value + "@" + std::to_string(line.line));
    return values;
}

// Rising loads with cumulative counts: the counts of each level are taken apart, sorted with their
// loads and summed up again by the dialog's "Absolute values".
TEST(SpectrumTableLines, SortByFallingLoadKeepingEachLevelsCountAndLine) {
    std::string error;
    const auto table =
        readSpectrumTable("torque [N·m],cumulative cycles\n1000,1e6\n2000,1.5e6\n3000,1.6e6\n", error);
    ASSERT_TRUE(table) << error;
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    const auto lines = spectrumTableLines(*table, g, error);
    ASSERT_TRUE(lines) << error;
    EXPECT_EQ(cellsOf(*lines, "spectrumY"), (std::vector<std::string>{"3000@4", "2000@3", "1000@2"}));
    // The sums 1e6, 1.5e6 and 1.6e6 give the counts 1e6, 5e5 and 1e5. The first level has nothing
    // to subtract and is expected as typed, while the differences are newly formatted numbers,
    // hence 1e6 beside 1e+05.
    EXPECT_EQ(cellsOf(*lines, "spectrumX"), (std::vector<std::string>{"1e+05@4", "5e+05@3", "1e6@2"}));
    EXPECT_EQ(lines->front(), (CaseLine{1, "loadInputMethod", "2"}));
    EXPECT_EQ(lines->back(), (CaseLine{0, "spectrumOk", "1"}));
    EXPECT_NE(std::find(lines->begin(), lines->end(), CaseLine{1, "cumulativeX", "1"}), lines->end());
    EXPECT_NE(std::find(lines->begin(), lines->end(), CaseLine{0, "computeFactors", "1"}), lines->end())
        << "Haibach shows the level factors";
}

TEST(SpectrumTableLines, SpeedsNeedAMethodWithSpeedsPerLevel) {
    std::string error;
    const auto table = readSpectrumTable("torque,cycles,speed\n3000,1e5,900\n", error);
    ASSERT_TRUE(table);
    testing::RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    // The table is valid by itself and is read without error. The refusal depends on the method
    // held in the GearPair, so it can only come from spectrumTableLines.
    g.spectrumMethod = SpectrumMethod::ApproximateHaibach;
    EXPECT_FALSE(spectrumTableLines(*table, g, error));
    EXPECT_EQ(error, "speeds per level need the spectrum method Miner or Haibach (spectrumMethod=3 or 4)");
}

} // namespace
} // namespace gearcap
