// Threads kept for the studies of one window or one command, so that a study starts and ends no
// thread of its own: each study hands every thread its work and waits until they have all done it.
// One study at a time uses them.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace gearcap {

class StudyThreads {
  public:
    // `count` threads, at least one, waiting for work.
    explicit StudyThreads(int count);
    // Waits for the work running, then ends the threads.
    ~StudyThreads();
    StudyThreads(const StudyThreads&) = delete;
    StudyThreads& operator=(const StudyThreads&) = delete;

    std::size_t count() const { return threads_.size(); }

    // Runs work(k) on the threads k = 0 .. used - 1 (at most count(), at least one) and returns at
    // once; waits first for the work started before, if it is still running.
    void start(std::function<void(std::size_t)> work, std::size_t used);
    // Waits until the work last started has ended on every thread it was given to.
    void wait();

  private:
    void serve(std::size_t thread);

    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable ended_;
    std::function<void(std::size_t)> work_;
    std::uint64_t round_ = 0; // the number of starts
    std::size_t used_ = 0;    // threads given the work of this round
    std::size_t running_ = 0; // of those, the threads still at it
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

// The number of threads of the machine, at least 1.
int machineThreads();

} // namespace gearcap
