// A study running on the study threads: each thread takes the next block of variants, evaluates
// them on its own copies of the data set and has the sink format their rows; the thread that runs
// the study hands the rows to the sink in variant order as the blocks complete. At most a window
// of blocks is evaluated ahead of the first block not yet handed, so that the memory of a study
// does not grow with its variants. The caller hands the rows over, follows the progress and may
// cancel.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/gear_pair.h"
#include "study/row_sink.h"
#include "study/study_plan.h"
#include "study/study_threads.h"
#include "study/variant_row.h"
#include "study/variant_slice.h"
#include "study/variant_source.h"

namespace gearcap {

class StudyExecution {
  public:
    // Starts the variants of `range` on `threads` (no more of them than there are variants), which
    // must outlive the execution and run no other study meanwhile; `sink` formats the rows on them
    // and must outlive the execution too. At least `windowRows` rows may wait to be handed over
    // (0: 32 blocks of up to 64 variants per thread). `resume` answers the Resume/New entry question of every
    // variant.
    StudyExecution(const GearPair& base, const StudyPlan& plan, VariantRange range, bool resume,
                   StudyThreads& threads, RowSink& sink, std::size_t windowRows = 0);
    // The same for the variants of `source` (a sizing's candidates), which must outlive the execution.
    StudyExecution(const VariantSource& source, VariantRange range, bool resume, StudyThreads& threads,
                   RowSink& sink, std::size_t windowRows = 0);
    // Cancels what is still to run and waits for the threads.
    ~StudyExecution();
    StudyExecution(const StudyExecution&) = delete;
    StudyExecution& operator=(const StudyExecution&) = delete;

    std::uint64_t total() const { return range_.size(); }
    // The variants evaluated.
    std::uint64_t finished() const;
    // The rows handed to the sink.
    std::uint64_t delivered() const { return delivered_; }
    // The variants not yet taken are left alone; those running finish. The rows evaluated before
    // the first variant left out are still handed over.
    void cancel();
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    // The sink refused a row (and the study was cancelled).
    bool refused() const { return refused_; }

    // Hands the sink the rows that are ready, in order, until `budget` has passed, waiting for none;
    // true once nothing more will come (see ended()).
    bool deliverReady(std::chrono::steady_clock::duration budget);
    // The same, waiting for the rows still being evaluated until `budget` has passed.
    bool deliverFor(std::chrono::steady_clock::duration budget);
    // Hands over every row to come.
    void deliverAll();
    // Every row was handed over, or after a cancel those before the first variant left out.
    bool ended() const { return ended_; }

  private:
    // What a thread writes while the others run is kept this far apart from anything another thread
    // reads or writes: two cache lines, as the processor's prefetcher fetches them in pairs.
    static constexpr std::size_t kApart = 128;

    // The variants a thread has evaluated, written by that thread alone.
    struct alignas(kApart) ThreadProgress {
        std::atomic<std::uint64_t> finished{0};
    };

    // One block of rows on its way: evaluated and formatted by one thread, then handed over.
    struct Slot {
        std::vector<VariantRow> rows;
        std::string text;              // the rows' texts one after the other
        std::vector<std::size_t> ends; // where each row's text ends
        bool ready = false;            // evaluated (all rows, unless cancelled): guarded by mutex_
    };

    StudyExecution(std::unique_ptr<const VariantSource> own, const VariantSource* source, VariantRange range,
                   bool resume, StudyThreads& threads, RowSink& sink, std::size_t windowRows);
    void work(std::size_t thread, bool resume);
    // The first variant of block `block` and the variants in it.
    std::uint64_t firstOf(std::uint64_t block) const { return block * block_; }
    std::uint64_t sizeOf(std::uint64_t block) const;
    bool deliverUntil(std::chrono::steady_clock::time_point deadline, bool wait);
    // Whether the blocks ready are to be handed over now; with mutex_ held.
    bool handOverNow() const;

    // The study's variants when the execution was given a base and a plan.
    const std::unique_ptr<const VariantSource> ownSource_;
    const VariantSource& source_;
    const VariantRange range_;
    RowSink& sink_;
    const std::uint64_t block_;
    const std::uint64_t blocks_;
    std::vector<Slot> window_; // block b in window_[b % size]
    std::vector<ThreadProgress> progress_;

    std::mutex mutex_;
    std::condition_variable slotReady_; // a block was evaluated, or a thread ended
    std::condition_variable slotFree_;  // a block was handed over, or the study was cancelled
    std::uint64_t nextBlock_ = 0;       // the next block to take: guarded by mutex_
    std::uint64_t nextHanded_ = 0;      // the next block to hand over: guarded by mutex_
    std::size_t working_ = 0;           // threads still taking blocks: guarded by mutex_
    std::size_t readyBlocks_ = 0;       // evaluated, not yet handed over: guarded by mutex_

    std::uint64_t delivered_ = 0; // of the handing thread alone
    bool ended_ = false;
    bool refused_ = false;
    alignas(kApart) std::atomic<bool> cancelled_{false};
    alignas(kApart) StudyThreads& threads_;
};

// A sink that keeps every row.
class CollectedRows : public RowSink {
  public:
    bool take(const VariantRow& row, std::string_view) override {
        rows.push_back(row);
        return true;
    }
    std::vector<VariantRow> rows;
};

} // namespace gearcap
