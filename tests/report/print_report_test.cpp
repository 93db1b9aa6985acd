// The printed report's document: its parts in order, the title block, the inputs in the groups of the
// input report, the results with units and marks, the validity restrictions and the plots.
#include "report/print_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "run/calculation_run.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

// Builds the report of a calculated default pair and inspects it as data: a document is a list of
// sections, and a section holds blocks such as tables, paragraphs and figures. The fixture runs
// the tests with external and internal gearing; its SetUp has to bring the calculation to results
// before a report is made. The tests call printReport, pick a section by title, a block by type
// and a row by symbol, and compare them with g. Some change a limit in g after the run, which
// works because the report prints the stored values and does not calculate them anew.
const ReportOrigin kOrigin{"/data/pair.PEV", {"10:31:00", "25.12.2026"}};

// The size given to snprintf limits the text to 31 characters and the terminator, so a longer
// number would be cut and not written past the array. The value is rounded to the decimals asked
// for: 1.0 with 3 gives "1.000".
std::string withDecimals(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
std::string threeDecimals(double value) {
    return withDecimals(value, 3);
}

// Parts and their subsections come out in one sequence, because the report keeps a flat list and
// marks the depth by each section's level.
std::vector<std::string> titles(const ReportDocument& report) {
    std::vector<std::string> found;
    for (const ReportSection& section : report.sections)
        found.push_back(section.title);
    return found;
}

// The reference points into the report, so the document has to outlive it; the tests keep it in a
// local variable for that reason. A title that is not there throws, and the failure then names it.
const ReportSection& section(const ReportDocument& report, const std::string& title) {
    for (const ReportSection& s : report.sections)
        if (s.title == title) return s;
    throw std::runtime_error("no section " + title);
}

// Counts only blocks of the asked type, so a paragraph between two tables does not shift the
// tables' numbers. at() throws if there are fewer than n + 1 of them. The type must be written at
// the call, as it can not be deduced from the arguments.
template <class Block> const Block& block(const ReportSection& s, std::size_t n = 0) {
    std::vector<const Block*> found;
    for (const ReportBlock& b : s.blocks)
        if (const auto* shown = std::get_if<Block>(&b)) found.push_back(shown);
    return *found.at(n);
}

// The row of a table whose first (or fourth) cell is the symbol `letter` with `index`.
const ReportRow* rowOf(const ReportTable& table, const std::string& letter, const std::string& index,
                       std::size_t& column) {
    // Cells come in groups of three: symbol, value, unit. On a hit column is left at the symbol's
    // cell, so the caller finds the value at column + 1 and the unit at column + 2; the wheel's S
    // F2 is thus found in the same row as the pinion's. Without a hit the null pointer is returned
    // and column must not be used.
    for (const ReportRow& row : table.rows)
        for (column = 0; column < row.size(); column += 3)
            if (row[column].text == letter && row[column].index == index) return &row;
    return nullptr;
}

// One gearing of the default pair. The diameter is given as text because decimals and sign are
// part of what is compared: 40 · 4 is printed as "160.000", -40 · 4 as "-160.000".
struct PairCase {
    const char* name;
    Gearing gearingType;
    const char* wheelReferenceDiameter; // d2 = z2 · mn of the spur pair, negative for the annulus
};

class PrintReportOfOneLevel : public ::testing::TestWithParam<PairCase> {
  protected:
    // The run stands here and not in a constructor because the ASSERT macros need a function that
    // returns void. If it does not end in Results, GoogleTest skips the test body, so no report is
    // made from an unfinished calculation.
    void SetUp() override {
        programStart(g, ui);
        if (GetParam().gearingType == Gearing::Internal) {
            // Chosen before the reset, so that the defaults filled in are those of the internal
            // pair, with -40 for the wheel.
            g.gearingType = Gearing::Internal;
            resetToDefaults(g, ui);
            // Given after the reset, so that the reset can not replace it.
            g.KHbetaGiven = true;
            g.KHbeta = 1.3;
        }
        ASSERT_EQ(runCalculation(g, ui), RunOutcome::Results);
    }

    testing::RecordingPort ui;
    GearPair g;
};

TEST_P(PrintReportOfOneLevel, PartsInTheirOrder) {
    const ReportDocument report = printReport(g, ui, kOrigin);
    EXPECT_EQ(report.title, "Load capacity of a cylindrical gear pair by ISO 6336");
    // The whole list is compared, so a part that is added, dropped or moved fails here, and both
    // gearings must give the same one.
    const std::vector<std::string> expected{"Summary",
                                            "Inputs",
                                            "Main window",
                                            "Gearing geometry",
                                            "Gear dimensions and related parameters",
                                            "Accuracy grades and deviations",
                                            "Input of material parameters",
                                            "Face load factor KHβ",
                                            "Other factors and inputs",
                                            "Loading data",
                                            "Geometry results",
                                            "Results",
                                            "Bending",
                                            "Contact",
                                            "Validity restrictions for the calculation by ISO 6336",
                                            "Tooth forms",
                                            "S-N courses"};
    EXPECT_EQ(titles(report), expected);
}

TEST_P(PrintReportOfOneLevel, TitleBlockNamesDataFileDateAndProgram) {
    const ReportDocument report = printReport(g, ui, kOrigin);
    ASSERT_EQ(report.titleBlock.size(), 3u);
    EXPECT_EQ(report.titleBlock[0], (std::pair<std::string, std::string>{"Data file", "/data/pair.PEV"}));
    // The stamp holds the time before the date; the title block turns them round, with two blanks
    // between.
    EXPECT_EQ(report.titleBlock[1], (std::pair<std::string, std::string>{"Date", "25.12.2026  10:31:00"}));
    EXPECT_EQ(report.titleBlock[2].first, "Program");
    // Searching backwards from position 0 can match only at the start, so what follows "gearcap "
    // is left open.
    EXPECT_EQ(report.titleBlock[2].second.rfind("gearcap ", 0), 0u);
    // An empty path reads "not saved". The temporary report lives until the whole comparison is
    // done, so its title block may be read here.
    EXPECT_EQ(printReport(g, ui, {"", kOrigin.stamp}).titleBlock[0].second, "not saved");
}

TEST_P(PrintReportOfOneLevel, GeometryResultsWithTheirUnits) {
    const ReportDocument report = printReport(g, ui, kOrigin);
    const ReportTable& diameters = block<ReportTable>(section(report, "Geometry results"));
    const ReportRow& d = diameters.rows.at(0);
    // Unlike a result table, this row carries both gears side by side: the pinion in cell 2, the
    // wheel in cell 3 and the common unit once in cell 4.
    EXPECT_EQ(d[0].text, "Reference diameter");
    EXPECT_EQ(d[2].text, "80.000");
    EXPECT_EQ(d[3].text, GetParam().wheelReferenceDiameter);
    EXPECT_EQ(d[4].text, "mm");
    EXPECT_EQ(d[2].ink, Ink::Pinion);
    EXPECT_EQ(d[3].ink, Ink::Wheel);
}

TEST_P(PrintReportOfOneLevel, ResultColumnsCarryValuesUnitsAndMarks) {
    const ReportDocument report = printReport(g, ui, kOrigin);
    const ReportTable& bending = block<ReportTable>(section(report, "Bending"));
    std::size_t at = 0;
    const ReportRow* stress = rowOf(bending, "σ", "F1", at);
    ASSERT_NE(stress, nullptr);
    EXPECT_EQ((*stress)[at + 1].text,
              std::string(threeDecimals(g.SigmaF[1])).substr(0, (*stress)[at + 1].text.size()));
    EXPECT_EQ((*stress)[at + 2].text, "MPa");
    // This lookup sets at anew, so the cells of the stress row have to be read before it.
    const ReportRow* safety = rowOf(bending, "S", "F1", at);
    ASSERT_NE(safety, nullptr);
    EXPECT_EQ((*safety)[at + 1].text, threeDecimals(g.SF[1]));
    // A result without a unit shows "-", whereas the input tables leave the unit cell empty.
    EXPECT_EQ((*safety)[at + 2].text, "-");
    // The expected ink is worked out from the calculated factor, so the test holds for both
    // gearings, on whichever side of 1 the factor falls.
    EXPECT_EQ((*safety)[at + 1].ink, g.SF[1] > 1 ? Ink::Pinion : Ink::Overload);
    const ReportTable& contact = block<ReportTable>(section(report, "Contact"));
    const ReportRow* wheel = rowOf(contact, "S", "H2", at);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ((*wheel)[at + 1].text, threeDecimals(g.SH[2]));
    EXPECT_EQ((*wheel)[at + 1].ink, g.SH[2] > 1 ? Ink::Wheel : Ink::Overload);
}

// The required safety factor stands in the row under the safety factors and decides their red.
TEST_P(PrintReportOfOneLevel, RequiredSafetyFactorsBoundTheRedMarks) {
    // The required values are put 0.01 to either side of the calculated factors: SF1 now misses
    // its own, SH2 exceeds its own. With the default pair's SH2 of 0.784, SHmin becomes 0.774, so
    // the factor keeps the wheel's ink although it is below 1; a bound fixed at 1 would fail here.
    g.SFmin = g.SF[1] + 0.01;
    g.SHmin = g.SH[2] - 0.01;
    const ReportDocument report = printReport(g, ui, kOrigin);
    const struct {
        const char* section;
        const char* safety;
        const char* required;
        double value;
        Ink ink;
    } cases[] = {{"Bending", "F1", "Fmin", g.SFmin, Ink::Overload},
                 {"Contact", "H2", "Hmin", g.SHmin, Ink::Wheel}};
    for (const auto& c : cases) {
        const ReportTable& table = block<ReportTable>(section(report, c.section));
        std::size_t at = 0;
        const ReportRow* safety = rowOf(table, "S", c.safety, at);
        ASSERT_NE(safety, nullptr) << c.safety;
        EXPECT_EQ((*safety)[at + 1].ink, c.ink) << c.safety;
        const ReportRow* required = rowOf(table, "S", c.required, at);
        ASSERT_NE(required, nullptr) << c.required;
        // Both pointers come from the rows of the same table, so their difference counts rows, and
        // 1 means directly below.
        EXPECT_EQ(required - safety, 1) << "the row under " << c.safety;
        EXPECT_EQ((*required)[at + 1].text, threeDecimals(c.value));
        EXPECT_EQ((*required)[at + 2].text, "-");
    }
}

TEST_P(PrintReportOfOneLevel, SafetyFactorAtTheStaticLimitReadsDashes) {
    // Moves the static limit onto the calculated stress. Equality is enough for the dashes, so the
    // stress itself need not be changed.
    g.SigmaFPstat[2] = g.SigmaF[2];
    const ReportDocument report = printReport(g, ui, kOrigin);
    const ReportTable& bending = block<ReportTable>(section(report, "Bending"));
    std::size_t at = 0;
    const ReportRow* safety = rowOf(bending, "S", "F2", at);
    ASSERT_NE(safety, nullptr);
    EXPECT_EQ((*safety)[at + 1].text, "----");
}

// Each dialog's inputs as a table of quantity, symbol, value and unit; a choice by its caption.
TEST_P(PrintReportOfOneLevel, InputsAreTablesOfEachDialog) {
    const ReportDocument report = printReport(g, ui, kOrigin);
    const ReportSection& geometry = section(report, "Gearing geometry");
    EXPECT_EQ(geometry.level, 2);
    const ReportTable& table = block<ReportTable>(geometry);
    EXPECT_EQ(table.columns, (std::vector<std::string>{"Quantity", "Symbol", "Value", "Unit"}));
    // Compares a complete row as text, so a right value with a wrong unit or an additional cell
    // does not match. Empty cells count as well.
    const auto has = [&](const ReportTable& t, std::vector<std::string> cells) {
        return std::any_of(t.rows.begin(), t.rows.end(), [&](const ReportRow& row) {
            std::vector<std::string> texts;
            for (const ReportText& cell : row)
                texts.push_back(cell.text);
            return texts == cells;
        });
    };
    const bool internal = GetParam().gearingType == Gearing::Internal;
    EXPECT_TRUE(has(table, {"Number of teeth of the wheel", "z2", internal ? "-40" : "40", ""}));
    EXPECT_TRUE(has(table, {"Normal pressure angle", "αn", "20.000", "°"}));
    EXPECT_TRUE(has(table, {"Root radius factor of the basic rack of the pinion", "ρfP1*", "0.380", ""}));
    const ReportTable& main = block<ReportTable>(section(report, "Main window"));
    // A choice has neither symbol nor unit, so its second and fourth cells are empty.
    EXPECT_TRUE(has(main, {"Gearing, external or internal", "", internal ? "Internal" : "External", ""}));
    EXPECT_TRUE(has(main, {"Damage hypothesis, Miner or Haibach", "", "Haibach", ""}));
    EXPECT_TRUE(has(block<ReportTable>(section(report, "Input of material parameters")),
                    {"Endurance limit for contact stress of the wheel", "σHlim2", "1500", "MPa"}));
}

// No part stands empty: each level-2 section holds blocks, each level-1 part blocks or sections.
TEST_P(PrintReportOfOneLevel, NoHeadingStandsEmpty) {
    const ReportDocument report = printReport(g, ui, kOrigin);
    for (std::size_t k = 0; k < report.sections.size(); ++k) {
        const ReportSection& s = report.sections[k];
        // A deeper level directly after a section means that it has subsections. The index is
        // tested first, so the last section does not read past the end; with nothing after it, it
        // has to hold blocks itself.
        const bool sectionsFollow = k + 1 < report.sections.size() && report.sections[k + 1].level > s.level;
        EXPECT_TRUE(!s.blocks.empty() || sectionsFollow) << s.title;
    }
}

// The safety factors against SFmin and SHmin, the decisive case and the validity count on page 1.
TEST_P(PrintReportOfOneLevel, SummaryTellsWhetherThePairPasses) {
    // The required values lie between the default pair's factors: 1.0 separates SF1 0.985 from SF2
    // 1.061, and 0.75 separates SH1 0.703 from SH2 0.784. Both verdicts thus occur for bending and
    // for contact.
    g.SFmin = 1.0;
    g.SHmin = 0.75;
    const ReportDocument report = printReport(g, ui, kOrigin);
    ASSERT_EQ(report.sections.front().title, "Summary");
    const ReportSection& summary = report.sections.front();
    const ReportTable& table = block<ReportTable>(summary);
    ASSERT_EQ(table.rows.size(), 4u);
    // The default pair: SF1 0.985, SF2 1.061, SH1 0.703, SH2 0.784 (one level).
    const auto verdict = [&](const std::string& index) {
        // Finds the row by the index of its symbol and joins the required value with the verdict:
        // SF1 0.985 gives "SFmin = 1.000 fails". A missing row gives an empty text, which matches
        // none of the expectations.
        for (const ReportRow& row : table.rows)
            if (row[1].index == index) return row[3].text + " " + row[4].text;
        return std::string();
    };
    EXPECT_EQ(verdict("F1"), "SFmin = 1.000 " + std::string(g.SF[1] > 1 ? "passes" : "fails"));
    EXPECT_EQ(verdict("F2"), "SFmin = 1.000 " + std::string(g.SF[2] > 1 ? "passes" : "fails"));
    EXPECT_EQ(verdict("H1"), "SHmin = 0.750 " + std::string(g.SH[1] > 0.75 ? "passes" : "fails"));
    EXPECT_EQ(verdict("H2"), "SHmin = 0.750 " + std::string(g.SH[2] > 0.75 ? "passes" : "fails"));
    const std::string& text = block<ReportParagraph>(summary).text.text;
    // One factor that misses its required value is enough: in the default pair the two wheel
    // factors pass and the pair still fails.
    EXPECT_NE(text.find("The pair fails."), std::string::npos) << text;
    // The smallest safety factor over its required value.
    const std::pair<double, std::string> shares[] = {{g.SF[1], "Pinion bending, SF1"},
                                                     {g.SH[1] / 0.75, "Pinion contact, SH1"},
                                                     {g.SF[2], "Wheel bending, SF2"},
                                                     {g.SH[2] / 0.75, "Wheel contact, SH2"}};
    // Pairs compare by their number first, so the smallest share wins and brings its name along.
    // For the default pair 0.703 / 0.75 = 0.937 lies below 0.985, 1.045 and 1.061, so pinion
    // contact decides. The bending factors need no division, as SFmin is 1.0.
    const std::string decisive = std::min_element(std::begin(shares), std::end(shares))->second;
    EXPECT_NE(text.find("Decisive case: " + decisive), std::string::npos) << text;
    // A count of 0 is written as the word "none".
    EXPECT_NE(text.find("Validity restrictions: " +
                        (g.validityWarnings > 0 ? std::to_string(g.validityWarnings) : std::string("none"))),
              std::string::npos)
        << text;
}

TEST_P(PrintReportOfOneLevel, ValidityMessagesWithoutTheirRule) {
    const ReportDocument report = printReport(g, ui, kOrigin);
    const ReportSection& validity = section(report, "Validity restrictions for the calculation by ISO 6336");
    // One paragraph for each warning. Without warnings one paragraph still stands there, hence the
    // lower bound of 1, so the heading is not left empty.
    ASSERT_EQ(validity.blocks.size(), static_cast<std::size_t>(std::max(g.validityWarnings, 1)));
    for (const ReportBlock& b : validity.blocks) {
        // std::get throws if the block is not a paragraph, so this line checks the kind of block
        // too.
        const std::string& text = std::get<ReportParagraph>(b).text.text;
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("____"), std::string::npos) << text;
        EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    }
}

TEST_P(PrintReportOfOneLevel, FourPlotsAndTheDataSetLeftAsItIs) {
    const ReportDocument report = printReport(g, ui, kOrigin);
    const LoadCase decisive = g.decisiveCase;
    const CourseData course = g.course;
    const ReportSection& plots = section(report, "S-N courses");
    // One plot each for bending and contact of pinion and wheel. The captions of the first and the
    // last one below fix the ends of their order.
    ASSERT_EQ(plots.blocks.size(), 4u);
    EXPECT_EQ(block<ReportFigure>(plots, 0).caption,
              "Pinion bending: one load level, S-N course by Haibach's hypothesis");
    EXPECT_EQ(block<ReportFigure>(plots, 3).caption,
              "Wheel contact: one load level, S-N course by Haibach's hypothesis");
    EXPECT_EQ(g.decisiveCase, decisive);
    EXPECT_EQ(g.course.sigmaStat, course.sigmaStat);
    EXPECT_EQ(g.course.Nlim, course.Nlim);
}

// The case names become the ends of the test names, so they have to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gearing, PrintReportOfOneLevel,
                         ::testing::Values(PairCase{"External", Gearing::External, "160.000"},
                                           PairCase{"Internal", Gearing::Internal, "-160.000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintReportName, DataFileNameWithThePdfExtension) {
    // Only the extension changes and the folder stays, so the report is proposed beside its data
    // file. Without a data file there is no folder to keep and a plain name is given.
    EXPECT_EQ(suggestedReportName("/data/pair.PEV"), "/data/pair.pdf");
    EXPECT_EQ(suggestedReportName(""), "report.pdf");
}

} // namespace
} // namespace gearcap
