// The module table: four decade groups, Row 1 and Row 2 values alternating.
#include <gtest/gtest.h>

#include "geometry/module_table.h"

namespace gearcap {
namespace {

TEST(ModuleTable, LinesAlternateRowOneAndRowTwoWithDecimalCommas) {
    const std::vector<ModuleLine> first = moduleTableLines(0);
    // This assertion ends the test on a wrong size, because first[19] below would read past the
    // end of a shorter vector.
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first[0].row1, "0,05");
    EXPECT_EQ(first[0].row2, "--");
    EXPECT_EQ(first[1].row1, "--");
    EXPECT_EQ(first[1].row2, "0,055");
    EXPECT_EQ(first[19].row2, "0,45");
    // Even indices carry the Row 1 value and odd ones the Row 2 value in this group too.
    const std::vector<ModuleLine> second = moduleTableLines(1);
    EXPECT_EQ(second[7].row2, "1,125");
    EXPECT_EQ(second[8].row1, "1,25");
}

TEST(ModuleTable, TheLastGroupEndsWithARowOneValue) {
    const std::vector<ModuleLine> last = moduleTableLines(3);
    ASSERT_EQ(last.size(), 7u);
    EXPECT_EQ(last[5].row2, "90");
    EXPECT_EQ(last[6].row1, "100");
    EXPECT_EQ(last[6].row2, "--");
    // The groups are indexed 0 to 3, and the next index yields no lines.
    EXPECT_TRUE(moduleTableLines(4).empty());
}

} // namespace
} // namespace gearcap
