// The threads kept for the studies: each start runs its work once on each thread it uses, rounds
// follow one another on the same threads without mixing, and nothing ends while work runs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "study/study_threads.h"

namespace gearcap {
namespace {

// The times each thread ran a round's work.
std::vector<int> runsOfRound(StudyThreads& threads, std::size_t used) {
    std::vector<std::atomic<int>> runs(threads.count());
    threads.start([&runs](std::size_t k) { runs[k].fetch_add(1); }, used);
    threads.wait();
    return std::vector<int>(runs.begin(), runs.end());
}

struct RoundCase {
    const char* name;
    int threads;
    std::size_t used;
    std::vector<int> runs;
};

class StudyThreadsRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(StudyThreadsRound, RunsTheWorkOnceOnEachThreadUsed) {
    StudyThreads threads(GetParam().threads);
    EXPECT_EQ(runsOfRound(threads, GetParam().used), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(Cases, StudyThreadsRound,
                         ::testing::Values(RoundCase{"All", 4, 4, {1, 1, 1, 1}},
                                           RoundCase{"TheFirstTwo", 4, 2, {1, 1, 0, 0}},
                                           RoundCase{"NoneAsksForOne", 3, 0, {1, 0, 0}},
                                           RoundCase{"MoreThanThereAre", 2, 9, {1, 1}},
                                           RoundCase{"NoThreadsMakesOne", 0, 1, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StudyThreads, RoundsOfDifferentSizesFollowOnTheSameThreads) {
    StudyThreads threads(4);
    const std::vector<std::pair<std::size_t, std::vector<int>>> rounds = {
        {4, {1, 1, 1, 1}}, {1, {1, 0, 0, 0}}, {3, {1, 1, 1, 0}}, {4, {1, 1, 1, 1}}, {2, {1, 1, 0, 0}}};
    for (const auto& [used, runs] : rounds)
        EXPECT_EQ(runsOfRound(threads, used), runs) << used << " threads used";
}

// A round still running when the next is started ends before the next one begins.
TEST(StudyThreads, AStartWaitsForTheRoundStillRunning) {
    StudyThreads threads(3);
    std::atomic<int> ended{0};
    threads.start(
        [&ended](std::size_t) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ended.fetch_add(1);
        },
        3);
    std::atomic<int> seenAtStart{-1};
    threads.start(
        [&](std::size_t k) {
            if (k == 0) seenAtStart = ended.load();
        },
        1);
    threads.wait();
    EXPECT_EQ(seenAtStart.load(), 3);
}

TEST(StudyThreads, TheEndWaitsForTheWorkRunning) {
    std::atomic<int> ended{0};
    {
        StudyThreads threads(2);
        threads.start(
            [&ended](std::size_t) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ended.fetch_add(1);
            },
            2);
    }
    EXPECT_EQ(ended.load(), 2);
}

} // namespace
} // namespace gearcap
