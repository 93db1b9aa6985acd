// The filter between a sizing's threads and its table: candidates left out by their shift sum are
// counted and dropped, and with the Pareto front only the unbeaten candidates go on, in candidate
// order, whatever order they came in and whichever a later one beat.
#include <gtest/gtest.h>

#include "study/sizing_filter.h"
#include "study/sizing_objectives.h"
#include "study_support.h"

namespace gearcap {
namespace {

// A valid candidate of the given mass (kg, all in the pinion), centre distance (mm) and factors.
VariantRow candidate(std::uint64_t index, double mass, double aw, double factors) {
    VariantRow row;
    row.index = index;
    row.state = VariantState::Valid;
    row.results[studyResultIndex("mass1")] = mass;
    row.results[studyResultIndex("aw")] = aw;
    for (const char* factor : {"SF1", "SF2", "SH1", "SH2"})
        row.results[studyResultIndex(factor)] = factors;
    return row;
}

VariantRow leftOut(std::uint64_t index) {
    VariantRow row;
    row.index = index;
    row.sized.leftOut = true;
    return row;
}

VariantRow stopped(std::uint64_t index) {
    VariantRow row;
    row.index = index;
    row.state = VariantState::Stopped;
    return row;
}

struct Kept : RowSink {
    bool take(const VariantRow& row, std::string_view) override {
        indices.push_back(row.index);
        return true;
    }
    std::vector<std::uint64_t> indices;
};

SizingPlan anyPlan() {
    SizingPlan plan;
    plan.ratio = 3;
    return plan;
}

TEST(SizingFilter, KeepsTheFrontAndHandsItOnInCandidateOrder) {
    const StudyLayout layout(SizingSpace(anyPlan()), sizingRequirement({}, testing::startPair()));
    Kept kept;
    SizingFilter filter(layout, true, kept);
    // 3 beats 0 (lighter, smaller, safer) after 0 came; 2 beats 1 (smaller, safer, as heavy) and is
    // safer than 3; 4 is heavier but the safest; 5 equals 3.
    const std::vector<VariantRow> rows = {candidate(0, 12, 120, 1.2),
                                          candidate(1, 11, 130, 1.3),
                                          candidate(2, 11, 125, 1.35),
                                          candidate(3, 10, 110, 1.3),
                                          leftOut(6),
                                          candidate(4, 20, 150, 2.0),
                                          stopped(7),
                                          candidate(5, 10, 110, 1.3)};
    for (const VariantRow& row : rows)
        EXPECT_TRUE(filter.take(row, {}));
    EXPECT_TRUE(kept.indices.empty());
    EXPECT_TRUE(filter.finish());
    EXPECT_EQ(kept.indices, (std::vector<std::uint64_t>{2, 3, 4, 5}));
    EXPECT_EQ(filter.frontSize(), 4u);
    EXPECT_EQ(filter.leftOut(), 1u);
    EXPECT_EQ(filter.summary().variants(), 7u);
    EXPECT_EQ(filter.summary().byState[static_cast<int>(VariantState::Stopped)], 1u);
}

TEST(SizingFilter, WithoutTheFrontHandsOnEveryCandidateNotLeftOutAsItComes) {
    const StudyLayout layout(SizingSpace(anyPlan()), sizingRequirement({}, testing::startPair()));
    Kept kept;
    SizingFilter filter(layout, false, kept);
    for (const VariantRow& row :
         {candidate(0, 12, 120, 1.2), leftOut(1), stopped(2), candidate(3, 13, 130, 1.1)})
        EXPECT_TRUE(filter.take(row, {}));
    EXPECT_EQ(kept.indices, (std::vector<std::uint64_t>{0, 2, 3}));
    EXPECT_TRUE(filter.finish());
    EXPECT_EQ(kept.indices.size(), 3u);
}

} // namespace
} // namespace gearcap
