// The advisory lock of one set of saved files: a lock file beside the set, locked with flock for the
// whole replacement, so that saves of the same set from several processes take turns.
#pragma once

#include <filesystem>
#include <optional>

#include "base/replacing_file.h"

namespace gearcap {

// How long a save waits for another save of the same set before it gives up.
inline constexpr int kSetLockWaitMilliseconds = 30000;

// The exclusive lock of the lock file `path`, created when missing. The file is removed again while
// the lock is still held, so that it is left only by a process that was killed; a process that
// locked a file removed meanwhile locks the new one.
class SetLock {
  public:
    explicit SetLock(const std::filesystem::path& path);
    ~SetLock();
    SetLock(const SetLock&) = delete;
    SetLock& operator=(const SetLock&) = delete;

    // The failure when the lock was not taken (the folder cannot hold the lock file, or another save
    // held it beyond kSetLockWaitMilliseconds).
    const std::optional<FileFailure>& failure() const { return failure_; }

  private:
    std::filesystem::path path_;
    int descriptor_ = -1;
    std::optional<FileFailure> failure_;
};

} // namespace gearcap
