// A study streaming its rows: formatted on the study threads, handed over in variant order, the
// threads held back by the window of rows not yet taken, a sink that refuses stopping the study.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "study/study_execution.h"
#include "study_support.h"

namespace gearcap {
namespace {

using testing::planOf;
using testing::startPair;

// Formats "<variant>:<thread>" and records, as taken, the rows and texts.
class RecordingSink : public RowSink {
  public:
    explicit RecordingSink(std::size_t refuseAt = SIZE_MAX) : refuseAt_(refuseAt) {}
    void format(const VariantRow& row, std::string& text) const override {
        std::ostringstream thread;
        thread << std::this_thread::get_id();
        text += std::to_string(row.index) + ":" + thread.str();
    }
    bool take(const VariantRow& row, std::string_view text) override {
        if (indices.size() == refuseAt_) return false;
        indices.push_back(row.index);
        texts.emplace_back(text);
        return true;
    }
    std::vector<std::uint64_t> indices;
    std::vector<std::string> texts;

  private:
    std::size_t refuseAt_;
};

// 50 * 91 variants: on one thread, enough blocks to fill the window many times.
StudyPlan manyVariants() {
    return planOf({"z1=17:66:1", "x1=0:0.9:0.01"});
}
constexpr std::uint64_t kManyVariants = 50 * 91;

std::string threadText(std::thread::id id) {
    std::ostringstream text;
    text << id;
    return text.str();
}

TEST(StudyStream, RowsAreFormattedOnTheStudyThreadsAndTakenInOrder) {
    const GearPair base = startPair();
    const StudyPlan plan = planOf({"z1=17:40:1", "x1=0:0.4:0.1"}); // 120 variants
    StudyThreads threads(4);
    RecordingSink sink;
    StudyExecution execution(base, plan, {0, 120}, false, threads, sink);
    execution.deliverAll();
    ASSERT_EQ(sink.indices.size(), 120u);
    std::set<std::string> formattedOn;
    for (std::size_t k = 0; k < sink.indices.size(); ++k) {
        EXPECT_EQ(sink.indices[k], k);
        // Each row comes with the text formatted for that row.
        const std::string prefix = std::to_string(k) + ":";
        ASSERT_EQ(sink.texts[k].rfind(prefix, 0), 0u) << sink.texts[k];
        formattedOn.insert(sink.texts[k].substr(prefix.size()));
    }
    EXPECT_EQ(formattedOn.count(threadText(std::this_thread::get_id())), 0u);
    EXPECT_GE(formattedOn.size(), 1u);
    EXPECT_TRUE(execution.ended());
    EXPECT_EQ(execution.delivered(), 120u);
}

// Memory does not grow with the study: while nobody takes rows, the threads stop once the window
// of rows waiting is full, and go on as rows are taken.
TEST(StudyStream, TheThreadsWaitWhileTheRowsAreNotTaken) {
    const GearPair base = startPair();
    const StudyPlan plan = manyVariants();
    StudyThreads threads(2);
    RecordingSink sink;
    StudyExecution execution(base, plan, {0, kManyVariants}, false, threads, sink, 200);
    // Held: no variant evaluated for 200 ms (the whole study takes less than that on a free machine).
    std::uint64_t held = 0;
    for (int look = 0, still = 0; look < 400 && still < 4; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::uint64_t now = execution.finished();
        still = now == held && now > 0 ? still + 1 : 0;
        held = now;
    }
    EXPECT_LT(held, kManyVariants);
    EXPECT_GE(held, 200u);
    execution.deliverAll();
    EXPECT_EQ(sink.indices.size(), kManyVariants);
}

// A sink slower than the study fills the window; the thread that hands the rows over must tell the
// study's threads of the room it makes before it waits for more rows, or both wait for each other
// until the handing thread's time is up.
TEST(StudyStream, ASlowSinkAndAFullWindowWaitForNoDeadline) {
    class SlowSink : public RowSink {
      public:
        bool take(const VariantRow&, std::string_view) override {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            ++taken;
            return true;
        }
        std::size_t taken = 0;
    };
    const GearPair base = startPair();
    const StudyPlan plan = manyVariants();
    StudyThreads threads(1);
    SlowSink sink;
    StudyExecution execution(base, plan, {0, kManyVariants}, false, threads, sink);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(execution.deliverFor(std::chrono::seconds(60)));
    EXPECT_EQ(sink.taken, kManyVariants);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(StudyStream, ASinkThatRefusesARowEndsTheStudy) {
    const GearPair base = startPair();
    const StudyPlan plan = manyVariants();
    StudyThreads threads(3);
    RecordingSink sink(10);
    StudyExecution execution(base, plan, {0, kManyVariants}, false, threads, sink);
    execution.deliverAll();
    EXPECT_TRUE(execution.refused());
    EXPECT_TRUE(execution.cancelled());
    EXPECT_TRUE(execution.ended());
    EXPECT_EQ(execution.delivered(), 10u);
    EXPECT_EQ(sink.indices.size(), 10u);
    EXPECT_LT(execution.finished(), kManyVariants);
}

TEST(StudyStream, DeliverReadyWaitsForNothing) {
    const GearPair base = startPair();
    const StudyPlan plan = manyVariants();
    StudyThreads threads(1);
    RecordingSink sink;
    StudyExecution execution(base, plan, {0, kManyVariants}, false, threads, sink);
    const auto start = std::chrono::steady_clock::now();
    execution.deliverReady(std::chrono::milliseconds(0));
    // Only what was ready: far from the study, which takes much longer on one thread.
    EXPECT_LT(sink.indices.size(), kManyVariants);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    while (!execution.deliverReady(std::chrono::milliseconds(5)))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(sink.indices.size(), kManyVariants);
}

TEST(StudyStream, AnEmptySliceEndsAtOnce) {
    const GearPair base = startPair();
    StudyThreads threads(2);
    RecordingSink sink;
    StudyExecution execution(base, planOf({"z1=18,20"}), {2, 2}, false, threads, sink);
    EXPECT_TRUE(execution.ended());
    execution.deliverAll();
    EXPECT_TRUE(sink.indices.empty());
}

} // namespace
} // namespace gearcap
