// The threads of the studies.
#include "study/study_threads.h"

#include <algorithm>

namespace gearcap {

// Hands one piece of work at a time to a fixed set of threads. start publishes the work under
// mutex_ and raises round_; each thread used runs it outside the lock and lowers running_, and the
// last one wakes those waiting on ended_. start, wait and the destructor all hold back until
// running_ is 0, so rounds do not overlap.
int machineThreads() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

StudyThreads::StudyThreads(int count) {
    const std::size_t threads = static_cast<std::size_t>(std::max(count, 1));
    for (std::size_t k = 0; k < threads; ++k)
        threads_.emplace_back([this, k] { serve(k); });
}

StudyThreads::~StudyThreads() {
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
        closing_ = true;
    }
    started_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void StudyThreads::start(std::function<void(std::size_t)> work, std::size_t used) {
    {
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [this] { return running_ == 0; });
        work_ = std::move(work);
        used_ = std::clamp<std::size_t>(used, 1, threads_.size());
        running_ = used_;
        ++round_;
    }
    started_.notify_all();
}

void StudyThreads::wait() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return running_ == 0; });
}

// The work of each round in which this thread is used; the work is not changed before every thread
// given it has ended it.
void StudyThreads::serve(std::size_t thread) {
    std::uint64_t seen = 0;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            // Comparing round numbers lets a thread that arrives after the notification still find
            // its work, and sends one woken without cause back to sleep.
            started_.wait(lock, [&] { return closing_ || round_ != seen; });
            if (closing_) return;
            seen = round_;
            // The round is marked as seen before this, or an unused thread would loop here without
            // sleeping.
            if (thread >= used_) continue;
        }
        work_(thread);
        std::lock_guard lock(mutex_);
        if (--running_ == 0) ended_.notify_all();
    }
}

} // namespace gearcap
