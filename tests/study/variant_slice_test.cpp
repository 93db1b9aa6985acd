// Parts of a study for a batch scheduler: they cover the study once, in order.
#include <gtest/gtest.h>

#include "study/variant_slice.h"

namespace gearcap {
namespace {

// The variants of a study and the number of parts they are split into; parts may exceed total.
struct SliceCase {
    std::uint64_t total;
    std::uint64_t parts;
};

class SliceCover : public ::testing::TestWithParam<SliceCase> {};

// next carries the end of one part to the begin of the following one. From 0 up to total, this
// proves that no variant is left out or taken twice: 10 in 3 parts gives 0–3, 3–6 and 6–10.
TEST_P(SliceCover, PartsFollowEachOtherAndDifferByAtMostOne) {
    const auto [total, parts] = GetParam();
    std::uint64_t next = 0;
    for (std::uint64_t k = 1; k <= parts; ++k) {
        const VariantRange range = sliceRange(total, {k, parts});
        EXPECT_EQ(range.begin, next) << k;
        // Integer division gives the smaller size: for 3 variants in 7 parts it is 0, so a part
        // holds none or one.
        EXPECT_GE(range.size(), total / parts);
        EXPECT_LE(range.size(), total / parts + 1);
        next = range.end;
    }
    EXPECT_EQ(next, total);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliceCover,
                         ::testing::Values(SliceCase{10, 1}, SliceCase{10, 3}, SliceCase{10, 10},
                                           SliceCase{3, 7}, // more parts than variants: some are empty
                                           SliceCase{1'000'000'000'000, 999'983}));

TEST(Slice, ThreeOfFourOfTen) {
    const VariantRange range = sliceRange(10, {3, 4});
    EXPECT_EQ(range.begin, 5u); // 10 * 2 / 4
    EXPECT_EQ(range.end, 7u);   // 10 * 3 / 4, rounded down
}

// Parts count from 1 to N, so 0/5 and 6/5 are both refused. A refusal comes back as a string in
// place of the Slice.
TEST(Slice, ParsesKOfN) {
    const auto slice = parseSlice("2/5");
    ASSERT_TRUE(std::holds_alternative<Slice>(slice));
    EXPECT_EQ(std::get<Slice>(slice).part, 2u);
    EXPECT_EQ(std::get<Slice>(slice).parts, 5u);
    for (const char* refused : {"0/5", "6/5", "1/0", "2", "a/b", "2/5x", "-1/5", "/5"})
        EXPECT_TRUE(std::holds_alternative<std::string>(parseSlice(refused))) << refused;
}

} // namespace
} // namespace gearcap
