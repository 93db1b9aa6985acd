// Temporary files beside their places, put in place by a rename.
#include "base/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace gearcap {

namespace fs = std::filesystem;

namespace {

// Bounds how often createBeside draws another number after a name collision; once all tries
// collide, the caller gets the reason for EEXIST.
constexpr int kNameTries = 100;
constexpr int kMaxLinkHops = 40; // as many as the system itself follows

std::string systemReason(int error) {
    return std::strerror(error);
}

// The file that `name` names at the end of its symbolic links; nothing for links in a circle or
// links that cannot be read.
std::optional<fs::path> finalTarget(const fs::path& original, FileFailure& failure) {
    fs::path name = original;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        // symlink_status looks at the link itself, not at what it leads to. A name that is missing
        // or cannot be examined is no link either and is returned as it is, so the lstat in
        // findFilePlace reports the trouble.
        if (!fs::is_symlink(fs::symlink_status(name, error))) return name;
        const fs::path target = fs::read_symlink(name, error);
        if (error) {
            failure = {original, error.message()};
            return std::nullopt;
        }
        // A relative target counts from the link's folder, not from the working directory: /data/a
        // leading to ../b gives /data/../b.
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    failure = {original, systemReason(ELOOP)};
    return std::nullopt;
}

// What the file at `place` is, named as `name` led to it.
std::string whatIsThere(const fs::path& name, const fs::path& place, std::string_view what) {
    if (name == place) return "it is " + std::string(what);
    return "it leads to " + place.string() + ", which is " + std::string(what);
}

std::optional<FileFailure> notReplaceable(const fs::path& name, const fs::path& place,
                                          const struct stat& status) {
    if (!S_ISREG(status.st_mode)) return FileFailure{name, whatIsThere(name, place, "not a regular file")};
    return std::nullopt;
}

} // namespace

std::optional<FilePlace> findFilePlace(const fs::path& name, FileFailure& failure) {
    const std::optional<fs::path> target = finalTarget(name, failure);
    if (!target) return std::nullopt;
    FilePlace place{*target, std::nullopt};
    struct stat status {};
    if (::lstat(target->c_str(), &status) != 0) {
        // A free name is a valid place; earlierMode stays empty, and commit then leaves the mode
        // that open gave the new file.
        if (errno == ENOENT) return place;
        failure = {name, systemReason(errno)};
        return std::nullopt;
    }
    if (auto wrong = notReplaceable(name, *target, status)) {
        failure = *wrong;
        return std::nullopt;
    }
    // A rename needs write permission on the folder, not on the file, so it would replace a
    // read-only file without complaint. The mode bits are tested as well because access grants
    // W_OK to root even where no write bit is set.
    if ((status.st_mode & 0222) == 0 || ::access(target->c_str(), W_OK) != 0) {
        failure = {name, whatIsThere(name, *target, "read-only")};
        return std::nullopt;
    }
    place.earlierMode = status.st_mode & 07777;
    return place;
}

std::optional<FileFailure> checkStillReplaceable(const fs::path& name, const fs::path& place) {
    struct stat status {};
    // Nothing to examine counts as replaceable here; if the place cannot be reached, the rename
    // that follows reports it.
    if (::lstat(place.c_str(), &status) != 0) return std::nullopt;
    return notReplaceable(name, place, status);
}

int createBeside(const fs::path& place, std::string_view tag, fs::path& created, FileFailure& failure) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        // The same folder means the same file system, which rename requires. For /d/out.txt, the
        // number 42 and the tag ".tmp" this gives /d/.out.txt.42.tmp.
        created = place.parent_path() / ("." + place.filename().string() + "." +
                                         std::to_string(random() % 1000000000) + std::string(tag));
        // O_EXCL makes open fail with EEXIST when the name is taken, even by a symbolic link, so
        // no existing file is opened or cut short.
        const int descriptor = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) return descriptor;
        if (errno != EEXIST) break;
    }
    failure = {place, systemReason(errno)};
    created.clear();
    return -1;
}

bool writeAllBytes(int descriptor, std::string_view bytes) {
    // write may take fewer bytes than offered: of 10 bytes with 4 taken, the next pass offers the
    // remaining 6.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so one is supplied for the callers, which turn errno into
        // their reason.
        if (written == 0) errno = ENOSPC;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void syncFolderOf(const fs::path& path) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

ReplacingFile::ReplacingFile(const fs::path& name) : name_(name) {
    FileFailure failure;
    const std::optional<FilePlace> place = findFilePlace(name, failure);
    if (!place) {
        failure_ = failure;
        return;
    }
    place_ = *place;
    descriptor_ = createBeside(place_.path, ".tmp", temporary_, failure);
    if (descriptor_ < 0) {
        // createBeside reports the resolved place; the failure is given the caller's own name
        // instead.
        failure_ = FileFailure{name_, failure.reason};
        return;
    }
    // Converted once here, so discard needs no allocation in a signal handler. It stays empty when
    // no temporary file was created, which discard tests.
    temporaryText_ = temporary_.string();
}

ReplacingFile::~ReplacingFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!committed_) discard();
}

bool ReplacingFile::write(std::string_view bytes) {
    if (failure_) return false;
    if (!writeAllBytes(descriptor_, bytes)) {
        failure_ = FileFailure{name_, systemReason(errno)};
        return false;
    }
    // A large file (a study's table) goes to the disk as it is written, not all in the fsync of the
    // commit, which would otherwise hold the program up at its end; a hint, whose failure the fsync
    // reports.
    constexpr std::uint64_t kWritebackChunk = 8 << 20;
    written_ += bytes.size();
    // With writes of 3 MiB, the third brings 9 MiB and starts writeback of bytes 0 to 9 MiB; the
    // next start comes once 17 MiB are reached.
    if (written_ - writebackBegun_ >= kWritebackChunk) {
        ::sync_file_range(descriptor_, static_cast<off_t>(writebackBegun_),
                          static_cast<off_t>(written_ - writebackBegun_), SYNC_FILE_RANGE_WRITE);
        writebackBegun_ = written_;
    }
    return true;
}

bool ReplacingFile::commit() {
    if (failure_) return false;
    // fchmod sets the exact bits, which the umask would have reduced at open. The fsync must come
    // before the rename, or a crash could leave the place naming a file whose bytes never reached
    // the disk.
    const bool written =
        (!place_.earlierMode || ::fchmod(descriptor_, *place_.earlierMode) == 0) && ::fsync(descriptor_) == 0;
    // Saved before close, which may overwrite errno.
    const int error = errno;
    const bool closed = ::close(descriptor_) == 0;
    // Cleared even when close failed, so the destructor does not close the number a second time.
    descriptor_ = -1;
    if (!written || !closed) {
        failure_ = FileFailure{name_, systemReason(written ? errno : error)};
        return false;
    }
    // The place may have changed since the constructor looked at it, as writing can take long.
    if (auto wrong = checkStillReplaceable(name_, place_.path)) {
        failure_ = wrong;
        return false;
    }
    if (::rename(temporary_.c_str(), place_.path.c_str()) != 0) {
        failure_ = FileFailure{name_, systemReason(errno)};
        return false;
    }
    // From here the temporary name no longer belongs to this object, so discard must not unlink
    // it.
    committed_ = true;
    syncFolderOf(place_.path);
    return true;
}

void ReplacingFile::discard() {
    if (!temporaryText_.empty() && !committed_) ::unlink(temporaryText_.c_str());
}

std::optional<FileFailure> replaceFile(const fs::path& name, std::string_view bytes) {
    ReplacingFile file(name);
    // A failed write skips the commit, and the destructor then removes the temporary file.
    if (file.write(bytes) && file.commit()) return std::nullopt;
    return file.failure();
}

} // namespace gearcap
