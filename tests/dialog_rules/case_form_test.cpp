// Cases: the values a case writes read back exactly, its lines replay the data set, and its text is
// read with comments and blank lines.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/angles.h"
#include "base/number_text.h"
#include "dialog_rules/case_form.h"
#include "factors/field_access.h"
#include "run/defaults.h"
#include "support/recording_port.h"

namespace gearcap {
namespace {

using testing::enter;
using testing::RecordingPort;

// An angle typed in degrees comes back from the case's degree text to the same radians.
TEST(CaseValues, DegreesReadBackToTheSameRadians) {
    EXPECT_EQ(degreesText(degToRad(20)), "20");
    EXPECT_EQ(degreesText(degToRad(8.5)), "8.5");
    EXPECT_EQ(degreesText(0), "0");
    std::mt19937 random(17);
    std::uniform_real_distribution<double> typed(0, 45);
    for (int k = 0; k < 2000; ++k) {
        const double radians = degToRad(typed(random));
        EXPECT_EQ(degToRad(*parseReal(degreesText(radians))), radians) << degreesText(radians);
    }
}

TEST(CaseValues, RealsReadBackToTheLastBit) {
    for (double value : {0.1, 1.0 / 3, 60000000.0, -1e-300, 4.7999999999999998})
        EXPECT_EQ(*parseReal(shortestReal(value)), value);
}

// The case of the program start is empty of fields: only what differs from it has a line.
TEST(CaseLines, TheProgramStartNeedsNoLine) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    EXPECT_TRUE(caseLines(g).empty());
}

// Lines applied in order to the program start give the inputs again, through the same rules.
TEST(CaseLines, ReplayTheInputs) {
    RecordingPort ui;
    GearPair g;
    programStart(g, ui);
    for (auto [symbol, text] : {std::pair{"Beta", "12.5"},
                                {"z1", "23"},
                                {"doubleHelical", "1"},
                                {"kvByIsoC", "1"},
                                {"Tjm", "800"},
                                {"materialKind2", "4"}})
        ASSERT_TRUE(enter(g, ui, symbol, text).accepted) << symbol;
    const std::vector<CaseLine> lines = caseLines(g);
    const auto has = [&](const char* symbol, const char* value) {
        return std::find(lines.begin(), lines.end(), CaseLine{0, symbol, value}) != lines.end();
    };
    EXPECT_TRUE(has("Beta", "12.5"));
    EXPECT_TRUE(has("doubleHelical", "1"));
    EXPECT_TRUE(has("kvByIsoC", "1"));
    EXPECT_TRUE(has("materialKind2", "4"));
    GearPair replay;
    programStart(replay, ui);
    for (const CaseLine& line : lines)
        ASSERT_TRUE(enter(replay, ui, line.symbol, line.value).accepted) << line.symbol;
    EXPECT_EQ(replay.Beta, g.Beta);
    EXPECT_EQ(replay.z[1], g.z[1]);
    EXPECT_EQ(replay.doubleHelical, 0.5);
    EXPECT_EQ(replay.KHbetaMethod, KHbetaSource::MethodC);
    EXPECT_EQ(replay.Tjm, 800);
    EXPECT_EQ(replay.materialType[2], g.materialType[2]);
    EXPECT_EQ(replay.SigmaHlim[2], g.SigmaHlim[2]);
}

TEST(CaseText, SkipsCommentsAndBlankLines) {
    std::string error;
    const auto lines =
        parseCase("# a pair\n\nz1 = 23   # teeth\r\n  mn=3\nmaterialDesignation1=16MnCr5 hard\n", error);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<CaseLine>{
                          {3, "z1", "23"}, {4, "mn", "3"}, {5, "materialDesignation1", "16MnCr5 hard"}}));
}

// A byte-order mark is no part of the first symbol, and a CR alone ends a line as CR LF does.
TEST(CaseText, ReadsTheSameWithAnyLineEndsAndAByteOrderMark) {
    const std::vector<CaseLine> expected = {{1, "z1", "23"}, {3, "mn", "3"}};
    for (const std::string start : {"", "\xEF\xBB\xBF"})
        for (const std::string end : {"\n", "\r\n", "\r"}) {
            std::string error;
            const auto lines = parseCase(start + "z1=23" + end + "# teeth" + end + "mn=3" + end, error);
            ASSERT_TRUE(lines) << error;
            EXPECT_EQ(*lines, expected) << ::testing::PrintToString(start + end);
        }
    std::string error;
    const auto lines = parseCase("z1=23\r\rmn=3", error);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, expected);
}

TEST(CaseText, ALineWithoutAssignmentIsNamed) {
    std::string error;
    EXPECT_FALSE(parseCase("z1=23\nmn 3\n", error));
    EXPECT_EQ(error, "line 2: \"mn 3\" is not SYMBOL=VALUE");
    EXPECT_FALSE(parseCase("=3\n", error));
    EXPECT_EQ(error, "line 1: \"=3\" is not SYMBOL=VALUE");
}

} // namespace
} // namespace gearcap
