// The text form of the printed report that gearcap-cli hands to the painting helper: every part
// comes back as it was written, and a damaged text is refused naming its line.
#include <gtest/gtest.h>

#include <string>

#include "report/report_text.h"

namespace gearcap {
namespace {

// Writes a sample report as text, reads it back and compares the parts, then feeds the reader
// damaged texts. The sample holds each kind of block the tests read back and the characters the
// format uses itself: backslash, tab and line break. reportText and readReportText must stay in
// step, since a document read back has to give the same text again. A refused text yields no
// report, only the number of the wrong line.
ReportDocument sampleReport() {
    ReportDocument report;
    report.title = "Load capacity";
    report.titleBlock = {{"Data file", "C:\\gears\\crane.PEV"}, {"Program", "gearcap 0.1"}};
    ReportSection results{"Results", 1, {}};
    // The line break lies inside one paragraph, while the format puts each entry on its own line,
    // so it must be escaped when written.
    results.blocks.push_back(ReportParagraph{{"Red: a limit\nis exceeded", "", Ink::Overload}});
    // A tab separates the fields of a line, so this tab inside a column title must not split it
    // into two columns.
    ReportTable table{{"Symbol", "Value\tunit"}, {false, true}, {}};
    table.rows.push_back({{"\xcf\x83", "F1", Ink::Pinion}, {"771.1 MPa", "", Ink::Overload}});
    table.rows.push_back({{"S", "F2", Ink::Wheel}, {"----", "", Ink::Plain}});
    results.blocks.push_back(table);
    ReportSection inputs{"Geometry", 2, {}};
    // The blank line and the leading spaces belong to the listing; a reader that trims or skips
    // them would spoil its alignment.
    inputs.blocks.push_back(ReportListing{{" z1=  20", "", "  mn=  4.000"}});
    Picture plot{200, 100, {10, 5}, {190, 90}, {}};
    plot.items = {
        {PictureLine{{10, 90}, {190, 90}, Ink::Grid, 1, false}, false},
        {PictureText{{100, 92}, "Load cycles N [-]", Face::Sans, 8, Ink::Plain, Align::Centre}, false}};
    inputs.blocks.push_back(ReportFigure{plot, "S-N course of the pinion in bending"});
    report.sections = {results, inputs};
    return report;
}

TEST(ReportText, EveryPartComesBackAsWritten) {
    const std::string text = reportText(sampleReport());
    const ReportReading reading = readReportText(text);
    // Has to be fatal, because the next line dereferences the report.
    ASSERT_TRUE(reading.report) << "line " << reading.badLine;
    const ReportDocument& report = *reading.report;
    EXPECT_EQ(report.title, "Load capacity");
    EXPECT_EQ(report.titleBlock.front().second, "C:\\gears\\crane.PEV");
    ASSERT_EQ(report.sections.size(), 2u);
    EXPECT_EQ(report.sections[1].level, 2);
    const auto& paragraph = std::get<ReportParagraph>(report.sections[0].blocks[0]);
    EXPECT_EQ(paragraph.text, (ReportText{"Red: a limit\nis exceeded", "", Ink::Overload}));
    const auto& table = std::get<ReportTable>(report.sections[0].blocks[1]);
    EXPECT_EQ(table.columns[1], "Value\tunit");
    EXPECT_EQ(table.numeric, (std::vector<bool>{false, true}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0][0], (ReportText{"\xcf\x83", "F1", Ink::Pinion}));
    const auto& listing = std::get<ReportListing>(report.sections[1].blocks[0]);
    EXPECT_EQ(listing.lines, (std::vector<std::string>{" z1=  20", "", "  mn=  4.000"}));
    const auto& figure = std::get<ReportFigure>(report.sections[1].blocks[1]);
    EXPECT_EQ(figure.caption, "S-N course of the pinion in bending");
    ASSERT_EQ(figure.picture.items.size(), 2u);
    EXPECT_EQ(std::get<PictureText>(figure.picture.items[1].shape).align, Align::Centre);
    // Written again, the document gives the same text.
    EXPECT_EQ(reportText(report), text);
}

struct BadText {
    const char* name;
    std::string text;
    // Counted from 1 over the whole text, header included.
    int badLine;
};

class ReportTextRefused : public ::testing::TestWithParam<BadText> {};

TEST_P(ReportTextRefused, NamesTheFirstWrongLine) {
    const ReportReading reading = readReportText(GetParam().text);
    EXPECT_FALSE(reading.report);
    EXPECT_EQ(reading.badLine, GetParam().badLine);
}

const std::string kHead = "gearcap-report 1\ntitle\tT\n";

INSTANTIATE_TEST_SUITE_P(
    Texts, ReportTextRefused,
    ::testing::Values(
        BadText{"noHeader", "gearcap-picture 1\n", 1},
        BadText{"blockBeforeAnySection", kHead + "listing\n", 3},
        BadText{"sectionOfLevelThree", kHead + "section\t3\tS\n", 3},
        BadText{"rowOutsideATable", kHead + "section\t1\tS\nlisting\nrow\tplain\ta\t\n", 5},
        BadText{"cellOfTwoFields", kHead + "section\t1\tS\ntable\tA\nrow\tplain\ta\n", 5},
        BadText{"unknownInk", kHead + "section\t1\tS\nparagraph\tpink\ta\t\n", 4},
        BadText{"numericFlagsForAnotherWidth", kHead + "section\t1\tS\ntable\tA\tB\nnumeric\t1\n", 5},
        BadText{"badEscape", kHead + "section\t1\tS\\q\n", 3},
        BadText{"figureCutShort", kHead + "section\t1\tS\nfigure\t3\tC\ngearcap-picture 1\n", 4},
        BadText{"figureWithABadPictureLine",
                kHead + "section\t1\tS\nfigure\t3\tC\ngearcap-picture 1\nsize 1 1\nclip 0 0\n", 7},
        BadText{"unknownKind", kHead + "chapter\t1\n", 3}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
