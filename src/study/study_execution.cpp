// The thread pool of a study.
#include "study/study_execution.h"

#include <algorithm>

#include "study/variant_evaluator.h"

namespace gearcap {

namespace {

// Blocks of consecutive variants keep a thread on shared outer values; small enough that the
// threads end close together and Cancel answers quickly.
std::uint64_t blockSize(std::uint64_t total, std::size_t threads) {
    return std::clamp<std::uint64_t>(total / (threads * 16), 1, 64);
}

// Each of the threads, but none without a variant to take.
std::size_t threadsUsed(VariantRange range, const StudyThreads& threads) {
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(range.size(), 1, threads.count()));
}

// The blocks of `block` variants that cover `total`, the last one short.
std::uint64_t blockCount(std::uint64_t total, std::uint64_t block) {
    return (total + block - 1) / block;
}

} // namespace

StudyExecution::StudyExecution(const GearPair& base, const StudyPlan& plan, VariantRange range, bool resume,
                               StudyThreads& threads)
    : base_(base), plan_(plan), range_(range), block_(blockSize(range.size(), threads.count())),
      rows_(static_cast<std::size_t>(range.size())),
      evaluatedOfBlock_(static_cast<std::size_t>(blockCount(range.size(), block_)), 0),
      progress_(threadsUsed(range, threads)), threads_(threads) {
    threads_.start([this, resume](std::size_t thread) { work(thread, resume); }, progress_.size());
}

StudyExecution::~StudyExecution() {
    cancel();
    threads_.wait();
}

std::uint64_t StudyExecution::finished() const {
    std::uint64_t sum = 0;
    for (const ThreadProgress& thread : progress_)
        sum += thread.finished.load(std::memory_order_relaxed);
    return sum;
}

void StudyExecution::work(std::size_t thread, bool resume) {
    VariantEvaluator evaluator(base_, plan_, resume);
    std::atomic<std::uint64_t>& finished = progress_[thread].finished;
    std::uint64_t done = 0;
    const std::uint64_t total = range_.size();
    while (!cancelled()) {
        const std::uint64_t block = nextBlock_.fetch_add(1, std::memory_order_relaxed);
        const std::uint64_t first = block * block_;
        if (first >= total) return;
        const std::uint64_t last = std::min(first + block_, total);
        std::uint64_t k = first;
        for (; k < last && !cancelled(); ++k) {
            rows_[k] = evaluator.evaluate(range_.begin + k);
            finished.store(++done, std::memory_order_relaxed);
        }
        evaluatedOfBlock_[block] = k - first;
    }
}

std::vector<VariantRow> StudyExecution::rows() {
    threads_.wait();
    // The rows evaluated move up over those left out by a cancel; all stay in place otherwise.
    std::size_t kept = 0;
    for (std::size_t block = 0; block < evaluatedOfBlock_.size(); ++block) {
        const std::size_t first = block * block_;
        for (std::size_t k = first; k < first + evaluatedOfBlock_[block]; ++k, ++kept)
            if (kept != k) rows_[kept] = std::move(rows_[k]);
    }
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(kept), rows_.end());
    std::vector<VariantRow> evaluated = std::move(rows_);
    rows_.clear();
    evaluatedOfBlock_.clear();
    return evaluated;
}

} // namespace gearcap
