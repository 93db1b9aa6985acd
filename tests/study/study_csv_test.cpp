// The CSV sink of a study: rows streamed in variant order, the first K of a sort, a sort through
// temporary files the same as one in memory, only the passing rows, and failed writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "study/study_csv.h"
#include "study_support.h"
#include "support/text_lines.h"

namespace gearcap {
namespace {

using testing::linesOf;
using testing::planOf;

// 700 rows of a plan of 700 variants: SF1 repeats every 50 variants (ties), every seventh variant
// stopped with a message, SH1 rising with the variant.
std::vector<VariantRow> someRows() {
    std::vector<VariantRow> rows(700);
    for (std::uint64_t k = 0; k < rows.size(); ++k) {
        VariantRow& row = rows[k];
        row.index = k;
        if (k % 7 == 3) {
            row.message = "Factor Epsilongama < 1, variant " + std::to_string(k % 5);
            continue;
        }
        row.state = VariantState::Valid;
        row.results[studyResultIndex("SF1")] = static_cast<double>(k * 37 % 50) / 10;
        row.results[studyResultIndex("SH1")] = 1 + static_cast<double>(k) / 1000;
    }
    return rows;
}

const StudyPlan kPlan = planOf({"z1=17:23:1", "x1=0:0.99:0.01"});

std::string streamed(const StudyLayout& layout, CsvOptions options, const std::vector<VariantRow>& rows) {
    std::string out;
    CsvStudySink sink(layout, std::move(options), [&](std::string_view bytes) {
        out += bytes;
        return true;
    });
    for (const VariantRow& row : rows) {
        std::string text;
        sink.format(row, text);
        EXPECT_TRUE(sink.take(row, text));
    }
    EXPECT_TRUE(sink.finish());
    EXPECT_EQ(sink.summary().variants(), rows.size());
    return out;
}

// The rows sorted by the table in memory, as the window sorts them.
std::string sortedByTable(const std::vector<VariantRow>& rows, const char* column, bool descending,
                          const Requirement& requirement = {}) {
    StudyTable table(kPlan, requirement, rows);
    table.sortBy(*table.columnIndex(column), descending);
    std::ostringstream out;
    writeCsv(table, out, true);
    return out.str();
}

struct SortCase {
    const char* name;
    const char* column;
    bool descending;
};

class CsvSort : public ::testing::TestWithParam<SortCase> {};

// Runs of one row each (a run file per row, and the first runs merged into one once there are
// 64) and of a few kilobytes give the table's sort.
TEST_P(CsvSort, ThroughTemporaryFilesAsInMemory) {
    const SortCase& c = GetParam();
    const std::vector<VariantRow> rows = someRows();
    const StudyLayout layout(kPlan, {});
    const std::string expected = sortedByTable(rows, c.column, c.descending);
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("gearcap-sort-" + std::to_string(getpid()) + c.name);
    std::filesystem::create_directories(folder);
    for (std::size_t runBytes : {std::size_t{1}, std::size_t{5000}, std::size_t{1} << 30}) {
        CsvOptions options;
        options.sortBy.emplace(*layout.columnIndex(c.column), c.descending);
        options.sortFolder = folder;
        options.sortRunBytes = runBytes;
        EXPECT_EQ(streamed(layout, options, rows), expected) << runBytes;
    }
    // Nothing of the runs stays behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::filesystem::remove_all(folder);
}

TEST_P(CsvSort, TopIsTheHeadOfTheSort) {
    const SortCase& c = GetParam();
    const std::vector<VariantRow> rows = someRows();
    const StudyLayout layout(kPlan, {});
    const std::vector<std::string> sorted = linesOf(sortedByTable(rows, c.column, c.descending));
    for (std::uint64_t top : {1u, 7u, 699u, 700u, 5000u}) {
        CsvOptions options;
        options.sortBy.emplace(*layout.columnIndex(c.column), c.descending);
        options.top = top;
        const std::size_t lines = std::min<std::size_t>(top + 1, sorted.size());
        EXPECT_EQ(linesOf(streamed(layout, options, rows)),
                  std::vector<std::string>(sorted.begin(), sorted.begin() + static_cast<long>(lines)))
            << top;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvSort,
                         ::testing::Values(SortCase{"SF1Rising", "SF1", false},
                                           SortCase{"SF1Falling", "SF1", true},
                                           SortCase{"MessageFalling", "message", true},
                                           SortCase{"InputRising", "x1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvSink, StreamsTheRowsInVariantOrderWithTheHeaderOfTheTable) {
    const std::vector<VariantRow> rows = someRows();
    const StudyLayout layout(kPlan, {});
    std::ostringstream table;
    writeCsv(StudyTable(kPlan, {}, rows), table, true);
    EXPECT_EQ(streamed(layout, {}, rows), table.str());
    CsvOptions part;
    part.header = false;
    EXPECT_EQ(streamed(layout, part, rows), table.str().substr(table.str().find('\n') + 1));
}

TEST(CsvSink, OnlyPassingWritesThePassingRowsAndCountsThemAll) {
    const Requirement requirement = std::get<Requirement>(parseRequirement("SF1=4"));
    const StudyLayout layout(kPlan, requirement);
    CsvOptions options;
    options.onlyPassing = true;
    const std::vector<std::string> lines = linesOf(streamed(layout, options, someRows()));
    // SF1 = 4.0 .. 4.9: ten of every fifty variants, of which the stopped ones fail.
    std::size_t expected = 0;
    for (const VariantRow& row : someRows())
        expected += row.state == VariantState::Valid && row.results[studyResultIndex("SF1")] >= 4;
    ASSERT_EQ(lines.size(), expected + 1);
    for (std::size_t k = 1; k < lines.size(); ++k)
        EXPECT_TRUE(lines[k].ends_with(",yes")) << lines[k];
}

TEST(CsvSink, AFailedWriteStopsTheStudy) {
    const StudyLayout layout(kPlan, {});
    std::size_t calls = 0;
    CsvStudySink sink(layout, {}, [&](std::string_view) { return ++calls > 1000; });
    bool refused = false;
    std::string text;
    VariantRow row;
    row.state = VariantState::Valid;
    // Enough rows for the first write, a megabyte in.
    for (std::uint64_t k = 0; k < 20000 && !refused; ++k) {
        row.index = k % 700;
        text.clear();
        sink.format(row, text);
        refused = !sink.take(row, text);
    }
    EXPECT_TRUE(refused);
    EXPECT_FALSE(sink.finish());
}

TEST(CsvSink, ASortWithoutRoomForItsFilesSaysWhere) {
    const StudyLayout layout(kPlan, {});
    CsvOptions options;
    options.sortBy.emplace(*layout.columnIndex("SF1"), false);
    options.sortFolder = ::testing::TempDir() + "no/such/folder";
    options.sortRunBytes = 1;
    CsvStudySink sink(layout, options, [](std::string_view) { return true; });
    const VariantRow row = someRows()[0];
    std::string text;
    sink.format(row, text);
    EXPECT_FALSE(sink.take(row, text));
    EXPECT_FALSE(sink.finish());
    EXPECT_EQ(sink.sortError(), "cannot create a temporary file of the sort in \"" +
                                    options.sortFolder.string() + "\": No such file or directory");
}

} // namespace
} // namespace gearcap
