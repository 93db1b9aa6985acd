// The Pareto front of mass, centre distance and safety margin against a brute-force filter, in any
// order of arrival, with ties.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "study/pareto_front.h"

namespace gearcap {
namespace {

// Every point that no other point beats: better on one count, no worse on the others.
std::vector<std::uint64_t> bruteForceFront(const std::vector<ParetoPoint>& points) {
    std::vector<std::uint64_t> ids;
    for (const ParetoPoint& p : points) {
        bool beaten = false;
        for (const ParetoPoint& q : points) {
            const bool noWorse = q.mass <= p.mass && q.aw <= p.aw && q.margin >= p.margin;
            const bool better = q.mass < p.mass || q.aw < p.aw || q.margin > p.margin;
            beaten = beaten || (noWorse && better);
        }
        if (!beaten) ids.push_back(p.id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<std::uint64_t> frontIds(const std::vector<ParetoPoint>& points) {
    ParetoFront front;
    for (const ParetoPoint& p : points)
        front.add(p);
    std::vector<std::uint64_t> ids;
    for (const ParetoPoint& p : front.points())
        ids.push_back(p.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Coarse values so that ties on one, two or all three counts occur often.
std::vector<ParetoPoint> randomPoints(std::mt19937& random, std::size_t count) {
    std::uniform_int_distribution<int> coarse(0, 9);
    std::vector<ParetoPoint> points;
    for (std::size_t k = 0; k < count; ++k)
        points.push_back({coarse(random) * 1.5, 100.0 + coarse(random) * 10, 0.8 + coarse(random) * 0.05, k});
    return points;
}

TEST(ParetoFront, EqualsABruteForceFilterInAnyOrder) {
    std::mt19937 random(34);
    for (std::size_t count : {1, 2, 5, 40, 300}) {
        std::vector<ParetoPoint> points = randomPoints(random, count);
        const std::vector<std::uint64_t> expected = bruteForceFront(points);
        EXPECT_EQ(frontIds(points), expected) << count;
        std::shuffle(points.begin(), points.end(), random);
        EXPECT_EQ(frontIds(points), expected) << count << " shuffled";
        std::reverse(points.begin(), points.end());
        EXPECT_EQ(frontIds(points), expected) << count << " reversed";
    }
}

TEST(ParetoFront, KeepsEqualPointsAndDropsThoseBeatenOnOneCountOnly) {
    const std::vector<ParetoPoint> points = {
        {10, 100, 1.2, 0}, {10, 100, 1.2, 1}, // the same as 0: neither beats the other
        {10, 100, 1.1, 2},                    // less safe, else equal: beaten
        {10, 101, 1.2, 3},                    // larger, else equal: beaten
        {11, 100, 1.2, 4},                    // heavier, else equal: beaten
        {12, 90, 1.0, 5},                     // smaller: kept
        {9, 120, 0.9, 6},                     // lighter: kept
        {20, 150, 1.5, 7},                    // safer: kept
    };
    EXPECT_EQ(frontIds(points), (std::vector<std::uint64_t>{0, 1, 5, 6, 7}));
}

TEST(ParetoFront, AddSaysWhetherThePointIsKeptForNow) {
    ParetoFront front;
    EXPECT_TRUE(front.add({10, 100, 1, 0}));
    EXPECT_FALSE(front.add({11, 100, 1, 1}));
    std::vector<std::uint64_t> dropped;
    EXPECT_TRUE(front.add({10, 90, 1, 3}, &dropped)); // beats the first
    EXPECT_EQ(dropped, std::vector<std::uint64_t>{0});
    dropped.clear();
    EXPECT_TRUE(front.add({5, 50, 2, 2}, &dropped)); // beats the others, which go
    EXPECT_EQ(dropped, std::vector<std::uint64_t>{3});
    ASSERT_EQ(front.points().size(), 1u);
    EXPECT_EQ(front.points()[0].id, 2u);
}

} // namespace
} // namespace gearcap
