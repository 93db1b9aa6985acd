// The table of a study: cells, requirements, sorting, the passing rows and the CSV text.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

#include "study/scatter_picture.h"
#include "study/study_csv.h"
#include "study/study_table.h"
#include "study_support.h"

namespace gearcap {
namespace {

using testing::planOf;

// Results are looked up by name, so the rows built here don't depend on the order of the result
// columns. The index counts within row.results; it is not a column of the table, which puts the
// variant, the varied inputs, the state and the message before the results.
std::size_t at(std::string_view name) {
    return studyResultIndex(name);
}

// Gear 2 gets factors 0.1 above those of gear 1, so gear 1 decides each minimum. The index counts
// from 0, and results not set here keep their default.
VariantRow validRow(std::uint64_t index, double SF, double SH, double aw) {
    VariantRow row;
    row.index = index;
    row.state = VariantState::Valid;
    row.results[at("SF1")] = SF;
    row.results[at("SF2")] = SF + 0.1;
    row.results[at("SH1")] = SH;
    row.results[at("SH2")] = SH + 0.1;
    // The minimum of gear 1's two factors is enough, as those of gear 2 are higher.
    row.results[at("Smin")] = std::min(SF, SH);
    row.results[at("aw")] = aw;
    return row;
}

// The state is left at its default, which the table has to show as "stopped".
VariantRow stoppedRow(std::uint64_t index, std::string message) {
    VariantRow row;
    row.index = index;
    row.message = std::move(message);
    return row;
}

// A refused text makes std::get throw, so a mistyped requirement ends the test instead of passing
// as no requirement.
Requirement required(const char* text) {
    return std::get<Requirement>(parseRequirement(text));
}

// z1 = 18, 20, 22, 24: variant k has z1 = 18 + 2k.
StudyTable fourRows(Requirement requirement = {}) {
    // SF1 ties at 1.5 in the first and last rows, while aw and SH1 each order the rows
    // differently. A sort by the wrong column or a lost tie rule therefore shows.
    return StudyTable(planOf({"z1=18:24:2"}), requirement,
                      {validRow(0, 1.5, 1.3, 120),
                       stoppedRow(1, "The total contact ratio εγ is below 1. Change the gear geometry."),
                       validRow(2, 1.2, 1.4, 132), validRow(3, 1.5, 1.1, 126)});
}

// Gives the rows from top to bottom by variant number, which counts from 1 where the index counts
// from 0.
std::vector<std::uint64_t> order(const StudyTable& table) {
    std::vector<std::uint64_t> variants;
    for (std::size_t k = 0; k < table.rowCount(); ++k)
        variants.push_back(table.row(k).index + 1);
    return variants;
}

TEST(StudyTable, CellsOfValidStoppedAndHiddenRows) {
    StudyTable table = fourRows();
    EXPECT_EQ(table.columnNames()[0], "variant");
    EXPECT_EQ(table.columnNames()[1], "z1");
    EXPECT_EQ(table.columnNames()[2], "state");
    EXPECT_EQ(table.columnNames()[3], "message");
    // Without a requirement there is no "passes" column.
    EXPECT_FALSE(table.columnIndex("passes"));
    const std::size_t SF1 = *table.columnIndex("SF1");
    EXPECT_EQ(table.text(2, 1), "22");
    EXPECT_EQ(table.text(2, 2), "valid");
    EXPECT_EQ(table.text(2, SF1), "1.2");
    EXPECT_EQ(table.number(2, 1), 22.0);
    EXPECT_EQ(table.text(1, 2), "stopped");
    EXPECT_EQ(table.text(1, SF1), "");
    // An empty cell has no number at all, not 0, which is what lets a sort put it last.
    EXPECT_FALSE(table.number(1, SF1));
}

// SH1 is stored as 1.5 and would reach the minimum of 1.2, but a hidden factor counts as not
// reached. A requirement on SF alone doesn't look at it, so the same row passes there.
TEST(StudyTable, HiddenSafetyFactorShowsDashesAndFailsItsRequirement) {
    VariantRow row = validRow(0, 1.5, 1.5, 120);
    row.hidden[at("SH1")] = true;
    const StudyTable onSH(planOf({"z1=18"}), required("SH=1.2"), {row});
    EXPECT_EQ(onSH.text(0, *onSH.columnIndex("SH1")), "----");
    EXPECT_FALSE(onSH.number(0, *onSH.columnIndex("SH1")));
    EXPECT_FALSE(onSH.passes(0));
    const StudyTable onSF(planOf({"z1=18"}), required("SF=1.2"), {row});
    EXPECT_TRUE(onSF.passes(0));
}

struct RequirementCase {
    const char* name;
    const char* text;
    std::vector<bool> passes; // of the four rows
};

class RequirementTest : public ::testing::TestWithParam<RequirementCase> {};

TEST_P(RequirementTest, MarksTheRowsThatReachTheMinimums) {
    const StudyTable table = fourRows(required(GetParam().text));
    ASSERT_TRUE(table.columnIndex("passes"));
    // The stopped row fails in each case, even without a minimum. With "SF=1.4,SH=1.2" only the
    // first row passes: the third has SF1 = 1.2 and the fourth SH1 = 1.1. A value equal to its
    // minimum passes.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(table.passes(k), GetParam().passes[k]) << k;
        EXPECT_EQ(table.text(k, *table.columnIndex("passes")), GetParam().passes[k] ? "yes" : "no");
    }
}

// Rows: SF1/SF2/SH1/SH2 = 1.5/1.6/1.3/1.4, stopped, 1.2/1.3/1.4/1.5, 1.5/1.6/1.1/1.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequirementTest,
    ::testing::Values(RequirementCase{"bothKinds", "SF=1.4,SH=1.2", {true, false, false, false}},
                      RequirementCase{"bendingOnly", "SF=1.2", {true, false, true, true}},
                      RequirementCase{"oneGear", "SH2=1.2", {true, false, true, true}},
                      RequirementCase{"equalMeets", "SH1=1.1", {true, false, true, true}},
                      RequirementCase{"none", "", {true, false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// In turn: no value, a key that is no safety factor, a text, a negative number, and a semicolon
// where a comma has to separate the entries.
TEST(Requirement, RefusesOtherKeysAndValues) {
    for (const char* refused : {"SF", "KH=1", "SF=x", "SF=-1", "SF=1.4;SH=1.2"})
        EXPECT_TRUE(std::holds_alternative<std::string>(parseRequirement(refused))) << refused;
}

// The second argument of sortBy asks for falling order. Rising SF1 is 1.2, 1.5, 1.5, so variants
// 3, 1, 4; falling it is 1, 4, 3. Variant 2 has no value and stays last both ways, and the tied 1
// and 4 keep their rising variant order even when the sort falls.
TEST(StudyTable, SortsByNumbersWithEmptyCellsLastAndTiesByVariant) {
    StudyTable table = fourRows();
    table.sortBy(*table.columnIndex("SF1"), false);
    EXPECT_EQ(order(table), (std::vector<std::uint64_t>{3, 1, 4, 2}));
    table.sortBy(*table.columnIndex("SF1"), true);
    EXPECT_EQ(order(table), (std::vector<std::uint64_t>{1, 4, 3, 2}));
    table.sortBy(*table.columnIndex("aw"), true);
    EXPECT_EQ(order(table), (std::vector<std::uint64_t>{3, 4, 1, 2}));
    table.sortBy(*table.columnIndex("state"), true);
    EXPECT_EQ(order(table), (std::vector<std::uint64_t>{1, 3, 4, 2}));
    table.sortBy(*table.columnIndex("variant"), false);
    EXPECT_EQ(order(table), (std::vector<std::uint64_t>{1, 2, 3, 4}));
}

// The window's table keeps the best rows in its order as batches stream in: those a sort of every
// row would put first.
TEST(StudyTable, ALimitKeepsTheBestRowsOfEveryBatch) {
    // Indices 4 and 9 are stopped. As 7 and 12 share no factor, k * 7 % 12 differs for each k, so
    // SF1 has no ties. The four highest are 2.1, 2.0, 1.9 and 1.8 at indices 5, 10, 3 and 8,
    // spread over all three batches, so a table that kept only its first rows would fail.
    std::vector<VariantRow> rows;
    for (std::uint64_t k = 0; k < 12; ++k)
        rows.push_back(k % 5 == 4 ? stoppedRow(k, "stopped")
                                  : validRow(k, 1 + static_cast<double>(k * 7 % 12) / 10, 1, 100));
    StudyTable all(planOf({"z1=17:28:1"}), {}, rows);
    all.sortBy(*all.columnIndex("SF1"), true);

    StudyTable kept(planOf({"z1=17:28:1"}), {});
    // The order is chosen before the limit and the rows, because it decides which rows the limit
    // drops.
    kept.sortBy(*kept.columnIndex("SF1"), true);
    kept.setRowLimit(4);
    for (std::size_t first = 0; first < rows.size(); first += 5)
        kept.addRows(
            std::vector<VariantRow>(rows.begin() + static_cast<long>(first),
                                    rows.begin() + static_cast<long>(std::min(first + 5, rows.size()))));
    ASSERT_EQ(kept.rowCount(), 4u);
    EXPECT_EQ(kept.droppedRows(), 8u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(kept.row(k).index, all.row(k).index) << k;
    // Sorted by another column, the table orders the rows it kept.
    kept.sortBy(*kept.columnIndex("variant"), false);
    // Dropped rows don't come back with a new order: indices 3, 5, 8 and 10 remain, not the first
    // four variants.
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_LT(kept.row(k - 1).index, kept.row(k).index);
}

// Goes through the separate steps of adding rows: prepareRows makes a batch, appendRows puts it
// behind the rows there, mergeRows restores the order and trimToLimit cuts to the limit.
TEST(StudyTable, InVariantOrderBatchesAppendAndALimitKeepsTheFirst) {
    StudyTable table(planOf({"z1=17:28:1"}), {});
    table.setRowLimit(5);
    StudyTable::Batch first =
        table.prepareRows({validRow(0, 1, 1, 1), validRow(1, 1, 1, 1), validRow(2, 1, 1, 1)});
    table.appendRows(std::move(first));
    EXPECT_TRUE(table.inOrder());
    table.mergeRows();
    // Six rows have now been offered for five places, so index 5 is the first one dropped.
    table.appendRows(table.prepareRows({validRow(3, 1, 1, 1), validRow(4, 1, 1, 1), validRow(5, 1, 1, 1)}));
    EXPECT_TRUE(table.inOrder());
    table.mergeRows();
    table.trimToLimit();
    EXPECT_EQ(order(table), (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    // Full: later variants are left out before they reach the table.
    StudyTable::Batch later = table.prepareRows({validRow(6, 1, 1, 1)});
    EXPECT_TRUE(later.rows.empty());
    EXPECT_EQ(later.left, 1u);
    // The batch is appended although it is empty, so that the row it left out is counted in
    // droppedRows.
    table.appendRows(std::move(later));
    // Sorted falling by SF1, a better row goes in before the rows there.
    table.sortBy(*table.columnIndex("SF1"), true);
    table.appendRows(table.prepareRows({validRow(9, 2, 1, 1)}));
    // The new row has SF1 = 2 but stands behind rows of 1, so the table is out of order until
    // mergeRows.
    EXPECT_FALSE(table.inOrder());
    table.mergeRows();
    table.trimToLimit();
    EXPECT_EQ(order(table), (std::vector<std::uint64_t>{10, 1, 2, 3, 4}));
    // Indices 5 and 6 found the table full, and index 4, last among the ties at SF1 = 1, gave way
    // to index 9.
    EXPECT_EQ(table.droppedRows(), 3u);
}

TEST(StudyCsv, HeaderRowsAndQuotedMessages) {
    const StudyTable table(
        planOf({"z1=18,20"}), required("SF=1.4"),
        {validRow(0, 1.5, 1.3, 120), stoppedRow(1, "Ratio \"sr1 / ht1\", too small\r0.39")});
    std::ostringstream csv;
    writeCsv(table, csv, true);
    std::istringstream lines(csv.str());
    std::string header, first, second, extra;
    std::getline(lines, header);
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_FALSE(std::getline(lines, extra));
    // rfind with position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(header.rfind("variant,z1,state,message,SF1,SF2,SH1,SH2,Smin,SigmaF1,", 0), 0u) << header;
    const std::string tail = ",validityWarnings,mass1,mass2,passes";
    EXPECT_EQ(header.substr(header.size() - tail.size()), tail);
    // SF2 is 1.5 + 0.1 and SH2 is 1.3 + 0.1 in binary, written with 17 significant digits. The two
    // commas after "valid" enclose the empty message.
    EXPECT_EQ(first.rfind("1,18,valid,,1.5,1.6000000000000001,1.3,1.4000000000000001,1.3,", 0), 0u) << first;
    EXPECT_EQ(first.substr(first.size() - 4), ",yes");
    // The quotes are doubled inside a quoted field and the carriage return becomes a space, so the
    // row stays on one line. The 25 commas enclose 24 empty result cells; a new result column
    // needs one more here.
    EXPECT_EQ(second,
              "2,20,stopped,\"Ratio \"\"sr1 / ht1\"\", too small 0.39\"" + std::string(25, ',') + "no");

    std::ostringstream part;
    writeCsv(table, part, false);
    // Without the header the rows are the same bytes, so parts written one after another join up.
    // The last row ends with a newline too.
    EXPECT_EQ(part.str(), first + "\n" + second + "\n");
}

TEST(ScatterPicture, PassingCirclesFailingCrossesInTheWidenedFrame) {
    // aw 100 and 200 widen by 5 % to 95 .. 205; Smin 1 and 2 to 0.95 .. 2.05.
    const StudyTable table(planOf({"z1=18,20,22"}), required("SF=1.4"),
                           {validRow(0, 2.0, 2.5, 200), validRow(1, 1.0, 1.5, 100), stoppedRow(2, "")});
    const std::size_t x = *table.columnIndex("aw");
    const std::size_t y = *table.columnIndex("Smin");
    // The stopped row has no numbers and so doesn't widen the frame.
    const ScatterFrame frame = scatterFrame(table, x, y, 400, 300);
    EXPECT_DOUBLE_EQ(frame.xLow, 95);
    EXPECT_DOUBLE_EQ(frame.xHigh, 205);
    EXPECT_DOUBLE_EQ(frame.yLow, 0.95);
    EXPECT_DOUBLE_EQ(frame.yHigh, 2.05);
    // Plot area 78 .. 380 wide, 28 .. 254 high: (100, 1) is 5/110 of 302 right, 0.05/1.1 of 226 up.
    EXPECT_EQ(frame.at(100, 1.0), (PicturePoint{92, 244}));
    // 105/110 of 302 is 288.3, so x = 366; 1.05/1.1 of 226 is 215.7, counted up from the bottom at
    // 254, so y = 38.
    EXPECT_EQ(frame.at(200, 2.0), (PicturePoint{366, 38}));

    const Picture picture = scatterPicture(table, x, y, 400, 300);
    int passing = 0, failing = 0;
    for (const PictureItem& item : picture.items) {
        // Clipping tells the points from the axes and their labels, which are lines and texts as
        // well.
        if (!item.clipped) continue;
        if (const auto* circle = std::get_if<PictureCircle>(&item.shape)) {
            EXPECT_EQ(circle->centre, (PicturePoint{366, 38}));
            EXPECT_EQ(circle->ink, Ink::Passing);
            ++passing;
        }
        if (const auto* line = std::get_if<PictureLine>(&item.shape)) {
            EXPECT_EQ(line->ink, Ink::Overload);
            // Both strokes of a cross have their middle on the point, whatever the size of the
            // cross.
            EXPECT_EQ((line->from.x + line->to.x) / 2, 92);
            EXPECT_EQ((line->from.y + line->to.y) / 2, 244);
            ++failing;
        }
    }
    EXPECT_EQ(passing, 1);
    EXPECT_EQ(failing, 2); // the two strokes of one cross
}

// The axes carry round values, 20 apart over aw 95 .. 205 (some six steps of 18), 0.2 apart over
// Smin 0.95 .. 2.05, and their titles the symbol and the unit.
TEST(ScatterPicture, RoundTicksAndAxisTitlesWithUnits) {
    const StudyTable table(planOf({"z1=18,20,22"}), required("SF=1.4"),
                           {validRow(0, 2.0, 2.5, 200), validRow(1, 1.0, 1.5, 100)});
    const Picture picture =
        scatterPicture(table, *table.columnIndex("aw"), *table.columnIndex("Smin"), 400, 300);
    std::vector<std::string> texts;
    for (const PictureItem& item : picture.items)
        if (const auto* text = std::get_if<PictureText>(&item.shape)) texts.push_back(text->text);
    const auto has = [&](const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    for (const char* label : {"100", "120", "200", "1.0", "1.2", "2.0", "aw [mm]", "Smin"})
        EXPECT_TRUE(has(label)) << label;
    // The ends of the frame get no label, and 110 and 1.1 would show up only if the steps were
    // half as wide.
    for (const char* label : {"95", "205", "110", "0.95", "1.1"})
        EXPECT_FALSE(has(label)) << label;
}

// A variant whose spectrum does no damage has an infinite safety factor: it has no point on the
// axes, and the frame stays that of the others.
TEST(ScatterPicture, InfiniteSafetyFactorHasNoPoint) {
    // Infinity reaches the minimum of 1.4, so the third variant would add a second circle if it
    // were drawn. Its aw of 150 lies between the others and leaves the x range alone.
    const StudyTable table(
        planOf({"z1=18,20,22"}), required("SF=1.4"),
        {validRow(0, 2.0, 2.5, 200), validRow(1, 1.0, 1.5, 100), validRow(2, HUGE_VAL, 2, 150)});
    const std::size_t x = *table.columnIndex("aw");
    const std::size_t y = *table.columnIndex("SF1");
    const ScatterFrame frame = scatterFrame(table, x, y, 400, 300);
    EXPECT_DOUBLE_EQ(frame.yLow, 0.95);
    EXPECT_DOUBLE_EQ(frame.yHigh, 2.05);
    int circles = 0;
    for (const PictureItem& item : scatterPicture(table, x, y, 400, 300).items)
        if (item.clipped && std::get_if<PictureCircle>(&item.shape)) ++circles;
    EXPECT_EQ(circles, 1); // the passing variant of 2.0; the one of infinity has no point
}

} // namespace
} // namespace gearcap
