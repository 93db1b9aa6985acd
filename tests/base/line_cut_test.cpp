// Cutting a line to an area less a rectangle kept free: the parts that stay, as fractions of the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/line_cut.h"

namespace gearcap {
namespace {

// The area from (50, 10) down and to the right, less a legend from (300, 0) to (682, 60).
constexpr PictureBox kArea{50, 10, 682, 1000};
constexpr PictureBox kLegend{300, 0, 682, 60};

struct CutCase {
    const char* name;
    PicturePoint from;
    PicturePoint to;
    std::vector<LinePart> parts;
};

class LineCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(LineCutTest, KeepsThePartsInsideTheAreaAndOutsideTheLegend) {
    const CutCase& c = GetParam();
    const std::vector<LinePart> parts = visibleParts(c.from, c.to, kArea, kLegend);
    ASSERT_EQ(parts.size(), c.parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_NEAR(parts[i].start, c.parts[i].start, 1e-12) << i;
        EXPECT_NEAR(parts[i].end, c.parts[i].end, 1e-12) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineCutTest,
    ::testing::Values(CutCase{"whollyInside", {100, 100}, {250, 300}, {{0, 1}}},
                      // From y = 110 up to y = -90: the top y = 10 is reached half way.
                      CutCase{"upOffTheTop", {200, 110}, {200, -90}, {{0, 0.5}}},
                      CutCase{"downFromAboveTheTop", {200, -90}, {200, 110}, {{0.5, 1}}},
                      // Up into the legend: from y = 160 to y = -40 the legend's bottom y = 60 is half way.
                      CutCase{"upIntoTheLegend", {400, 160}, {400, -40}, {{0, 0.5}}},
                      // Along y = 40 from x = 100 to 500: the legend begins at x = 300, half way.
                      CutCase{"sidewaysIntoTheLegend", {100, 40}, {500, 40}, {{0, 0.5}}},
                      // From (250, 20) to (450, 120) the line is inside the legend from x = 300 to where y =
                      // 60, x = 330: from a quarter to four tenths of its length.
                      CutCase{"behindTheLegendCorner", {250, 20}, {450, 120}, {{0, 0.25}, {0.4, 1}}},
                      CutCase{"touchingTheCornerOnly", {290, 50}, {310, 70}, {{0, 1}}},
                      CutCase{"whollyAboveTheTop", {100, 5}, {250, -50}, {}},
                      CutCase{"whollyInTheLegend", {350, 20}, {600, 50}, {}},
                      CutCase{"aPointInside", {100, 100}, {100, 100}, {{0, 1}}},
                      CutCase{"aPointInTheLegend", {400, 30}, {400, 30}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gearcap
