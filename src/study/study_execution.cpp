// The threads of a study and the window of blocks between them and the sink.
#include "study/study_execution.h"

#include <algorithm>

#include "study/variant_evaluator.h"

namespace gearcap {

namespace {

using Clock = std::chrono::steady_clock;

// Blocks of consecutive variants keep a thread on shared outer values; small enough that the
// threads end close together and Cancel answers quickly.
std::uint64_t blockSize(std::uint64_t total, std::size_t threads) {
    return std::clamp<std::uint64_t>(total / (threads * 16), 1, 64);
}

// Each of the threads, but none without a variant to take.
std::size_t threadsUsed(VariantRange range, const StudyThreads& threads) {
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(range.size(), 1, threads.count()));
}

// Blocks a thread may be ahead of the rows handed over: enough that every thread runs on while one
// block is slower than the others, or the thread that hands the rows over waits for a processor.
constexpr std::uint64_t kBlocksPerThread = 32;

std::size_t windowBlocks(std::size_t windowRows, std::uint64_t block, std::size_t threads,
                         std::uint64_t blocks) {
    const std::uint64_t wanted =
        std::max<std::uint64_t>(kBlocksPerThread * threads, (windowRows + block - 1) / block);
    return static_cast<std::size_t>(std::clamp<std::uint64_t>(wanted, 1, std::max<std::uint64_t>(blocks, 1)));
}

} // namespace

StudyExecution::StudyExecution(const GearPair& base, const StudyPlan& plan, VariantRange range, bool resume,
                               StudyThreads& threads, RowSink& sink, std::size_t windowRows)
    : StudyExecution(std::make_unique<StudyVariants>(base, plan), nullptr, range, resume, threads, sink,
                     windowRows) {}

StudyExecution::StudyExecution(const VariantSource& source, VariantRange range, bool resume,
                               StudyThreads& threads, RowSink& sink, std::size_t windowRows)
    : StudyExecution(nullptr, &source, range, resume, threads, sink, windowRows) {}

StudyExecution::StudyExecution(std::unique_ptr<const VariantSource> own, const VariantSource* source,
                               VariantRange range, bool resume, StudyThreads& threads, RowSink& sink,
                               std::size_t windowRows)
    : ownSource_(std::move(own)), source_(source ? *source : *ownSource_), range_(range), sink_(sink),
      block_(blockSize(range.size(), threads.count())),
      blocks_(range.size() / block_ + (range.size() % block_ != 0)),
      window_(windowBlocks(windowRows, block_, threadsUsed(range, threads), blocks_)),
      progress_(threadsUsed(range, threads)), working_(progress_.size()), ended_(blocks_ == 0),
      threads_(threads) {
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

// Once half the window is ready, or no block is left to take: the thread that hands the rows over
// is woken for many blocks at a time, not for each.
bool StudyExecution::handOverNow() const {
    return readyBlocks_ >= window_.size() / 2 || nextBlock_ >= blocks_ || cancelled();
}

std::uint64_t StudyExecution::sizeOf(std::uint64_t block) const {
    return std::min(block_, range_.size() - firstOf(block));
}

void StudyExecution::cancel() {
    {
        std::lock_guard lock(mutex_);
        cancelled_.store(true, std::memory_order_relaxed);
    }
    slotFree_.notify_all();
}

void StudyExecution::work(std::size_t thread, bool resume) {
    const std::unique_ptr<RowEvaluator> evaluator = source_.evaluator(resume);
    std::atomic<std::uint64_t>& finished = progress_[thread].finished;
    std::uint64_t done = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        slotFree_.wait(lock, [this] {
            return cancelled() || nextBlock_ >= blocks_ || nextBlock_ < nextHanded_ + window_.size();
        });
        if (cancelled() || nextBlock_ >= blocks_) break;
        const std::uint64_t block = nextBlock_++;
        lock.unlock();
        Slot& slot = window_[block % window_.size()];
        const std::uint64_t first = range_.begin + firstOf(block);
        const std::uint64_t size = sizeOf(block);
        slot.rows.resize(size);
        slot.text.clear();
        slot.ends.clear();
        std::uint64_t k = 0;
        for (; k < size && !cancelled(); ++k) {
            slot.rows[k] = evaluator->evaluate(first + k);
            sink_.format(slot.rows[k], slot.text);
            slot.ends.push_back(slot.text.size());
            finished.store(++done, std::memory_order_relaxed);
        }
        slot.rows.resize(k);
        lock.lock();
        slot.ready = true;
        ++readyBlocks_;
        if (handOverNow()) slotReady_.notify_all();
    }
    --working_;
    lock.unlock();
    slotReady_.notify_all();
}

bool StudyExecution::deliverUntil(Clock::time_point deadline, bool wait) {
    std::unique_lock lock(mutex_);
    // Blocks handed over since the threads were last told: they are told once a run of ready blocks
    // is handed, not at every block, which would wake them for a block each.
    bool freed = false;
    const auto tellFreed = [&] {
        lock.unlock();
        slotFree_.notify_all();
        lock.lock();
        freed = false;
    };
    while (!ended_) {
        Slot& slot = window_[nextHanded_ % window_.size()];
        const auto ready = [&] { return (slot.ready && handOverNow()) || working_ == 0; };
        // Told before this thread waits: a thread may wait for the room this one has made.
        if (freed && !ready()) tellFreed();
        if (wait) slotReady_.wait_until(lock, deadline, ready);
        if (!slot.ready) {
            // No thread evaluates the block any more: a cancel left it out.
            if (working_ == 0) ended_ = true;
            break;
        }
        const std::uint64_t block = nextHanded_;
        lock.unlock();
        std::size_t start = 0;
        for (std::size_t k = 0; k < slot.rows.size() && !refused_; ++k) {
            refused_ =
                !sink_.take(slot.rows[k], std::string_view(slot.text).substr(start, slot.ends[k] - start));
            start = slot.ends[k];
            delivered_ += !refused_;
        }
        const bool whole = slot.rows.size() == sizeOf(block);
        if (refused_) cancel();
        lock.lock();
        slot.ready = false;
        --readyBlocks_;
        ++nextHanded_;
        freed = true;
        ended_ = refused_ || !whole || nextHanded_ == blocks_;
        if (Clock::now() >= deadline) break;
    }
    if (freed) tellFreed();
    return ended_;
}

bool StudyExecution::deliverReady(Clock::duration budget) {
    return deliverUntil(Clock::now() + budget, false);
}

bool StudyExecution::deliverFor(Clock::duration budget) {
    return deliverUntil(Clock::now() + budget, true);
}

void StudyExecution::deliverAll() {
    while (!deliverFor(std::chrono::seconds(1))) {
    }
}

} // namespace gearcap
