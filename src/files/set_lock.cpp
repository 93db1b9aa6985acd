// flock on a lock file that is removed by its holder.
#include "files/set_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace gearcap {

namespace {

// Each attempt opens the lock file, tries flock and checks that the path still names the locked
// file; a busy lock or a replaced file closes the descriptor, pauses and starts over. A failure
// leaves descriptor_ at -1, which tells the destructor to touch nothing.
constexpr auto kRetryPause = std::chrono::milliseconds(5);

// Whether the open lock file is still the one that `path` names.
bool stillNamed(int descriptor, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

SetLock::SetLock(const std::filesystem::path& path) : path_(path) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kSetLockWaitMilliseconds);
    while (true) {
        descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor_ < 0) {
            failure_ = FileFailure{path, std::strerror(errno)};
            return;
        }
        // LOCK_NB returns at once when the lock is held, so the deadline below is reached.
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
            // The former holder may have unlinked the file between open and flock; a lock on that
            // nameless file would not exclude a process that creates the path anew.
            if (stillNamed(descriptor_, path)) return;
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            failure_ = FileFailure{path, std::strerror(errno)};
            ::close(descriptor_);
            descriptor_ = -1;
            return;
        }
        ::close(descriptor_);
        descriptor_ = -1;
        if (std::chrono::steady_clock::now() > deadline) {
            failure_ = FileFailure{path, "another save of the same files did not end within " +
                                             std::to_string(kSetLockWaitMilliseconds / 1000) + " seconds"};
            return;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

// Unlinking comes before close: once the lock is released, the name could belong to the next
// holder.
SetLock::~SetLock() {
    if (descriptor_ < 0) return;
    ::unlink(path_.c_str());
    ::close(descriptor_);
}

} // namespace gearcap
