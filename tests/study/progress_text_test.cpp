// The progress line of a study on a terminal.
#include <gtest/gtest.h>

#include "study/progress_text.h"

namespace gearcap {
namespace {

TEST(ProgressLine, BarCountRateAndTimeLeft) {
    // 250 of 1000 in 2 s: 125 variants/s, 750 left take 6 s.
    EXPECT_EQ(progressLine(250, 1000, 2.0, 20),
              "[#####...............] 250/1000   125 variants/s   0:06 left");
}

TEST(ProgressLine, HoursOnceTheRestTakesThatLong) {
    // 10 variants/s with 40000 left: 4000 s.
    EXPECT_EQ(progressLine(10, 40010, 1.0, 4), "[....] 10/40010   10 variants/s   1:06:40 left");
}

TEST(ProgressLine, NoRateBeforeTheFirstVariant) {
    EXPECT_EQ(progressLine(0, 8, 0.5, 4), "[....] 0/8");
    EXPECT_EQ(progressLine(8, 8, 1.0, 4), "[####] 8/8   8 variants/s   0:00 left");
}

} // namespace
} // namespace gearcap
