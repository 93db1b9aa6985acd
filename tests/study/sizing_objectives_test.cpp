// The smallest safety margin of a sized pair: the required values of --require, the data set's
// required safety factors for the others, a hidden factor as no margin at all.
#include <gtest/gtest.h>

#include "study/sizing_objectives.h"
#include "study_support.h"

namespace gearcap {
namespace {

VariantRow validRow(double SF1, double SF2, double SH1, double SH2) {
    VariantRow row;
    row.state = VariantState::Valid;
    row.results[studyResultIndex("SF1")] = SF1;
    row.results[studyResultIndex("SF2")] = SF2;
    row.results[studyResultIndex("SH1")] = SH1;
    row.results[studyResultIndex("SH2")] = SH2;
    return row;
}

// The requirement of `text` for a design of the given SFmin and SHmin.
Requirement required(const char* text, double SFmin, double SHmin) {
    GearPair design = testing::startPair();
    design.SFmin = SFmin;
    design.SHmin = SHmin;
    return sizingRequirement(std::get<Requirement>(parseRequirement(text)), design);
}

TEST(SizingMargin, IsTheLeastRatioToTheRequiredValues) {
    struct Case {
        const char* require;
        double SFmin;
        double SHmin;
        double margin; // by hand from SF 1.5, 1.8, SH 1.1, 1.3
    };
    const Case cases[] = {
        {"", 1, 1, 1.1},                    // SH1 / 1
        {"SF=1.4,SH=1.2", 1, 1, 1.1 / 1.2}, // SH1 / 1.2
        {"SF=2", 1, 1, 0.75},               // SF1 / 2; SH from the data set
        {"SF1=1.6", 1.7, 0.5, 1.5 / 1.6},   // SF2 / 1.7 = 1.059 is larger
        {"", 1.7, 0.5, 1.5 / 1.7},          // SH1 / 0.5 = 2.2 is larger
        {"SH2=2.6", 1, 1, 0.5},             // SH2 / 2.6
    };
    const VariantRow row = validRow(1.5, 1.8, 1.1, 1.3);
    for (const Case& c : cases) {
        const Requirement complete = required(c.require, c.SFmin, c.SHmin);
        EXPECT_TRUE(complete.given);
        EXPECT_DOUBLE_EQ(smallestMargin(row, complete).value_or(-1), c.margin) << c.require;
    }
}

TEST(SizingMargin, AHiddenFactorLeavesNoMarginAndARowWithoutResultsNone) {
    const Requirement complete = required("", 1, 1);
    VariantRow row = validRow(1.5, 1.8, 1.1, 1.3);
    row.hidden[studyResultIndex("SH2")] = true;
    EXPECT_EQ(smallestMargin(row, complete), 0.0);
    // Unless nothing is required of it.
    EXPECT_DOUBLE_EQ(smallestMargin(row, required("SH2=0", 1, 1)).value_or(-1), 1.1);
    row.state = VariantState::Stopped;
    EXPECT_FALSE(smallestMargin(row, complete));
}

TEST(SizingMargin, TheCompletedRequirementPassesExactlyTheRowsOfMarginOne) {
    const Requirement complete = required("SF=1.4", 1, 1.2);
    EXPECT_TRUE(meetsRequirement(validRow(1.4, 1.5, 1.2, 1.3), complete));
    EXPECT_EQ(smallestMargin(validRow(1.4, 1.5, 1.2, 1.3), complete), 1.0);
    EXPECT_FALSE(meetsRequirement(validRow(1.4, 1.5, 1.19, 1.3), complete));
    EXPECT_LT(*smallestMargin(validRow(1.4, 1.5, 1.19, 1.3), complete), 1.0);
}

} // namespace
} // namespace gearcap
