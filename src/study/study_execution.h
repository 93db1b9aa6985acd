// A study running on the study threads: each thread takes the next block of variants and evaluates
// them on its own copies of the data set; the rows land in the variants' order whatever thread
// evaluated them. The caller polls the progress and may cancel.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "base/gear_pair.h"
#include "study/study_plan.h"
#include "study/study_threads.h"
#include "study/variant_row.h"
#include "study/variant_slice.h"

namespace gearcap {

// The most variants one execution keeps rows of; a larger study runs in slices.
constexpr std::uint64_t kMaxRowsOfExecution = 5'000'000;

class StudyExecution {
  public:
    // Starts the variants of `range`, which holds at most kMaxRowsOfExecution, on `threads` (no more of
    // them than there are variants), which must outlive the execution and run no other study
    // meanwhile. `resume` answers the Resume/New entry question of every variant.
    StudyExecution(const GearPair& base, const StudyPlan& plan, VariantRange range, bool resume,
                   StudyThreads& threads);
    // Cancels what is still to run and waits for the threads.
    ~StudyExecution();
    StudyExecution(const StudyExecution&) = delete;
    StudyExecution& operator=(const StudyExecution&) = delete;

    std::uint64_t total() const { return range_.size(); }
    std::uint64_t finished() const;
    // The variants not yet taken are left alone; those running finish.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }

    // Waits for the threads; the rows of the variants evaluated, in the variants' order (all of
    // them unless cancelled).
    std::vector<VariantRow> rows();

  private:
    // What a thread writes while the others run is kept this far apart from anything another thread
    // reads or writes: two cache lines, as the processor's prefetcher fetches them in pairs.
    static constexpr std::size_t kApart = 128;

    // The variants a thread has evaluated, written by that thread alone.
    struct alignas(kApart) ThreadProgress {
        std::atomic<std::uint64_t> finished{0};
    };

    void work(std::size_t thread, bool resume);

    const GearPair base_;
    const StudyPlan plan_;
    const VariantRange range_;
    const std::uint64_t block_;
    std::vector<VariantRow> rows_;
    // How many rows of each block were evaluated, from its first on: written once, when the thread
    // that took the block leaves it.
    std::vector<std::uint64_t> evaluatedOfBlock_;
    std::vector<ThreadProgress> progress_;
    alignas(kApart) std::atomic<std::uint64_t> nextBlock_{0};
    alignas(kApart) std::atomic<bool> cancelled_{false};
    alignas(kApart) StudyThreads& threads_;
};

} // namespace gearcap
