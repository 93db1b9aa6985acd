// The thread pool of a study.
#include "study/study_execution.h"

#include <algorithm>

#include "study/variant_evaluator.h"

namespace gearcap {

namespace {

// Blocks of consecutive variants keep a thread on shared outer values; small enough that the
// threads end close together and Cancel answers quickly.
std::uint64_t blockSize(std::uint64_t total, int jobs) {
    return std::clamp<std::uint64_t>(total / (static_cast<std::uint64_t>(jobs) * 16), 1, 64);
}

} // namespace

int machineThreads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

StudyExecution::StudyExecution(const GearPair& base, const StudyPlan& plan, VariantRange range, bool resume,
                               int jobs)
    : base_(base), plan_(plan), range_(range), block_(blockSize(range.size(), std::max(jobs, 1))),
      rows_(static_cast<std::size_t>(range.size())), evaluated_(static_cast<std::size_t>(range.size()), 0) {
    const int threads = static_cast<int>(std::clamp<std::uint64_t>(range.size(), 1, std::max(jobs, 1)));
    for (int k = 0; k < threads; ++k)
        threads_.emplace_back([this, resume] { work(resume); });
}

StudyExecution::~StudyExecution() {
    cancel();
    join();
}

void StudyExecution::work(bool resume) {
    VariantEvaluator evaluator(base_, plan_, resume);
    const std::uint64_t total = range_.size();
    while (!cancelled()) {
        const std::uint64_t first = next_.fetch_add(block_, std::memory_order_relaxed);
        if (first >= total) return;
        const std::uint64_t last = std::min(first + block_, total);
        for (std::uint64_t k = first; k < last && !cancelled(); ++k) {
            rows_[k] = evaluator.evaluate(range_.begin + k);
            evaluated_[k] = 1;
            finished_.fetch_add(1, std::memory_order_relaxed);
        }
    }
}

void StudyExecution::join() {
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
}

std::vector<VariantRow> StudyExecution::rows() {
    join();
    std::vector<VariantRow> kept;
    kept.reserve(rows_.size());
    for (std::size_t k = 0; k < rows_.size(); ++k)
        if (evaluated_[k]) kept.push_back(std::move(rows_[k]));
    rows_.clear();
    return kept;
}

} // namespace gearcap
